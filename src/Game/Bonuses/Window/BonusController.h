#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Bonuses/Configs/BonusLauncherConfig.h"
#include "Game/Bonuses/Kinds/Bonus.h"
#include "Game/Bonuses/Window/BonusTypePrefabPair.h"
#include "Game/Store/Advertising/RewardedAdFlow.h"

namespace flow {
class RectAnchorsSwitcher;
}

namespace store {
class AdPlacementsConfig;
}

namespace ui {
class Button;
class Container;
}  // namespace ui

namespace bonuses {

class BalanceController;
class BonusButtonView;
class BonusesSettingsConfig;
class BonusProvider;
class GemResetButtonView;

/// Runs the bonus window: it deals the cards, sells rerolls and the extra card, applies the pick and closes.
/// A window that fails, or has nothing to offer, hides at once. None opens once the match is over, or while
/// the window's object is put away.
class BonusController final : public engine::Component {
public:
    /// Waits for its turn, at least a frame, and then holds the battle for one window with this roll.
    /// `onTurn` is asked just before the window would open, and can call it off; the match's end, or a window
    /// that has been put away, calls it off without asking.
    engine::Routine ShowPaused(BonusRollConfig roll, engine::Ref<BonusesSettingsConfig> config,
                               std::function<bool()> onTurn = {});
    /// Lets game time run again, unless a window is showing.
    void ResumeBattle() const;

    // These three leave game time alone.
    void ShowDefaultBonusesView(engine::Ref<BonusesSettingsConfig> config);
    void ShowCustomBonusesView(engine::Ref<BonusesSettingsConfig> config, const BonusConfigList& bonusList,
                               bool hideGemsReroll);
    void ShowBonusesView(engine::Ref<BonusesSettingsConfig> config);
    void HideBonusesView();
    bool IsBonusViewShowing() const { return _isBonusViewShowing; }
    /// In display order.
    const std::vector<engine::Ref<BonusButtonView>>& BonusViews() const { return _bonusViews; }

    void ResetBonusesForGems();
    void ResetBonusesForAd();
    void OnBonusTap(engine::Ref<BonusButtonView> view);
    void ShowFailedWindow(const std::string& title, const std::string& message) const;

    /// The window has finished its entrance.
    engine::Event<> OnVisible;

private:
    using AdHandler = void (BonusController::*)(bool success);

    void WhenCreated() override;
    /// Put away, it shows nothing, so that no request waits on it.
    void WhenDisabled() override { _isBonusViewShowing = false; }

    /// Runs a step of the window; a failure is logged and hides it.
    void HideOnFailure(const std::function<void()>& step);
    bool CanOpen() const;
    bool TakesInput() const;
    void SetInteractable(bool interactable);
    engine::Routine EnableAfterDelay();

    void ResetBonuses();
    void InstantiateBonusViews(const BonusList& bonuses, bool customBonuses);
    void ShowRerolls(bool forGems, bool forAd);
    void ClearBonusViews();
    engine::Routine ApplyBonus(BonusPtr bonus);

    int GemPrice() const;
    void UpdateGemPrice();
    engine::Routine RerollForGems();

    void StartWatchAd(const std::string& placement, AdHandler onAdComplete);
    void RewardedShowResult(bool started);
    void OnAdvertisingComplete(bool success, const std::string& message);
    void EndAd(bool success);
    void OnRerollAdComplete(bool success);
    void OnAdComplete(bool success);

    engine::Ref<BonusProvider> bonusProvider;
    engine::Ref<engine::SceneObject> bonusContent;
    engine::Ref<ui::Button> gemsResetButton;
    engine::Ref<ui::Button> adResetButton;
    engine::Ref<ui::Container> uiContainer;
    engine::Ref<GemResetButtonView> gemReset;
    engine::Ref<BalanceController> balanceController;
    std::string popup;
    float delayInteractionsSeconds = 1;  // real time after each deal, so that a stray tap picks nothing
    engine::Ref<store::AdPlacementsConfig> adPlacementsConfig;
    engine::Ref<flow::RectAnchorsSwitcher> adRollRectSwitcher;  // first with the ad reroll, second without
    engine::Template<BonusButtonView> defaultBonusView;
    std::vector<BonusTypePrefabPair> bonusTypePrefabPairs;

    std::vector<engine::Ref<BonusButtonView>> _bonusViews;
    BonusList _customBonusList;
    engine::Ref<BonusesSettingsConfig> _bonusesSettingsConfig;
    AdHandler _onAdCompleteAction = nullptr;
    engine::RoutineHandle _delayRoutine;
    engine::RoutineHandle _rerollRoutine;
    int _gemsReRollsCount = 0;  // in this match
    int _windowsCount = 0;
    bool _forceCustomBonuses = false;
    bool _hideGemsReroll = false;
    bool _isBonusViewShowing = false;
    bool _isPicked = false;
    store::RewardedAdFlow _adFlow;

    ENGINE_FIELDS(BonusController, bonusProvider, bonusContent, gemsResetButton, adResetButton, uiContainer,
                  gemReset, balanceController, popup, delayInteractionsSeconds, adPlacementsConfig,
                  adRollRectSwitcher, defaultBonusView, bonusTypePrefabPairs)
};

}  // namespace bonuses
