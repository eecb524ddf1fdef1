/*
 * Runs one transfer without blocking, on a libcurl multi handle of its own. Sending creates the
 * transfer, and each poll then advances it a little, until an outcome is moved into the reply and
 * the transfer is destroyed. Bytes gather in the transfer's body meanwhile, so a partial reply is
 * not visible to the caller.
 */
#include "engine/net/web_request.h"

#include <optional>
#include <utility>

#include <fmt/core.h>

#include "engine/net/curl_handle.h"

namespace velmarin {

class WebRequest::Transfer {
 public:
  // Takes its limits and address now; changing the request's limits later does not affect a
  // transfer under way.
  explicit Transfer(const WebRequest& request)
      : easy_(MakeCurlHandle(request.url_, "http,https", request.timeLimit)), sizeLimit_(request.sizeLimit) {
    curl_easy_setopt(easy_.get(), CURLOPT_WRITEFUNCTION, &Receive);
    // libcurl keeps this pointer, which is why a transfer can be neither copied nor moved.
    curl_easy_setopt(easy_.get(), CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi_.get(), easy_.get());
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The easy handle must leave the multi handle before the members clean up either of them.
  ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  // Does what can be done without waiting, and gives the outcome once there is one.
  std::optional<Result<std::string>> Advance() {
    int count = 0;
    if (const CURLMcode fault = curl_multi_perform(multi_.get(), &count); fault != CURLM_OK) {
      return Failure{curl_multi_strerror(fault)};
    }
    const CURLMsg* ended = curl_multi_info_read(multi_.get(), &count);
    // No message yet means that the transfer is still going on.
    if (!ended) return std::nullopt;
    // This is how the refusal in `Receive` comes back.
    if (ended->data.result == CURLE_WRITE_ERROR) return Failure{"The reply is too long"};
    if (ended->data.result != CURLE_OK) return Failure{curl_easy_strerror(ended->data.result)};
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    // Whole-number division accepts 200 to 299: 204 / 100 is 2, while 304 / 100 is 3 and fails.
    if (status / 100 != 2) return Failure{fmt::format("HTTP status {}", status)};
    return std::move(body_);
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Checked before appending, so the body never outgrows the limit; a reply of exactly that size
    // is accepted.
    if (transfer.body_.size() + count > transfer.sizeLimit_) return CURL_WRITEFUNC_ERROR;
    transfer.body_.append(bytes, count);
    return count;
  }

  CurlHandle easy_;
  std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> multi_{curl_multi_init()};
  std::size_t sizeLimit_;
  std::string body_;
};

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

Wait WebRequest::Send() {
  // Replaces a transfer that is still running, which abandons it. The earlier reply stays readable
  // until the new outcome arrives.
  transfer_ = std::make_unique<Transfer>(*this);
  return Until([this] { return Poll(); });
}

bool WebRequest::Poll() {
  // With nothing under way the wait is over at once.
  if (!transfer_) return true;
  auto outcome = transfer_->Advance();
  if (!outcome) return false;
  reply_ = std::move(*outcome);
  transfer_.reset();
  return true;
}

}  // namespace velmarin
