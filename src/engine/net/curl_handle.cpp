#include "engine/net/curl_handle.h"

#include <cmath>

namespace velmarin {

CurlHandle MakeCurlHandle(const std::string& url, const char* protocols, double timeLimit) {
  CurlHandle handle(curl_easy_init());
  curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle.get(), CURLOPT_PROTOCOLS_STR, protocols);
  curl_easy_setopt(handle.get(), CURLOPT_TIMEOUT_MS, std::lround(timeLimit * 1000));
  // The game takes no settings from environment variables.
  curl_easy_setopt(handle.get(), CURLOPT_PROXY, "");
  // Otherwise giving up would wait for a name look-up that hangs.
  curl_easy_setopt(handle.get(), CURLOPT_QUICK_EXIT, 1L);
  return handle;
}

}  // namespace velmarin
