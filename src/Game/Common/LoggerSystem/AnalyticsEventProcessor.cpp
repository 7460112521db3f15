/*
 * Each kind of game event has a Report overload that turns its fields into one call of the
 * analytics service, either a dedicated method or a custom event with named parameters. Process
 * finds the overload by the event's runtime type, trying the urgent kinds first and then the
 * buffered ones. After an urgent event it also asks the service to send what it has buffered. A
 * new kind needs both an overload and a place in one of the two lists, for without the latter it
 * is passed over silently. The code keeps no state of its own.
 */
#include "Game/Common/LoggerSystem/AnalyticsEventProcessor.h"

#include "Engine/Services/IAnalyticsService.h"
#include "Game/Common/LoggerSystem/Events/AdEvents.h"
#include "Game/Common/LoggerSystem/Events/EconomyEvents.h"
#include "Game/Common/LoggerSystem/Events/HeroEvents.h"
#include "Game/Common/LoggerSystem/Events/NavigationEvents.h"
#include "Game/Common/LoggerSystem/Events/ProgressEvents.h"
#include "Game/Common/LoggerSystem/Events/StageEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace common {
namespace {

using engine::EnumName;

// The service is looked up on every call, so no reference to it is held between events.
engine::IAnalyticsService& Analytics() {
    return engine::Service<engine::IAnalyticsService>();
}

void Custom(const std::string& name, const engine::AnalyticsParameters& parameters) {
    Analytics().CustomEvent(name, parameters);
}

// Works on anything with begin and end whose entries fit the service's type, which lets resource
// amounts and the ordered map of a combined purchase share it.
engine::AnalyticsAmounts Amounts(const auto& map) {
    return {map.begin(), map.end()};
}

// Keeps the game's enum apart from the service's, so the numbers of either can change without
// affecting the other.
engine::AnalyticsAccrual ToAccrual(AccrualType type) {
    switch (type) {
        case AccrualType::Earned:
            return engine::AnalyticsAccrual::Earned;
        case AccrualType::Bought:
            return engine::AnalyticsAccrual::Bought;
    }
    // Reached only by a value outside the enum's named ones, such as a cast integer. A new
    // AccrualType needs its own case above, or reporting it throws here.
    throw engine::ArgumentOutOfRangeError("AccrualType");
}

// Matches

void Report(const StartProgressionEvent& e) {
    // Goes to the service's own progression call, while CoreStartEvent below is a custom event.
    // The two are separate records, and neither triggers the other.
    Analytics().StartProgression(e.StageId, e.Difficulty, e.PreviousStageId);
}

void Report(const FinishProgressionEvent& e) {
    // Spent and Earned are converted the same way, so only their order tells the service which is
    // which.
    Analytics().FinishProgression(e.StageId, e.Complete, e.Duration, Amounts(e.Spent), Amounts(e.Earned));
}

void Report(const CoreStartEvent& e) {
    Custom("stage_run_start", {{"stage_id", e.StageNumber},
                               {"stage_mode", e.StageMode},
                               {"stage_run_number", e.StageRuns},
                               {"total_run_number", e.TotalRuns}});
}

void Report(const CoreFinishEvent& e) {
    // The keys do not all follow the field names: WaveNumber goes out as "last_wave" and
    // HpPercents as "hp_percent". Renaming a field is harmless to the reports, but renaming a key
    // is not.
    Custom("stage_run_finish", {{"stage_id", e.StageNumber},
                                {"stage_mode", e.StageMode},
                                {"stage_run_number", e.StageRuns},
                                {"total_run_number", e.TotalRuns},
                                {"result", e.Result},
                                {"duration_seconds", e.Duration},
                                {"is_first_win_0", e.IsFirstWin0},
                                {"is_first_win_50", e.IsFirstWin50},
                                {"is_first_win_100", e.IsFirstWin100},
                                {"hp_percent", e.HpPercents},
                                {"last_wave", e.WaveNumber},
                                {"atk", e.Atk},
                                {"all_spells_avg_level", e.AllSpellsAvgLevel},
                                {"all_spells_max_level", e.AllSpellsMaxLevel},
                                {"gems_total_weight", e.GemsTotalWeight}});
}

void Report(const SpellCastEvent& e) {
    // MatchId is sent under "core_id", the key that the bonus and second chance events fill from
    // CoreId. The spell goes out by its enumerator's name, so renaming the enumerator changes the
    // reported value.
    Custom("spell_cast", {{"core_id", e.MatchId},
                          {"spell_id", EnumName(e.SpellId)},
                          {"spell_level", e.SpellLevel},
                          {"player_level", e.PlayerLevel}});
}

void Report(const BonusEvent& e) {
    // AppliedFor supplies "spell_name".
    Custom("bonus_collected", {{"core_id", e.CoreId},
                               {"current_wave", e.CurrentWave},
                               {"bonus_id", e.BonusId},
                               {"spell_name", e.AppliedFor}});
}

void Report(const ReRollBonusEvent& e) {
    Custom("reroll_bonus",
           {{"core_id", e.CoreId}, {"current_wave", e.CurrentWave}, {"cost_type", e.CostType}});
}

void Report(const SecondChanceEvent& e) {
    Custom("second_chance", {{"core_id", e.CoreId}, {"quest_id", e.QuestId}, {"cost_type", e.CostType}});
}

void Report(const RestartDeathMatchEvent& e) {
    Custom("restart_death_match",
           {{"core_id", e.CoreId}, {"quest_id", e.QuestId}, {"reason", e.Reason}, {"cost", e.Cost}});
}

// Economy

void Report(const CurrencyAccrualEvent& e) {
    // ToAccrual runs before the service is given anything, so an unknown accrual type throws
    // without a report.
    Analytics().CurrencyAccrual(e.CurrencyName, e.CurrencyAmount, e.Source, ToAccrual(e.AccrualType));
}

void Report(const CurrentBalanceEvent& e) {
    Analytics().CurrentBalance(Amounts(e.balance));
}

void Report(const RewardCollectedEvent& e) {
    engine::AnalyticsParameters parameters{{"source", e.Source}, {"level", e.Level}};
    // Each resource becomes a parameter of its own after the two fixed ones, so the set of keys
    // varies with the reward. A reward of 50 "gold" is sent as source, level and gold = 50.
    parameters.insert(parameters.end(), e.Resources.begin(), e.Resources.end());
    Custom("rewards_collected", parameters);
}

void Report(const InAppPurchaseEvent& e) {
    // Real money has its own service call, apart from the virtual currency calls below.
    Analytics().RealCurrencyPayment(e.TransactionId, e.Price, e.ProductId, e.Currency);
}

void Report(const InAppVirtualPurchaseEvent& e) {
    // The service takes the price before the currency, the reverse of the event's constructor.
    Analytics().VirtualCurrencyPayment(e.PurchaseId, e.PurchaseType, e.PurchaseAmount, e.PurchasePrice,
                                       e.PurchaseCurrency);
}

void Report(const InAppVirtualPurchaseCombinedEvent& e) {
    // Uses the overload that takes a set of amounts in place of one price and one currency, so a
    // purchase paid with several resources stays one record.
    Analytics().VirtualCurrencyPayment(e.PurchaseId, e.PurchaseType, e.PurchaseAmount, Amounts(e.Resources));
}

void Report(const OfferShowEvent& e) {
    Custom("offer_show", {{"offer_id", e.OfferId},
                          {"place", e.Place},
                          {"type", e.Type},
                          {"times_shown", e.TimesShow},
                          {"result", e.Result}});
}

void Report(const OpenGemBundleEvent& e) {
    // "stage_number" is the last completed stage here, as it is in the gear and rune events, not
    // the stage being played.
    Custom("open_gem_bundle_offer", {{"purchase_option", e.PurchaseOption},
                                     {"offer_type", e.OfferType},
                                     {"stage_number", e.LastCompletedStageNumber}});
}

// Advertising

void Report(const AdImpressionEvent& e) {
    Analytics().AdImpression(e.Network, e.Revenue, e.Placement, e.Unit);
}

void Report(const FailedShowAdEvent& e) {
    Custom("ad_show_failed", {{"placement", e.Placement}, {"ad_type", e.AdType}, {"message", e.Message}});
}

void Report(const SkipitsUseEvent& e) {
    // Both counts are sent as they stand; the difference is not worked out here.
    Custom("skipits_used",
           {{"placement", e.Placement}, {"balance_before", e.BeforeCount}, {"balance_after", e.AfterCount}});
}

// The hero

void Report(const CardUpgradeEvent& e) {
    Custom("card_upgrade", {{"card_id", e.CardId},
                            {"rarity", e.Rarity},
                            {"new_level_number", e.NewLevel},
                            {"uni_shards_used", e.UniShardsUsed},
                            {"result", e.Result}});
}

void Report(const GearUpgradeEvent& e) {
    // The gear type is sent as text, so reordering the enum leaves the reports alone but renaming
    // an enumerator does not.
    Custom("gear_upgrade_event", {{"gear_type", EnumName(e.GearType)},
                                  {"gear_level", e.Level},
                                  {"gear_atk", e.Atk},
                                  {"gear_slots_count", e.SlotsCount},
                                  {"stage_number", e.LastCompletedStageNumber}});
}

void Report(const GemInsertEvent& e) {
    // Where there is no gem, the ids hold the event's "empty" marker, set in its constructor, so
    // neither parameter is ever blank.
    Custom("gem_insert", {{"gem_id", e.GemId}, {"gem_id_previous", e.PreviousGemId}, {"is_swap", e.IsSwap}});
}

void Report(const RuneIncomeEvent& e) {
    Custom("rune_income", {{"rune_id", e.RuneId},
                           {"gear_type", EnumName(e.GearType)},
                           {"rare_type", EnumName(e.RareType)},
                           {"count", e.Count},
                           {"stage_number", e.LastCompletedStageNumber},
                           {"source", e.Source}});
}

void Report(const TowerMetaProgressionUpgradeEvent& e) {
    Custom("tower_meta_upgrade",
           {{"param_type", e.ParamType}, {"new_level_number", e.NewLevel}, {"result", e.Result}});
}

// Progress

void Report(const LevelUpEvent& e) {
    // The new level and its resources go in one call, with no separate accrual reported from here.
    Analytics().LevelUp(e.NewLevel, Amounts(e.Resources));
}

void Report(const TutorialEvent& e) {
    // Step is passed on unchanged, including the special values 0, -1 and -2 that TutorialEvent
    // names.
    Analytics().TutorialStep(e.Step);
}

void Report(const ScenarioStepEvent& e) {
    Custom("scenario_step", {{"scenario_id", e.ScenarioId}, {"action_id", e.ActionId}, {"status", e.Status}});
}

void Report(const TaskProgressEvent& e) {
    Custom("task_progress", {{"task_id", e.TaskId},
                             {"task_state", e.TaskState},
                             {"task_section", e.SectionType},
                             {"player_level", e.PlayerLevel}});
}

void Report(const TaskChestCollectedEvent& e) {
    Custom("task_chest_collected", {{"task_chest_order", e.Order},
                                    {"task_chest_section", e.ChestSection},
                                    {"player_level", e.PlayerLevel}});
}

// Navigation

void Report(const NavigationEvent& e) {
    // Source and destination are free text from the event, unlike the scene and window events
    // below, whose values are enumerator names.
    Custom("screen_navigation", {{"source", e.From}, {"destination", e.To}});
}

void Report(const SceneEvent& e) {
    Custom("scene_event", {{"scene", EnumName(e.SceneType)}, {"state", EnumName(e.SceneEventType)}});
}

void Report(const WindowEvent& e) {
    Custom("window_event", {{"window", EnumName(e.WindowType)}, {"state", EnumName(e.WindowEventType)}});
}

void Report(const ApplicationFocusEvent& e) {
    Custom("app_focus_event", {{"has_focus", e.HasFocus}});
}

void Report(const ApplicationQuitEvent&) {
    // Calls the service directly, because Custom always passes parameters and this event has none.
    Analytics().CustomEvent("app_quit_event");
}

/// Reports the event if it is of one of these kinds, and tells whether it was.
template <class... Kinds>
bool ReportAnyOf(const IGameEvent& event) {
    // typeid on the reference gives the runtime type, which must match a listed kind exactly; that
    // match is what makes the static_cast valid. Report returns void, so the comma supplies the
    // true that stops the fold at the first match. If no kind matches, the result is false and
    // nothing is reported.
    return (... || (typeid(event) == typeid(Kinds) && (Report(static_cast<const Kinds&>(event)), true)));
}

bool ReportUrgent(const IGameEvent& event) {
    // Kinds listed here make Process ask for the buffer to be sent at once. Moving a kind between
    // the two lists changes when it is sent, not what is sent.
    return ReportAnyOf<TutorialEvent, InAppPurchaseEvent, InAppVirtualPurchaseEvent,
                       InAppVirtualPurchaseCombinedEvent, ScenarioStepEvent, CardUpgradeEvent,
                       CurrencyAccrualEvent, CoreStartEvent, CoreFinishEvent,
                       TowerMetaProgressionUpgradeEvent, OfferShowEvent>(event);
}

void ReportBuffered(const IGameEvent& event) {
    // The result is dropped, so a kind in neither list ends here without an error. A kind put in
    // both would count as urgent, since that list is tried first.
    ReportAnyOf<LevelUpEvent, StartProgressionEvent, FinishProgressionEvent, SpellCastEvent,
                RewardCollectedEvent, NavigationEvent, CurrentBalanceEvent, TaskProgressEvent,
                TaskChestCollectedEvent, BonusEvent, RestartDeathMatchEvent, SecondChanceEvent,
                ReRollBonusEvent, AdImpressionEvent, GemInsertEvent, WindowEvent, SceneEvent,
                ApplicationFocusEvent, ApplicationQuitEvent, GearUpgradeEvent, SkipitsUseEvent,
                RuneIncomeEvent, OpenGemBundleEvent, FailedShowAdEvent>(event);
}

}  // namespace

void AnalyticsEventProcessor::Process(const IGameEvent& gameEvent) {
    // Logged before the kind is looked up, so even an event that is not reported leaves a debug
    // line.
    Logger::LogDebug("AnalyticsEventProcessor", " " + engine::ShortTypeName(typeid(gameEvent)));
    if (ReportUrgent(gameEvent)) {
        // Must follow the report, so that the urgent event is handed over before the service is
        // told to send. A NavigationEvent followed by an InAppPurchaseEvent leads to one such
        // request, made after both are reported.
        Analytics().SendBufferedEvents();
    } else {
        ReportBuffered(gameEvent);
    }
}

}  // namespace common
