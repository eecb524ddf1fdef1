// One HTTP GET, which a routine waits for while the frames go on:
//
//   WebRequest request(url);
//   co_await request.Send();
//   if (request.Reply()) Use(*request.Reply());
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/base/result.h"
#include "engine/time/routine.h"

namespace velmarin {

// Destroying a request abandons it.
class WebRequest {
 public:
  explicit WebRequest(std::string url);
  WebRequest(WebRequest&&) noexcept;
  WebRequest& operator=(WebRequest&&) noexcept;
  ~WebRequest();

  // For the whole exchange, in seconds on the machine's own clock.
  double timeLimit = 10;
  // Of the reply, in bytes.
  std::size_t sizeLimit = std::size_t{1} << 20;

  // It may hold a secret: never log it.
  const std::string& Url() const { return url_; }

  // The request must stay where it is until the wait is over.
  Wait Send();
  // The body of a whole reply that reports success. A failure's reason never holds the address.
  const Result<std::string>& Reply() const { return reply_; }

 private:
  class Transfer;

  bool Poll();

  std::string url_;
  std::unique_ptr<Transfer> transfer_;
  Result<std::string> reply_ = Failure{"No reply yet"};
};

}  // namespace velmarin
