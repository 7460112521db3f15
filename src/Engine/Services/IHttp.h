#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);  // for the whole transfer
    std::size_t maxBytes = 16 << 20;
};

struct HttpResponse {
    int status = 0;     // 0 when no answer came
    std::string body;   // empty after a failure
    std::string error;  // why the request failed; a status outside 2xx is a failure too

    bool Succeeded() const { return error.empty(); }
};

/// Fetches http and https addresses.
class IHttp {
public:
    virtual ~IHttp() = default;

    /// Blocks until the answer is complete, following redirects. Safe to call from a worker task.
    virtual HttpResponse Get(const HttpRequest& request) = 0;
};

}  // namespace engine
