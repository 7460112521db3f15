#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Services/IAdvertisingService.h"
#include "Game/Store/Advertising/Advertising.h"

namespace store {

/// A slot filled from the advertising network. It loads again after every show, but not after a failed load.
class AdNetworkSlot : public IAdvertising {
public:
    bool IsAvailable() const override { return _loadedAd && _loadedAd->CanShow(); }
    void Initialize() override { Load(); }
    void Destroy() override;
    void Load() override;
    void Show(const std::string& placementName) override;

protected:
    struct Kind {
        engine::AdFormat format;
        std::string name;       // in the log
        std::string unitLabel;  // in analytics
    };

    AdNetworkSlot(Kind kind, std::string adUnitId) : _kind(std::move(kind)), _adUnitId(std::move(adUnitId)) {}

    /// Tells the listeners that the advertisement never reached the screen.
    virtual void ReportFailure(const std::string& error) { OnComplete.Raise(this, false, error); }

private:
    void OnLoaded(std::shared_ptr<engine::IAd> ad, const std::optional<std::string>& error);
    void Listen(engine::IAd& ad);
    void OnReward(const engine::AdReward& reward);
    void OnClosed();
    void OnFailedToOpen(const std::string& error);
    void Trace(const std::string& what) const;

    Kind _kind;
    std::string _adUnitId;
    std::shared_ptr<engine::IAd> _loadedAd;
    std::string _placementName;  // of the last show
};

class AdNetworkRewardedVideo final : public AdNetworkSlot {
public:
    explicit AdNetworkRewardedVideo(std::string adUnitId)
        : AdNetworkSlot({engine::AdFormat::Rewarded, "Rewarded", "rewarded_video"}, std::move(adUnitId)) {}
};

/// Its callers wait for the close alone, so a failed show closes too.
class AdNetworkInterstitial final : public AdNetworkSlot {
public:
    explicit AdNetworkInterstitial(std::string adUnitId)
        : AdNetworkSlot({engine::AdFormat::Interstitial, "Interstitial", "interstitial"},
                        std::move(adUnitId)) {}

private:
    void ReportFailure(const std::string& error) override;
};

}  // namespace store
