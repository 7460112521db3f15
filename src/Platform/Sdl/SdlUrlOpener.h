#pragma once

#include "Engine/Services/UrlOpener.h"

namespace platform {

/// Opens addresses in the system's browser.
class SdlUrlOpener final : public engine::IUrlOpener {
public:
    void Open(const std::string& url) override;
};

}  // namespace platform
