#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace store {

/// A kind of advertisement. The game has slots for the first two.
enum class AdvertisingType { Rewarded = 1, Interstitial = 2, OfferWall = 4, Banner = 8 };
ENGINE_ENUM(AdvertisingType, Rewarded, Interstitial, OfferWall, Banner)

/// Hears whether the reward was earned; `message` may say why not.
using RewardedCallback = std::function<void(bool success, const std::string& message)>;

/// A slot that keeps one advertisement of one kind loaded, and shows it.
class IAdvertising : public engine::Object {
public:
    /// The show has a result: the slot, whether the reward was earned, and the error, if any.
    engine::Event<engine::Ref<IAdvertising>, bool, std::string> OnComplete;
    /// The advertisement has left the screen, or an interstitial has failed to reach it.
    engine::Event<engine::Ref<IAdvertising>> OnClose;

    virtual bool IsAvailable() const = 0;
    /// Starts the first load, once the network is ready.
    virtual void Initialize() = 0;
    /// Releases the loaded advertisement.
    virtual void Destroy() = 0;
    virtual void Load() = 0;
    virtual void Show(const std::string& placementName) = 0;
};

/// Starts an advertising network and owns its slots.
class IAdvertisingAgent {
public:
    virtual ~IAdvertisingAgent() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(bool consent) = 0;
    /// Throws for a kind without a slot.
    virtual IAdvertising& GetAdvertising(AdvertisingType advertisingType) const = 0;
};

}  // namespace store
