/*
 * Records analytics events as JSON lines in a local file. Each event method names a type and its
 * fields and hands them to Report, which drops them when tracking is off and otherwise adds the
 * time and type and buffers the line. The buffer is written when it is full, when the focus
 * changes and when the game stops. Start also fetches the remote configuration, whether or not
 * tracking is enabled.
 */
#include "Platform/LocalServices/LocalAnalytics.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Time.h"
#include "Engine/Routines/Workers.h"
#include "Engine/Runtime.h"

namespace platform {
namespace {

using engine::AnalyticsAmounts;
using engine::Json;

// Up to 31 events wait in memory; the 32nd causes a write.
constexpr std::size_t MaxBuffered = 32;

Json ToJson(const AnalyticsAmounts& amounts) {
    // Starting from empty members makes the result an object even when there are no amounts.
    Json json = Json::Members{};
    for (const auto& [name, amount] : amounts) {
        json.Set(name, amount);
    }
    return json;
}

}  // namespace

LocalAnalytics::LocalAnalytics(const std::filesystem::path& folder,
                               std::shared_ptr<LocalRemoteConfig> remoteConfig)
    : _file(folder / FileName), _remoteConfig(std::move(remoteConfig)) {
    auto& lifecycle = engine::Single<engine::Lifecycle>();
    // Focus changes are a chance to save events that a later abrupt end of the process would lose.
    lifecycle.focusChanged.Subscribe(this, &LocalAnalytics::SendBufferedEvents);
    lifecycle.stopped.Subscribe(this, &LocalAnalytics::SendBufferedEvents);
}

void LocalAnalytics::Start(const std::string& appId, const engine::AnalyticsConfig& config,
                           engine::RemoteConfigListener listener) {
    // Must be set before the report below, which depends on it.
    _tracking = config.trackingEnabled;
    Report("session_start", {{"app", appId}, {"user", config.userId}, {"level", config.currentLevel}});
    // The listener and `started` are served from a posted task, so the caller can finish its own
    // setup after Start returns.
    engine::PostToMainThread([self = engine::Ref(this), listener] {
        self->_remoteConfig->Fetch(listener);
        self->started.RaiseGuarded();
    });
}

void LocalAnalytics::LevelUp(int level, const AnalyticsAmounts& balances) {
    Report("level_up", {{"level", level}, {"balances", ToJson(balances)}});
}

void LocalAnalytics::TutorialStep(int step) {
    Report("tutorial_step", {{"step", step}});
}

void LocalAnalytics::RealCurrencyPayment(const std::string& orderId, double price,
                                         const std::string& productId, const std::string& currencyCode) {
    Report("real_payment",
           {{"order", orderId}, {"price", price}, {"product", productId}, {"currency", currencyCode}});
}

void LocalAnalytics::VirtualCurrencyPayment(const std::string& purchaseId, const std::string& purchaseType,
                                            int purchaseAmount, const AnalyticsAmounts& resources) {
    Report("virtual_payment", {{"purchase", purchaseId},
                               {"purchase_type", purchaseType},
                               {"amount", purchaseAmount},
                               {"resources", ToJson(resources)}});
}

void LocalAnalytics::StartProgression(const std::string& name, int difficulty, const std::string& source) {
    Report("progression_start", {{"name", name}, {"difficulty", difficulty}, {"source", source}});
}

void LocalAnalytics::FinishProgression(const std::string& name, bool successful, int durationSeconds,
                                       const AnalyticsAmounts& spent, const AnalyticsAmounts& earned) {
    Report("progression_finish", {{"name", name},
                                  {"successful", successful},
                                  {"duration", durationSeconds},
                                  {"spent", ToJson(spent)},
                                  {"earned", ToJson(earned)}});
}

void LocalAnalytics::CurrencyAccrual(const std::string& currency, int amount, const std::string& source,
                                     engine::AnalyticsAccrual accrual) {
    // Every accrual other than `Earned` is recorded as bought.
    const char* kind = accrual == engine::AnalyticsAccrual::Earned ? "earned" : "bought";
    Report("currency_accrual",
           {{"currency", currency}, {"amount", amount}, {"source", source}, {"accrual", kind}});
}

void LocalAnalytics::CurrentBalance(const AnalyticsAmounts& balances) {
    Report("current_balance", {{"balances", ToJson(balances)}});
}

void LocalAnalytics::AdImpression(const std::string& network, double revenue, const std::string& placement,
                                  const std::string& unit) {
    Report("ad_impression",
           {{"network", network}, {"revenue", revenue}, {"placement", placement}, {"unit", unit}});
}

void LocalAnalytics::CustomEvent(const std::string& name) {
    // Shares the type `custom` with the overload below, but the record has no `parameters` field.
    Report("custom", {{"name", name}});
}

void LocalAnalytics::CustomEvent(const std::string& name, const engine::AnalyticsParameters& parameters) {
    Json values = Json::Members{};
    for (const auto& [key, value] : parameters) {
        // The parameter holds one of several types; the generic lambda turns whichever it is into
        // a Json value, so the visit has a single result type.
        values.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    Report("custom", {{"name", name}, {"parameters", std::move(values)}});
}

void LocalAnalytics::SendBufferedEvents() {
    // The buffer is emptied before the write, so events that fail to be written are dropped rather
    // than tried again. The second exchange runs only after a failure, which limits the warning to
    // the first one. An empty buffer counts as a success and leaves the file alone.
    if (!_file.Append(std::exchange(_buffer, {})) && !std::exchange(_failureReported, true)) {
        engine::Log::Warning(std::string("Some events could not be written to ") + FileName);
    }
}

void LocalAnalytics::Report(const char* type, Json::Members fields) {
    if (!_tracking) {
        return;
    }
    // Time and type go in front, so each line begins with the same two fields.
    fields.insert(fields.begin(), {{"time", engine::Time::UtcNowMs()}, {"type", type}});
    // The event becomes text at once, with the time of the report and not that of the later write.
    _buffer.push_back(Json(std::move(fields)).Dump());
    if (_buffer.size() >= MaxBuffered) {
        SendBufferedEvents();
    }
}

}  // namespace platform
