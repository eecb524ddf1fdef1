// A value, or the reason why there is none.
#pragma once

#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace velmarin {

struct Failure {
  std::string reason;
  // The system's own error, when it was the system that refused.
  std::error_code error;
};

// `Result<>` is for an operation that only succeeds or fails; `return {};` is its success.
template <class T = std::monostate>
class [[nodiscard]] Result {
 public:
  Result() = default;
  Result(T value) : outcome_(std::move(value)) {}
  Result(Failure failure) : outcome_(std::move(failure)) {}

  explicit operator bool() const { return std::holds_alternative<T>(outcome_); }
  T& operator*() { return std::get<T>(outcome_); }
  const T& operator*() const { return std::get<T>(outcome_); }
  const T* operator->() const { return &**this; }
  // Only for a result that tests false.
  const Failure& Error() const { return std::get<Failure>(outcome_); }

 private:
  std::variant<T, Failure> outcome_;
};

}  // namespace velmarin
