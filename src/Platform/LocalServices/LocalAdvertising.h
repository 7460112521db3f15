#pragma once

#include "Engine/Services/IAdvertisingService.h"

namespace platform {

/// An advertising network with one source: the game's own house advertisement.
class LocalAdvertising final : public engine::IAdvertisingService, public engine::Object {
public:
    using Loaded = engine::Reply<std::shared_ptr<engine::IAd>, std::optional<std::string>>;

    void Start(engine::Reply<std::optional<engine::AdAdapterStates>> onStarted) override;
    void Load(engine::AdFormat format, const std::string& adUnitId, Loaded onLoaded) override;

private:
    void FinishLoad(engine::AdFormat format, const std::string& adUnitId, const Loaded& onLoaded) const;

    bool _started = false;
};

}  // namespace platform
