/*
 * Performs one blocking GET per call on a curl handle of its own. Configure sets the limits and
 * points curl at a local Download, which Receive fills as data arrives. Get then turns the outcome
 * into either a body or an error text, with the status code kept in both cases.
 */
#include "Platform/Http/CurlHttp.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

namespace platform {
namespace {

constexpr long MaxRedirects = 5;

struct Download {
    std::size_t maxBytes = 0;
    std::string body;
    bool tooLarge = false;
};

// Curl passes an element size of 1, so `bytes` is the whole length of the chunk. Returning less
// than that makes curl abort the transfer.
std::size_t Receive(char* data, std::size_t, std::size_t bytes, void* target) {
    auto& download = *static_cast<Download*>(target);
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, a chunk of 2 fits and one of 3 is refused.
    if (bytes > download.maxBytes - download.body.size()) {
        download.tooLarge = true;
        return 0;
    }
    download.body.append(data, bytes);
    return bytes;
}

void Configure(CURL* curl, const engine::HttpRequest& request, Download& download) {
    const bool secure = curl_strnequal(request.url.c_str(), "https:", 6);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // To curl, 0 would mean waiting for ever.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max<long>(request.timeout.count(), 1));
    // Keeps curl from using signals for its timeouts, which would be unsafe with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
}

}  // namespace

engine::HttpResponse CurlHttp::Get(const engine::HttpRequest& request) {
    // The first handle starts the library, which is thread-safe since curl 7.84. Most runs never pay for it.
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        return {.error = "The HTTP client could not start"};
    }
    Download download{.maxBytes = request.maxBytes};
    Configure(curl.get(), request, download);
    const CURLcode result = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);

    engine::HttpResponse response{.status = static_cast<int>(status)};
    // Tested first, because curl itself would report only a write error here.
    if (download.tooLarge) {
        response.error = fmt::format("The answer is larger than {} bytes", request.maxBytes);
    } else if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
        // A reply such as 404 is a success to curl, so the status is judged here: 204 / 100 is 2
        // and passes, 304 / 100 is 3 and does not.
        response.error = fmt::format("HTTP status {}", status);
    } else {
        response.body = std::move(download.body);
    }
    return response;
}

}  // namespace platform
