#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Services/IRemoteConfig.h"

namespace engine {

using AnalyticsValue = std::variant<std::string, std::int64_t, bool>;
/// The parameters of a custom event, in the order they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;
/// Amounts by the name of a resource, in the order they are sent.
using AnalyticsAmounts = std::vector<std::pair<std::string, std::int64_t>>;

enum class AnalyticsAccrual { Earned, Bought };

struct AnalyticsConfig {
    bool trackingEnabled = false;  // without it nothing is reported, but remote settings still arrive
    int currentLevel = 0;
    std::string userId;
};

/// The analytics service. Reports are buffered, and those made before `Start` are dropped.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// On a later frame, tells `listener` about the remote settings and then raises `started`.
    virtual void Start(const std::string& appId, const AnalyticsConfig& config,
                       RemoteConfigListener listener) = 0;

    virtual void LevelUp(int level, const AnalyticsAmounts& balances) = 0;
    virtual void TutorialStep(int step) = 0;
    virtual void RealCurrencyPayment(const std::string& orderId, double price, const std::string& productId,
                                     const std::string& currencyCode) = 0;
    virtual void VirtualCurrencyPayment(const std::string& purchaseId, const std::string& purchaseType,
                                        int purchaseAmount, const AnalyticsAmounts& resources) = 0;
    /// The same, for a price in one currency.
    void VirtualCurrencyPayment(const std::string& purchaseId, const std::string& purchaseType,
                                int purchaseAmount, int price, const std::string& currency) {
        VirtualCurrencyPayment(purchaseId, purchaseType, purchaseAmount, {{currency, price}});
    }
    virtual void StartProgression(const std::string& name, int difficulty, const std::string& source) = 0;
    virtual void FinishProgression(const std::string& name, bool successful, int durationSeconds,
                                   const AnalyticsAmounts& spent, const AnalyticsAmounts& earned) = 0;
    virtual void CurrencyAccrual(const std::string& currency, int amount, const std::string& source,
                                 AnalyticsAccrual accrual) = 0;
    virtual void CurrentBalance(const AnalyticsAmounts& balances) = 0;
    virtual void AdImpression(const std::string& network, double revenue, const std::string& placement,
                              const std::string& unit) = 0;
    virtual void CustomEvent(const std::string& name) = 0;
    virtual void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;

    virtual void SendBufferedEvents() = 0;

    /// The end of the start. Always comes, whatever became of the remote settings.
    Event<> started;
};

}  // namespace engine
