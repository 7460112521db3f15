/*
 * Declares an analytics service with one call for each kind of game event, a start that takes a
 * listener for remote settings, and a call to send what is buffered. Each object has its own file,
 * string buffer and flags. The remote config is shared with whoever else holds it.
 */
#pragma once

#include <memory>

#include "Engine/Core/Json.h"
#include "Engine/Services/IAnalyticsService.h"
#include "Platform/LocalServices/JsonLinesFile.h"
#include "Platform/LocalServices/LocalRemoteConfig.h"

namespace platform {

/// Analytics that stay on the device, as lines of `analytics.jsonl` in the data folder. Each has `time` (UTC
/// milliseconds) and `type`; a custom event has `name` and `parameters`.
class LocalAnalytics final : public engine::IAnalyticsService, public engine::Object {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    LocalAnalytics(const std::filesystem::path& folder, std::shared_ptr<LocalRemoteConfig> remoteConfig);

    // `listener` has the type that LocalRemoteConfig::Fetch takes. Fetch answers through
    // `onReceived` and, only after a successful read, through `onPrepareToChange` and then
    // `onChanged`.
    void Start(const std::string& appId, const engine::AnalyticsConfig& config,
               engine::RemoteConfigListener listener) override;

    void LevelUp(int level, const engine::AnalyticsAmounts& balances) override;
    void TutorialStep(int step) override;
    void RealCurrencyPayment(const std::string& orderId, double price, const std::string& productId,
                             const std::string& currencyCode) override;
    void VirtualCurrencyPayment(const std::string& purchaseId, const std::string& purchaseType,
                                int purchaseAmount, const engine::AnalyticsAmounts& resources) override;
    void StartProgression(const std::string& name, int difficulty, const std::string& source) override;
    void FinishProgression(const std::string& name, bool successful, int durationSeconds,
                           const engine::AnalyticsAmounts& spent,
                           const engine::AnalyticsAmounts& earned) override;
    void CurrencyAccrual(const std::string& currency, int amount, const std::string& source,
                         engine::AnalyticsAccrual accrual) override;
    void CurrentBalance(const engine::AnalyticsAmounts& balances) override;
    void AdImpression(const std::string& network, double revenue, const std::string& placement,
                      const std::string& unit) override;
    void CustomEvent(const std::string& name) override;
    void CustomEvent(const std::string& name, const engine::AnalyticsParameters& parameters) override;

    void SendBufferedEvents() override;

private:
    // `fields` comes by value, so changes made to it here never reach the caller's members.
    void Report(const char* type, engine::Json::Members fields);

    JsonLinesFile _file;
    // Shared ownership keeps the config alive while this object holds it, even if the other
    // holders let go.
    std::shared_ptr<LocalRemoteConfig> _remoteConfig;
    std::vector<std::string> _buffer;
    // False in a new object, so tracking is off until something turns it on.
    bool _tracking = false;
    bool _failureReported = false;
};

}  // namespace platform
