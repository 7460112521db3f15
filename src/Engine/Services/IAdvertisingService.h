#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Services/Reply.h"

namespace engine {

enum class AdFormat { Rewarded, Interstitial };

struct AdReward {
    double amount = 0;
    std::string type;
};

/// What one showing earned.
struct AdValue {
    std::int64_t micros = 0;  // millionths of the currency's unit
    std::string currencyCode;
};

/// Where a loaded advertisement came from.
struct AdResponseInfo {
    std::string sourceName;
    std::string adUnitId;

    std::string ToString() const { return sourceName + " (" + adUnitId + ")"; }
};

/// One loaded advertisement, good for one showing.
///
/// After `Show`, on later frames, comes either `failedToOpen` alone, or `opened`, `impressionRecorded` and
/// `paid`, then the reward if it is earned, and last `closed`. Listeners may destroy and drop the ad.
class IAd {
public:
    virtual ~IAd() = default;

    virtual bool CanShow() const = 0;
    /// `onReward` is called when a rewarded advertisement has been watched to its end.
    virtual void Show(Reply<AdReward> onReward = {}) = 0;
    /// Gives up an advertisement that has not been shown. One that is on screen runs its course.
    virtual void Destroy() = 0;
    virtual AdResponseInfo ResponseInfo() const = 0;

    Event<> opened;
    Event<> impressionRecorded;
    Event<AdValue> paid;
    Event<> clicked;
    Event<> closed;
    Event<std::string> failedToOpen;  // the error
};

/// The state of each advertising source, by name.
using AdAdapterStates = std::map<std::string, std::string>;

/// The advertising network. Replies and events come on the main thread, never inside the call.
class IAdvertisingService {
public:
    virtual ~IAdvertisingService() = default;

    /// Replies with nothing when the start failed; it may then be tried again.
    virtual void Start(Reply<std::optional<AdAdapterStates>> onStarted) = 0;
    /// Replies with an advertisement or with an error.
    virtual void Load(AdFormat format, const std::string& adUnitId,
                      Reply<std::shared_ptr<IAd>, std::optional<std::string>> onLoaded) = 0;
};

}  // namespace engine
