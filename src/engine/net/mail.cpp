#include "engine/net/mail.h"

#include <chrono>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include <date/date.h>
#include <fmt/core.h>
#include <openssl/evp.h>

#include "engine/net/curl_handle.h"
#include "engine/time/environment.h"

namespace velmarin {
namespace {

using CurlList = std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>>;

CurlList MakeList(std::initializer_list<std::string> lines) {
  CurlList list;
  for (const std::string& line : lines) list.reset(curl_slist_append(list.release(), line.c_str()));
  return list;
}

// Headers are ASCII, so the subject travels as an encoded word. That also keeps a line break in it from
// starting a header of its own.
std::string EncodeHeaderText(std::string_view text) {
  std::string base64((text.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  return fmt::format("=?UTF-8?B?{}?=", base64);
}

std::string DateOfNow() {
  return date::format(std::locale::classic(), "%a, %d %b %Y %T +0000",
                      std::chrono::floor<std::chrono::seconds>(Environment::Current().UniversalTime()));
}

}  // namespace

Result<> SendMail(const MailAccount& account, const Mail& mail) {
  // The path is the name that the client greets with, in place of the device's own.
  const std::string url =
      fmt::format("smtp://{}:{}/localhost", account.host, account.port.empty() ? "25" : account.port);
  const CurlHandle curl = MakeCurlHandle(url, "smtp", account.timeLimit);
  curl_easy_setopt(curl.get(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  if (!account.caFile.empty()) {
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO, account.caFile.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_CAPATH, nullptr);
  }
  curl_easy_setopt(curl.get(), CURLOPT_USERNAME, account.address.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, account.password.c_str());

  const CurlList recipients = MakeList({mail.to});
  const CurlList headers = MakeList({"Date: " + DateOfNow(), "From: " + account.address, "To: " + mail.to,
                                     "Subject: " + EncodeHeaderText(mail.subject)});
  const std::unique_ptr<curl_mime, FreeWith<curl_mime_free>> content(curl_mime_init(curl.get()));
  curl_mimepart* body = curl_mime_addpart(content.get());
  curl_mime_data(body, mail.text.data(), mail.text.size());
  curl_mime_type(body, "text/plain; charset=UTF-8");
  curl_mime_encoder(body, "base64");
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, account.address.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, content.get());
  // The wait for the server's goodbye comes after the transfer, and needs a limit of its own.
  curl_easy_setopt(curl.get(), CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_SERVER_RESPONSE_TIMEOUT, std::lround(std::ceil(account.timeLimit)));

  const CURLcode outcome = curl_easy_perform(curl.get());
  if (outcome != CURLE_OK) return Failure{curl_easy_strerror(outcome)};
  return {};
}

}  // namespace velmarin
