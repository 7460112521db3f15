#pragma once

#include "Engine/Services/IHttp.h"

namespace platform {

/// HTTP through libcurl. Certificates are checked against the system's store, and a secure request is
/// never redirected to a plain address.
class CurlHttp final : public engine::IHttp {
public:
    engine::HttpResponse Get(const engine::HttpRequest& request) override;
};

}  // namespace platform
