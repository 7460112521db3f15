#pragma once

#include "Engine/Services/IAdvertisingService.h"

namespace platform {

/// One showing of the house advertisement. As under a real full-screen advertisement, game time stands still
/// and the game hears of the reward when it gets the screen back. It links nowhere, so `clicked` is
/// never raised.
class HouseAd final : public engine::IAd, public engine::Object {
public:
    static constexpr const char* SourceName = "House";

    HouseAd(engine::AdFormat format, std::string adUnitId);

    bool CanShow() const override { return !_spent; }
    void Show(engine::Reply<engine::AdReward> onReward) override;
    void Destroy() override { _spent = true; }
    engine::AdResponseInfo ResponseInfo() const override { return {SourceName, _adUnitId}; }

private:
    void Open(const engine::Reply<engine::AdReward>& onReward);

    engine::AdFormat _format;
    std::string _adUnitId;
    bool _spent = false;
};

}  // namespace platform
