#pragma once

#include <string>

namespace engine {

/// Hands an address to the system's browser. Games call `OpenUrl`, which checks the address first.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    virtual void Open(const std::string& url) = 0;
};

/// Opens an http, https or mailto address; a bare "www." one counts as https. Throws for anything else,
/// since the system would open files and programs just as readily, and when the browser does not start.
void OpenUrl(const std::string& url);

}  // namespace engine
