/*
 * Runs GET requests side by side on one libcurl multi handle without blocking the caller. Get
 * parses and checks the address, Prepare sets up an easy handle for it, and the resulting Transfer
 * stays in transfers_ until Poll finds it finished and Complete hands the outcome to the shared
 * HttpRequest. Transfers advance only while Poll is called; WaitForActivity just waits. A request
 * that cannot start is returned already failed, so Get never returns null.
 */
#include "platform/desktop/curl_http.h"

#include "engine/log.h"
#include "platform/desktop/loopback_host.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

namespace platform {
namespace {

constexpr long ON = 1;
// The value 2 makes libcurl require that the certificate names the host asked for.
constexpr long VERIFY_HOST_NAME = 2;
constexpr long MAX_REDIRECTS = 5;
// Turns the timeout into libcurl's unit: 2.5 seconds become 2500 milliseconds.
constexpr double MILLISECONDS_PER_SECOND = 1000;
constexpr long FIRST_ERROR_STATUS = 400;
constexpr const char* SPOKEN_PROTOCOLS = "http,https";
// Only https onward: a redirect must not lead a request to plain http away from this machine.
constexpr const char* REDIRECT_PROTOCOLS = "https";
// Loopback traffic never goes through a proxy from the environment.
constexpr const char* NO_PROXY_HOSTS = "localhost,127.0.0.0/8,::1";
constexpr const char* USER_AGENT = "Thistledown";

constexpr const char* BAD_ADDRESS = "bad address";
constexpr const char* REFUSED_PROTOCOL = "refused protocol";
constexpr const char* REFUSED_ADDRESS = "refused address";
constexpr const char* REPLY_TOO_LARGE = "reply too large";
constexpr const char* TRANSFER_FAILED = "transfer failed";
constexpr const char* CANCELLED = "cancelled";

struct Reason {
    CURLcode code;
    const char* text;
};

// Short reasons only: libcurl's own messages name hosts and addresses.
constexpr Reason REASONS[] = {
    {CURLE_OPERATION_TIMEDOUT, "timeout"},
    {CURLE_PEER_FAILED_VERIFICATION, "certificate rejected"},
    {CURLE_SSL_CACERT_BADFILE, "certificate file unreadable"},
    {CURLE_SSL_CONNECT_ERROR, "secure connection failed"},
    {CURLE_FILESIZE_EXCEEDED, REPLY_TOO_LARGE},
    {CURLE_COULDNT_RESOLVE_HOST, "unknown host"},
    {CURLE_COULDNT_RESOLVE_PROXY, "unknown proxy"},
    {CURLE_COULDNT_CONNECT, "no connection"},
    {CURLE_UNSUPPORTED_PROTOCOL, REFUSED_PROTOCOL},
    {CURLE_TOO_MANY_REDIRECTS, "too many redirects"},
    {CURLE_URL_MALFORMAT, BAD_ADDRESS},
    {CURLE_GOT_NOTHING, "empty reply"},
    {CURLE_SEND_ERROR, "connection lost"},
    {CURLE_RECV_ERROR, "connection lost"},
    {CURLE_PARTIAL_FILE, "connection lost"},
    {CURLE_HTTP2, "connection lost"},
    {CURLE_HTTP2_STREAM, "connection lost"},
};

// A code without an entry gets the general text, so libcurl's own message is never passed on.
const char* ReasonFor(CURLcode code) {
    const auto* found =
        std::find_if(std::begin(REASONS), std::end(REASONS), [code](const Reason& r) { return r.code == code; });
    return found == std::end(REASONS) ? TRANSFER_FAILED : found->text;
}

// Copies one part of the parsed address. A part that is absent or cannot be read gives an empty
// string, and an empty scheme is then refused by RefusalOf.
std::string Part(CURLU* address, CURLUPart part) {
    char* raw = nullptr;
    if (curl_url_get(address, part, &raw, 0) != CURLUE_OK) return {};
    // Takes ownership before the copy is made, so the text is released even if the copy throws.
    const curl::Text owned(raw);
    return owned.get();
}

/// Empty when the address may be fetched, else the reason it is refused.
std::string RefusalOf(CURLU* address) {
    // The scheme is judged first: ftp gives "refused protocol" whatever the host, while http to a
    // host that is not loopback gives "refused address". For https the host is not looked at.
    const std::string scheme = Part(address, CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return REFUSED_PROTOCOL;
    if (scheme == "http" && !IsLoopbackHost(Part(address, CURLUPART_HOST))) return REFUSED_ADDRESS;
    return {};
}

// Makes a request that has already failed, so that callers of Get handle an early refusal like any
// later failure.
std::shared_ptr<HttpRequest> Failed(std::string reason) {
    auto request = std::make_shared<HttpRequest>();
    request->Fail(std::move(reason));
    return request;
}

// The static makes the global start-up run once in the process, however many clients are made; its
// result is kept, so each client made after a failure logs it again.
void InitialiseLibrary() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) engine::Log::Error("The web client could not start its library");
}

}  // namespace

// One running download with all that it needs. It is held by pointer because libcurl keeps its
// address as the argument for Receive, so it must stay in place while transfers_ grows or shrinks.
struct CurlHttp::Transfer {
    // The easy handle reads the parsed address, so it is declared after it and let go before it.
    curl::Url address;
    curl::Easy easy;
    std::shared_ptr<HttpRequest> request;
    std::vector<std::uint8_t> body;
    std::size_t limit = 0;
    bool overflowed = false;

    // libcurl calls this for each piece of the body. The body never grows past the limit, so the
    // subtraction below cannot wrap: with a limit of 100 and 90 bytes held, a piece of 10 fits and
    // one of 11 is refused.
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t length = size * count;
        // A reply without a length is only measured as it arrives; stopping here aborts the transfer.
        if (length > transfer.limit - transfer.body.size()) {
            // libcurl reports the short return as a write error, which has no entry in REASONS;
            // this flag lets Complete give the true cause.
            transfer.overflowed = true;
            return 0;
        }
        const std::string_view chunk(data, length);
        transfer.body.insert(transfer.body.end(), chunk.begin(), chunk.end());
        return length;
    }
};

CurlHttp::CurlHttp(CurlHttpOptions options) : options_(std::move(options)) {
    // The library's global start-up has to come before any handle is made.
    InitialiseLibrary();
    multi_.reset(curl_multi_init());
    // The client stays usable without the handle: Get fails every request, and with no transfers
    // Poll and the destructor have nothing to do.
    if (!multi_) engine::Log::Error("The web client could not start");
}

// Every easy handle leaves the multi handle before either is cleaned up. The members then go in
// reverse order, the transfers before multi_. Whoever still holds a request finds it failed as
// "cancelled".
CurlHttp::~CurlHttp() {
    for (auto& transfer : transfers_) {
        curl_multi_remove_handle(multi_.get(), transfer->easy.get());
        transfer->request->Fail(CANCELLED);
    }
}

std::shared_ptr<HttpRequest> CurlHttp::Get(std::string url) {
    curl::Url address(curl_url());
    if (!multi_ || !address) return Failed(TRANSFER_FAILED);
    // Any scheme parses, so that a foreign one is reported as refused rather than malformed.
    if (curl_url_set(address.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return Failed(BAD_ADDRESS);
    }
    if (std::string refusal = RefusalOf(address.get()); !refusal.empty()) return Failed(std::move(refusal));

    // Shared between the caller and the transfer, so a caller that drops its pointer does not stop
    // the download or leave the transfer with a dangling one.
    auto request = std::make_shared<HttpRequest>();
    auto transfer = Prepare(std::move(address), request);
    // On failure the unfinished transfer is freed on return, and the caller gets a fresh failed
    // request in place of the one made above.
    if (!transfer || curl_multi_add_handle(multi_.get(), transfer->easy.get()) != CURLM_OK) {
        return Failed(TRANSFER_FAILED);
    }
    transfers_.push_back(std::move(transfer));
    return request;
}

// Gives null when the handle cannot be made or when any option is refused; Get turns that into
// "transfer failed".
std::unique_ptr<CurlHttp::Transfer> CurlHttp::Prepare(curl::Url address, std::shared_ptr<HttpRequest> request) const {
    auto transfer = std::make_unique<Transfer>();
    transfer->easy.reset(curl_easy_init());
    if (!transfer->easy) return nullptr;
    transfer->address = std::move(address);
    transfer->request = std::move(request);
    transfer->limit = options_.max_reply_bytes;

    CURL* easy = transfer->easy.get();
    bool ok = true;
    // After the first refusal the && skips the remaining options and ok stays false, so a transfer
    // never runs with only some of its settings, such as without its certificate checks or size
    // limit.
    const auto set = [&ok, easy](CURLoption option, auto value) {
        ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK;
    };
    // The address goes over in its parsed form, so the checks above saw exactly what is fetched.
    set(CURLOPT_CURLU, transfer->address.get());
    set(CURLOPT_PROTOCOLS_STR, SPOKEN_PROTOCOLS);
    set(CURLOPT_REDIR_PROTOCOLS_STR, REDIRECT_PROTOCOLS);
    set(CURLOPT_FOLLOWLOCATION, ON);
    set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    set(CURLOPT_SSL_VERIFYPEER, ON);
    set(CURLOPT_SSL_VERIFYHOST, VERIFY_HOST_NAME);
    if (!options_.ca_file.empty()) set(CURLOPT_CAINFO, options_.ca_file.c_str());
    set(CURLOPT_TIMEOUT_MS, std::lround(options_.timeout_seconds * MILLISECONDS_PER_SECOND));
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.max_reply_bytes));
    set(CURLOPT_NOPROXY, NO_PROXY_HOSTS);
    set(CURLOPT_USERAGENT, USER_AGENT);
    set(CURLOPT_NOSIGNAL, ON);
    set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    set(CURLOPT_WRITEDATA, transfer.get());
    return ok ? std::move(transfer) : nullptr;
}

void CurlHttp::Poll() {
    if (transfers_.empty()) return;
    int running = 0;
    // Does what can be done now on every transfer and returns without waiting for the network.
    curl_multi_perform(multi_.get(), &running);
    int queued = 0;
    // One step may finish several transfers, so messages are read until none is left.
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                        [message](const auto& t) { return t->easy.get() == message->easy_handle; });
        if (found == transfers_.end()) continue;
        curl_multi_remove_handle(multi_.get(), (*found)->easy.get());
        Complete(**found, message->data.result);
        transfers_.erase(found);
    }
}

// Hands the outcome to the request. A libcurl failure leaves only a reason, while an HTTP error
// still delivers its reply: a 404 sets the status to 404 and the error to "HTTP 404", and keeps
// the body in bytes and text.
void CurlHttp::Complete(Transfer& transfer, CURLcode result) {
    HttpRequest& request = *transfer.request;
    if (result != CURLE_OK) {
        // The flag keeps this to one log line for each client, though every request that meets the
        // problem still fails.
        if (result == CURLE_SSL_CACERT_BADFILE && !reportedCertificateFile_) {
            reportedCertificateFile_ = true;
            engine::Log::Error("The web client cannot read its extra certificate file");
        }
        request.Fail(transfer.overflowed ? REPLY_TOO_LARGE : ReasonFor(result));
        return;
    }
    long status = 0;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    request.status = static_cast<int>(status);
    // The body is moved, not copied, so the text below must be built from request.bytes;
    // transfer.body no longer holds the reply.
    request.bytes = std::move(transfer.body);
    request.text.assign(request.bytes.begin(), request.bytes.end());
    if (status >= FIRST_ERROR_STATUS) request.error = fmt::format("HTTP {}", status);
    // Called last, once status, bytes, text and any error are in place.
    request.Finish();
}

// Sleeps until a transfer has something to do or the time is up, and leaves the work itself to the
// next Poll. With no transfers it returns at once, so it cannot serve as a plain delay.
void CurlHttp::WaitForActivity(int milliseconds) {
    if (transfers_.empty()) return;
    curl_multi_poll(multi_.get(), nullptr, 0, milliseconds, nullptr);
}

}  // namespace platform
