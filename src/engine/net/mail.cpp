#include "engine/net/mail.h"

#include <chrono>
#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <stop_token>
#include <string_view>
#include <thread>
#include <vector>

#include <date/date.h>
#include <fmt/core.h>
#include <openssl/evp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/curl_handle.h"
#include "engine/time/environment.h"

namespace velmarin {
namespace {

using CurlList = std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>>;

// Cuts a transfer's connections when its time is up. libcurl keeps its own limit for the exchange, but says
// goodbye after it and waits for the answer on a clock of its own; a server that has stopped answering would
// hold the caller that long again.
class Deadline {
 public:
  explicit Deadline(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    watch_ = std::jthread([this, end](const std::stop_token& stop) {
      std::unique_lock lock(mutex_);
      wake_.wait_until(lock, stop, end, [] { return false; });
      if (stop.stop_requested()) return;
      hasCut_ = true;
      for (const curl_socket_t socket : sockets_) shutdown(socket, SHUT_RDWR);
    });
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
  ~Deadline() = default;

  // The transfer opens and closes its sockets here, for as long as this lives.
  void Guard(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &Open);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, &Close);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, this);
  }

  bool HasCut() {
    const std::scoped_lock lock(mutex_);
    return hasCut_;
  }

 private:
  static curl_socket_t Open(void* self, curlsocktype /*purpose*/, curl_sockaddr* address) {
    auto& deadline = *static_cast<Deadline*>(self);
    const std::scoped_lock lock(deadline.mutex_);
    if (deadline.hasCut_) return CURL_SOCKET_BAD;
    const curl_socket_t socket =
        ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (socket != CURL_SOCKET_BAD) deadline.sockets_.push_back(socket);
    return socket;
  }

  // Under the lock, so that the number is never cut after it has gone to another file.
  static int Close(void* self, curl_socket_t socket) {
    auto& deadline = *static_cast<Deadline*>(self);
    const std::scoped_lock lock(deadline.mutex_);
    std::erase(deadline.sockets_, socket);
    return close(socket);
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::vector<curl_socket_t> sockets_;
  bool hasCut_ = false;
  std::jthread watch_;
};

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
  Deadline deadline(account.timeLimit);
  const CurlHandle curl = MakeCurlHandle(url, "smtp", account.timeLimit);
  deadline.Guard(curl.get());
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
  // So the goodbye is said within the transfer, while the deadline watches, and not by the cleanup after it.
  curl_easy_setopt(curl.get(), CURLOPT_FORBID_REUSE, 1L);

  const CURLcode outcome = curl_easy_perform(curl.get());
  if (outcome != CURLE_OK) {
    return Failure{curl_easy_strerror(deadline.HasCut() ? CURLE_OPERATION_TIMEDOUT : outcome)};
  }
  return {};
}

}  // namespace velmarin
