#include "engine/net/url.h"

#include "engine/net/curl_handle.h"

namespace velmarin {
namespace {

using CurlText = std::unique_ptr<char, FreeWith<curl_free>>;

}  // namespace

// libcurl takes a length of 0 to mean a terminated string, so neither function passes it an empty text.

std::string EscapeUrl(std::string_view text) {
  if (text.empty()) return {};
  const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
  return escaped ? escaped.get() : "";
}

std::string UnescapeUrl(std::string_view text) {
  if (text.empty()) return {};
  int length = 0;
  const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length));
  return plain ? std::string(plain.get(), length) : "";
}

}  // namespace velmarin
