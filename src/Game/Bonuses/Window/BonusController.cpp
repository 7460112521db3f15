/*
 * Takes the bonus window from its deal to the pick. `ShowPaused` holds game time around one
 * window, and `ShowBonusesView` deals through `ResetBonuses`, which rolls bonuses or reuses the
 * custom list and builds the cards. Taps, gem rerolls and ad rerolls pass `TakesInput` first, and
 * an ad's result comes back through `EndAd` to the handler stored when it was requested.
 * `_isBonusViewShowing` is what waiting routines watch, so a path that closes the window has to
 * clear it, or the battle stays held.
 */
#include "Game/Bonuses/Window/BonusController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Container.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"
#include "Game/Bonuses/Kinds/SpellBonus.h"
#include "Game/Bonuses/Roll/BalanceController.h"
#include "Game/Bonuses/Roll/BonusProvider.h"
#include "Game/Bonuses/Window/BonusButtonView.h"
#include "Game/Bonuses/Window/GemResetButtonView.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/GameState.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Common/Helpers/PopupHelper.h"
#include "Game/Common/LoggerSystem/Events/EconomyEvents.h"
#include "Game/Common/LoggerSystem/Events/StageEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Flow/Initializations/LevelStartup.h"
#include "Game/Flow/Windows/RectAnchorsSwitcher.h"
#include "Game/Store/Advertising/AdPlacementsConfig.h"

namespace bonuses {

namespace {

using common::Logger;

boot::GameState& MatchState() {
    return boot::CoreGameContext::Instance()->GameState();
}

std::string StageId() {
    return battlefield::MatchDataProvider::CurrentMatch().StageConfig->stageId;
}

/// A window over the result would hold its screen, and a pick would change a match that has been stored.
bool IsMatchOver() {
    // With no startup object, the match counts as still running.
    const engine::Ref<flow::LevelStartup> startup = boot::CoreGameContext::Instance()->LevelStartup();
    return startup && startup->IsGameOver();
}

int WaveNumber() {
    return boot::CoreGameContext::Instance()->WaveLauncher()->CurrentWaveNumber();
}

int GemBalance() {
    return boot::GameDataService::Instance().PlayerResources().GetCurrencyBalance(boot::CurrencyType::Hard);
}

void SendBonusEvent(const Bonus& bonus) {
    // Guarded, because an error in reporting would otherwise reach `HideOnFailure` in `OnBonusTap`
    // and close the window.
    engine::Guarded([&] {
        // Only a `SpellBonus` is reported with its spell; any other kind goes out as "common".
        const auto* upgrade = dynamic_cast<const SpellBonus*>(&bonus);
        Logger::Send(common::BonusEvent(StageId(), WaveNumber(), bonus.Id,
                                        upgrade ? engine::EnumName(upgrade->GetSpellId()) : "common"));
    });
}

void SendRerollEvent(const std::string& costType) {
    engine::Guarded([&] { Logger::Send(common::ReRollBonusEvent(StageId(), WaveNumber(), costType)); });
}

}  // namespace

ENGINE_REGISTER(BonusController, &BonusController::ResetBonusesForGems, &BonusController::ResetBonusesForAd)

engine::Routine BonusController::ShowPaused(BonusRollConfig roll, engine::Ref<BonusesSettingsConfig> config,
                                            std::function<bool()> onTurn) {
    // Requests queue up here while a window shows. Several may wake together, so the state is
    // checked again below.
    co_await engine::While([this] { return _isBonusViewShowing; });
    if (!CanOpen() || (onTurn && !onTurn())) {
        co_return;
    }
    // Paused only once nothing can call the window off, so the early return above has nothing to
    // undo. If the deal fails or is empty, the flag is false again by the wait below, and the
    // battle resumes.
    MatchState().TimeScaleStateHolder.Pause();
    if (roll.needCustomRoll) {
        ShowCustomBonusesView(config, roll.customBonuses, roll.hideGemsReroll);
    } else {
        ShowDefaultBonusesView(config);
    }
    // The next request may open its window before this routine's turn comes, so count the windows.
    co_await engine::While(
        [this, window = _windowsCount] { return _isBonusViewShowing && _windowsCount == window; });
    // Suppose window 1 closes and another request opens window 2 first: the count moves from 1 to
    // 2 and ends this wait, but the flag is true again, so this call leaves the battle held for
    // window 2.
    ResumeBattle();
}

void BonusController::ResumeBattle() const {
    if (!_isBonusViewShowing) {
        MatchState().TimeScaleStateHolder.Resume();
    }
}

void BonusController::ShowDefaultBonusesView(engine::Ref<BonusesSettingsConfig> config) {
    _forceCustomBonuses = false;
    ShowBonusesView(config);
}

void BonusController::ShowCustomBonusesView(engine::Ref<BonusesSettingsConfig> config,
                                            const BonusConfigList& bonusList, bool hideGemsReroll) {
    _customBonusList = bonusProvider->CreateBonuses(bonusList);
    _hideGemsReroll = hideGemsReroll;
    _forceCustomBonuses = true;
    ShowBonusesView(config);
}

void BonusController::ShowBonusesView(engine::Ref<BonusesSettingsConfig> config) {
    if (!CanOpen()) {
        return;
    }
    HideOnFailure([&] {
        // Has to be set first: the price, the reroll buttons and the deal all read it.
        _bonusesSettingsConfig = config;
        UpdateGemPrice();
        // This lasts only for a custom deal. A rolled one sets both buttons again by the number of
        // its cards.
        ShowRerolls(!_hideGemsReroll, true);
        // Set before the deal, because an empty deal hides the window by clearing this flag.
        // Setting it afterwards would show a window without cards.
        _isBonusViewShowing = true;
        _isPicked = false;
        ++_windowsCount;
        ResetBonuses();
        if (_isBonusViewShowing) {
            uiContainer->Show();
            // A delay left from an earlier window would otherwise make these cards tappable too
            // soon.
            _delayRoutine.Stop();
            _delayRoutine = Start(EnableAfterDelay());
        }
    });
}

void BonusController::HideBonusesView() {
    uiContainer->Hide();
    ClearBonusViews();
    _isBonusViewShowing = false;
    _forceCustomBonuses = false;
}

void BonusController::ResetBonusesForGems() {
    if (TakesInput()) {
        _rerollRoutine = Start(RerollForGems());
    }
}

void BonusController::ResetBonusesForAd() {
    if (TakesInput()) {
        StartWatchAd(adPlacementsConfig->reRollBonus, &BonusController::OnRerollAdComplete);
    }
}

void BonusController::OnBonusTap(engine::Ref<BonusButtonView> view) {
    if (!TakesInput()) {
        return;
    }
    HideOnFailure([&] {
        // A tap on the locked extra card is no pick: it requests an ad, and the window stays open
        // with `_isPicked` still false.
        if (view->IsAdditionalSlot() && !view->IsUnlocked()) {
            StartWatchAd(adPlacementsConfig->extraSlot, &BonusController::OnAdComplete);
            return;
        }
        // A copy of the pointer, not a reference into the card: hiding the window destroys the
        // cards, and the event below still needs the bonus.
        const BonusPtr bonus = view->Bonus();
        Start(ApplyBonus(bonus));
        SendBonusEvent(*bonus);
    });
}

void BonusController::ShowFailedWindow(const std::string& title, const std::string& message) const {
    common::PopupHelper::ShowPopup(popup, title, message);
}

void BonusController::WhenCreated() {
    bonusContent->DestroyChildren();
    uiContainer->showFinished.Subscribe(this, [this] { OnVisible.Raise(); });
}

void BonusController::HideOnFailure(const std::function<void()>& step) {
    if (!engine::Guarded(step)) {
        HideBonusesView();
    }
}

bool BonusController::CanOpen() const {
    // A window put away after a failure could be neither seen nor closed, and would hold the battle for good.
    return Owner().IsActive() && !IsMatchOver();
}

bool BonusController::TakesInput() const {
    // A running ad is not checked here: `StartWatchAd` asks `CanRequest` itself, and `EndAd` drops
    // a result that comes after a pick.
    return _isBonusViewShowing && !_isPicked && !_rerollRoutine.IsRunning();
}

void BonusController::SetInteractable(bool interactable) {
    gemsResetButton->SetInteractable(interactable);
    adResetButton->SetInteractable(interactable);
    for (const engine::Ref<BonusButtonView>& view : _bonusViews) {
        view->SetInteractable(interactable);
    }
}

engine::Routine BonusController::EnableAfterDelay() {
    SetInteractable(false);
    co_await engine::RealSeconds(delayInteractionsSeconds);
    SetInteractable(true);
}

void BonusController::ResetBonuses() {
    // The custom flag lasts until the window hides, so a reroll within a custom window deals the
    // same list again.
    const BonusList bonuses =
        _forceCustomBonuses ? _customBonusList : bonusProvider->RollBonuses(*_bonusesSettingsConfig);
    if (bonuses.empty()) {
        HideBonusesView();
    } else {
        InstantiateBonusViews(bonuses, _forceCustomBonuses);
    }
}

void BonusController::InstantiateBonusViews(const BonusList& bonuses, bool customBonuses) {
    ClearBonusViews();
    // With a `rollBonusesCount` of 4, four bonuses make a full deal, whose last card becomes the
    // extra slot. Three do not: they have no extra slot, and a rolled deal then offers no rerolls
    // either.
    const bool isFull = engine::Count(bonuses) >= _bonusesSettingsConfig->rollBonusesCount;
    if (!customBonuses) {
        ShowRerolls(isFull, isFull);
    }
    for (const BonusPtr& bonus : bonuses) {
        // The count is taken before the card is added, so the first card gets index 0.
        const auto anchor = tutorial::UIAnchorTypeExtensions::GetDeathMatch_SelectBonusButtonForIndex(
            engine::Count(_bonusViews));
        const engine::Ref<BonusButtonView> view =
            FindCardTemplate(bonusTypePrefabPairs, engine::Require(bonus, "bonus").BonusType,
                             defaultBonusView)
                .Instantiate(bonusContent);
        // Stored before it is initialized, so that `ClearBonusViews` also destroys a card whose
        // setup failed.
        _bonusViews.push_back(view);
        view->Initialize(bonus, bonusProvider->GetUnlockingBonuses(bonus->Id), anchor);
        view->OnBonusTap.Subscribe(this, &BonusController::OnBonusTap);
    }
    if (isFull) {
        // `back()` needs at least one card, which holds because `ResetBonuses` never passes an
        // empty list.
        _bonusViews.back()->SetAsAdditionalSlot(
            MatchState().BonusesData.IsAdditionalBonusSlotUnlocked ||
            _bonusesSettingsConfig->bonusViewSettings.forceUnlock4BonusSlot);
    }
}

void BonusController::ShowRerolls(bool forGems, bool forAd) {
    // The setting overrides the caller, and the switcher follows the result, so the layout matches
    // the buttons on show.
    const bool showsAd = forAd && !_bonusesSettingsConfig->bonusViewSettings.forceHideAdReroll;
    gemsResetButton->Owner().SetActive(forGems);
    adResetButton->Owner().SetActive(showsAd);
    showsAd ? adRollRectSwitcher->SetFirst() : adRollRectSwitcher->SetSecond();
}

void BonusController::ClearBonusViews() {
    for (const engine::Ref<BonusButtonView>& view : std::exchange(_bonusViews, {})) {
        if (view) {
            view->Owner().Destroy();
        }
    }
    // An ad that ends after its cards are gone finds no handler, and `EndAd` ignores it.
    _onAdCompleteAction = nullptr;
}

engine::Routine BonusController::ApplyBonus(BonusPtr bonus) {
    // Set before the first wait, so that further taps, rerolls and ad results are refused while
    // the bonus is being applied.
    _isPicked = true;
    try {
        co_await bonus->Apply();
        // Reached only if `Apply` succeeded. A failed bonus is logged and not recorded, but the
        // window closes all the same.
        bonusProvider->AddAppliedBonus(bonus);
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }
    HideBonusesView();
}

int BonusController::GemPrice() const {
    const BonusViewSettings& settings = _bonusesSettingsConfig->bonusViewSettings;
    // With the free first reroll on and a price of 50, the first reroll costs 0 and each later one
    // 50. With it off, the first costs 50 too.
    return _gemsReRollsCount == 0 && settings.firstChangeBonusesGemPriceFree ? 0
                                                                             : settings.changeBonusesGemPrice;
}

void BonusController::UpdateGemPrice() {
    gemReset->SetGemsPrice(GemPrice(), GemBalance() >= GemPrice());
}

engine::Routine BonusController::RerollForGems() {
    // Read once, so that the check, the charge and the purchase event agree on the amount.
    const int price = GemPrice();
    if (GemBalance() < price) {
        gemReset->PlayNotEnoughAnimation();
        co_return;
    }
    // The buttons stay off through the payment, until `EnableAfterDelay` turns them on again after
    // the new deal.
    SetInteractable(false);
    SendRerollEvent("gems");
    // A free reroll spends nothing and sends no purchase event, though it still counts below.
    if (price > 0) {
        boot::PlayerResourcesModel& resources = boot::GameDataService::Instance().PlayerResources();
        resources.SpendCurrency(boot::CurrencyType::Hard, price);
        Logger::Send(common::InAppVirtualPurchaseEvent("reset_bonuses", "ResetBonuses", 1, "Hard", price));
        co_await resources.ApplyChanges();
    }
    HideOnFailure([this] {
        ResetBonuses();
        ++_gemsReRollsCount;
        // Must follow the increment: `GemPrice` depends on the count, and the button would go on
        // showing the free price after the first reroll.
        UpdateGemPrice();
        _delayRoutine = Start(EnableAfterDelay());
    });
}

void BonusController::StartWatchAd(const std::string& placement, AdHandler onAdComplete) {
    if (!_adFlow.CanRequest()) {
        return;
    }
    // A pick that is still on its way would close the window, and let the battle run behind the ad.
    for (const engine::Ref<BonusButtonView>& view : _bonusViews) {
        view->CancelTap();
    }
    // Stored before the request, so that the handler is in place however early a callback arrives.
    _onAdCompleteAction = onAdComplete;
    _adFlow.StartWatchAd(*this,
                         {.placement = placement,
                          .popup = popup,
                          .failureMessage = "Failed to get bonus: ",
                          .onStarted = std::bind_front(&BonusController::RewardedShowResult, this),
                          .onComplete = std::bind_front(&BonusController::OnAdvertisingComplete, this)});
}

void BonusController::RewardedShowResult(bool started) {
    // A started ad reports its end through `OnAdvertisingComplete`; only one that didn't start is
    // finished here.
    if (!started) {
        EndAd(false);
    }
}

void BonusController::OnAdvertisingComplete(bool success, const std::string& /*message*/) {
    EndAd(success);
}

void BonusController::EndAd(bool success) {
    // Taken out before it runs, so one request gets one answer at most. If both callbacks report
    // the same failure, the second finds null. It also lets a handler deal new cards, which clears
    // the field.
    const AdHandler handler = std::exchange(_onAdCompleteAction, nullptr);
    if (handler && !_isPicked) {
        HideOnFailure([&] { (this->*handler)(success); });
    }
}

void BonusController::OnRerollAdComplete(bool success) {
    if (success) {
        ResetBonuses();
        balanceController->AdView();
        _delayRoutine = Start(EnableAfterDelay());
    }
    SendRerollEvent("ad");
}

void BonusController::OnAdComplete(bool success) {
    if (!success) {
        return;
    }
    // Found by its mark and not by position, since only a full deal has an extra card.
    if (const auto* extra =
            engine::FindIf(_bonusViews, [](const auto& view) { return view->IsAdditionalSlot(); })) {
        (*extra)->SetAsAdditionalSlot(true);
    } else {
        Logger::LogError(
            this,
            engine::Format(
                "Additional Slot bonus button view is not exists. Total bonuses: {0}. Stage: {1}. Wave: {2}",
                engine::Count(_bonusViews), StageId(), WaveNumber()));
        HideBonusesView();
    }
    // Runs whether or not a card was found, because the ad has been watched. Later deals consult
    // the same match data for the extra slot.
    MatchState().BonusesData.UnlockAdditionalBonusSlot();
    balanceController->AdView();
}

}  // namespace bonuses
