// What the HTTP and mail clients share of libcurl. Private to this folder.
#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

namespace velmarin {

template <auto Free>
struct FreeWith {
  void operator()(auto* resource) const { Free(resource); }
};

using CurlHandle = std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>>;

// A transfer to `url` that speaks only `protocols`, such as "http,https", and gives up after `timeLimit`
// seconds.
CurlHandle MakeCurlHandle(const std::string& url, const char* protocols, double timeLimit);

}  // namespace velmarin
