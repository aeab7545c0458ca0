#pragma once
/// The HTTP client on libcurl's multi interface: every transfer advances a little in each frame's Poll.
#include "platform/desktop/curl_handles.h"
#include "platform/http.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct CurlHttpOptions {
    static constexpr std::size_t MEBIBYTE = std::size_t{1024} * 1024;

    /// A certificate bundle trusted besides the system's store, for a server with its own certificate.
    std::string ca_file;
    /// How long a whole transfer may take, redirects included; 0 waits without end.
    double timeout_seconds = 10;
    /// Longer replies are dropped with "reply too large"; pictures are the biggest thing the game fetches.
    std::size_t max_reply_bytes = 8 * MEBIBYTE;
};

/// Certificates and host names are always verified and only http and https are spoken; plain http goes to
/// loopback hosts only, and a redirect may only lead to https. No address ever reaches the log.
class CurlHttp final : public Http {
  public:
    explicit CurlHttp(CurlHttpOptions options = {});
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    std::shared_ptr<HttpRequest> Get(std::string url) override;
    void Poll() override;
    bool Busy() const override { return !transfers_.empty(); }
    void WaitForActivity(int milliseconds) override;

  private:
    struct Transfer;

    std::unique_ptr<Transfer> Prepare(curl::Url address, std::shared_ptr<HttpRequest> request) const;
    void Complete(Transfer& transfer, CURLcode result);

    CurlHttpOptions options_;
    curl::Multi multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    bool reportedCertificateFile_ = false;
};

}  // namespace platform
