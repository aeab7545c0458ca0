/*
 * Each deleter calls the libcurl function that belongs to its kind of object, so the handle is
 * released when its owner goes; unique_ptr skips the call for null.
 */
#pragma once
/// Owning handles for libcurl's transfer, multi-transfer and parsed-address objects.
#include <curl/curl.h>

#include <memory>

namespace platform::curl {

struct EasyCleanup {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct MultiCleanup {
    void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};
struct UrlCleanup {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};
// For strings that libcurl allocates and hands over, as curl_url_get does; they must go back
// through curl_free.
struct TextCleanup {
    void operator()(char* text) const { curl_free(text); }
};

using Easy = std::unique_ptr<CURL, EasyCleanup>;
using Multi = std::unique_ptr<CURLM, MultiCleanup>;
using Url = std::unique_ptr<CURLU, UrlCleanup>;
using Text = std::unique_ptr<char, TextCleanup>;

}  // namespace platform::curl
