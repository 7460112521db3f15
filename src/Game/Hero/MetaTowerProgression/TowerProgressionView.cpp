/*
 * Builds one row for each upgrade type and keeps the rows in step with levels and gold.
 * `Initialize` waits for the player data, makes the rows and fills them; from then on a change of
 * currency or a finished purchase runs `UpdateValues`, which fills every row again and then raises
 * `RefreshAction`. A tap travels from the row through its callback to `OnBuyClick`, and `Buy`
 * leaves the sale itself to the service.
 */
#include "Game/Hero/MetaTowerProgression/TowerProgressionView.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionParameterView.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionService.h"

namespace hero {

ENGINE_REGISTER(TowerProgressionView)

void TowerProgressionView::UpdateValues() {
    // The currency event is subscribed to on creation, so it can fire before the rows exist.
    if (!_isInitialized) {
        return;
    }
    for (const engine::Ref<TowerProgressionParameterView>& view : _spawnedViews) {
        UpdateParam(viewData->GetViewData(view->ParamType()), *view);
    }
    // Raised after the last row is filled, so that a listener asking for `GetNotificationCount`
    // gets the new state.
    RefreshAction.Raise();
}

int TowerProgressionView::GetNotificationCount() const {
    return static_cast<int>(
        std::ranges::count_if(_spawnedViews, [](const auto& view) { return view->CanUpgrade(); }));
}

engine::Ref<TowerProgressionParameterView> TowerProgressionView::GetParamView(
    TowerProgressionParameterType paramType) const {
    // `FindIf` gives a pointer to the element, or null when no row has this type.
    const auto* view =
        engine::FindIf(_spawnedViews, [&](const auto& each) { return each->ParamType() == paramType; });
    return view ? *view : nullptr;
}

void TowerProgressionView::WhenCreated() {
    if (const boot::GameDataService& data = boot::GameDataService::Instance(); data.IsInitialized()) {
        data.PlayerResources().CurrencyAmountChanged.Subscribe(this, &TowerProgressionView::UpdateValues);
    }
}

engine::Routine TowerProgressionView::Initialize() {
    // Levels and gold may not be read before this, and the first fill below needs both.
    co_await engine::Until([this] { return towerProgressionService->IsLoaded(); });
    for (const TowerProgressionParameterType type : engine::EnumValues<TowerProgressionParameterType>()) {
        const engine::Ref<TowerProgressionParameterView> view = paramPrefab.Instantiate(paramsParent);
        view->Owner().SetName(engine::EnumName(type));
        view->Initialize(viewData->GetViewData(type), [screen = engine::Ref<TowerProgressionView>(this)](
                                                          const auto& param) { screen->OnBuyClick(param); });
        _spawnedViews.push_back(view);
    }
    // Set only when all rows are made. The direct call that follows is needed because earlier
    // updates returned without doing anything.
    _isInitialized = true;
    UpdateValues();
}

void TowerProgressionView::UpdateParam(const TowerProgressionParameter& param,
                                       TowerProgressionParameterView& view) const {
    const TowerProgressionData& ladders = towerProgressionData->Data();
    const int level = towerProgressionService->GetCurrentLevel(param.paramType);
    bool isOnLadder = false;
    const auto& current = ladders.GetFloatProgression(param.paramType, level, isOnLadder);
    // This call overwrites `isOnLadder`, so from here it tells whether a next level exists. With 5
    // rows, level 3 shows rows 3 and 4 with the price of row 4; level 4 has no next row and shows
    // its value alone.
    const auto& next =
        ladders.GetFloatProgression(param.paramType, engine::SaturatingAdd(level, 1), isOnLadder);
    const std::string currentText = engine::Format(param.valueFormat, current.GetFloatTextValue());
    if (isOnLadder) {
        view.UpdateValue(currentText, engine::Format(param.valueFormat, next.GetFloatTextValue()),
                         next.Price);
    } else {
        view.UpdateValue(currentText);
    }
}

// Takes the parameter by value: the routine lives on across the wait, when a reference from the
// caller might be gone.
engine::Routine TowerProgressionView::Buy(TowerProgressionParameter param) {
    const int level = towerProgressionService->GetCurrentLevel(param.paramType);
    co_await towerProgressionService->OnUpgradeParamButton(param);
    // The service returns no result, so a changed level is the sign that the purchase went
    // through.
    if (towerProgressionService->GetCurrentLevel(param.paramType) != level) {
        GetParamView(param.paramType)->ShowBuyParticles();
    }
    // Needed besides the currency event, because the service spends the gold before it raises the
    // level, and a refresh in between would show the old one.
    UpdateValues();
}

}  // namespace hero
