/*
 * Runs the gear window, where the gem list, stats and tabs follow `_currentGear` and at most one
 * gem is held in `_selectedGem`. Selecting a gem moves to the tab of its gear; a tap on a slot
 * then starts a routine that adds or swaps the gem in the player's gear, waits for that and
 * refreshes the views. Adding, swapping and removing share `_gemRoutine`. The player's gear is
 * fetched from the meta game's context on each use, so that context must exist before the window
 * opens.
 */
#include "Game/Hero/GearManager/GearManagerView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Container.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Common/LoggerSystem/Events/HeroEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/GearManager/GearTabsController.h"
#include "Game/Hero/GearManager/GemStatsView.h"
#include "Game/Hero/GearManager/TabsController.h"
#include "Game/Hero/GearStats/GearStatsView.h"
#include "Game/Hero/GearSystem/Gear.h"
#include "Game/Hero/GearSystem/PlayerGear.h"

namespace hero {

ENGINE_REGISTER(GearManagerView, &GearManagerView::CloseView)

namespace {

PlayerGear& Worn() {
    return *boot::MetaGameContext::Instance()->PlayerGear();
}

}  // namespace

void GearManagerView::Open(const Gem& gem) {
    OpenOn(gem.ForGear());
    Select(gem);
}

void GearManagerView::Open(boot::GearType tab) {
    OpenOn(tab);
    gearTabsController->ShowGearView();
}

void GearManagerView::CloseView() {
    TryUnselectCurrentGem();
    gearTabsController->ResetViewState();
    gemStatsView->EnableTaps(false);
    container->Hide();
    OnClose.Raise();
}

void GearManagerView::Refresh() {
    gemStatsView->Refresh(CurrentGear());
    gearStatsView->Setup(CurrentGear());
    tabsController->Refresh();
}

void GearManagerView::SetGear(boot::GearType type) {
    _currentGear = type;
    // A selected gem belongs to one gear type, so it does not outlive a change of gear.
    TryUnselectCurrentGem();
    Refresh();
}

void GearManagerView::TryUnselectCurrentGem() {
    // The field is emptied before the view is told, so a nested call finds nothing left to
    // unselect.
    if (const std::optional<Gem> gem = std::exchange(_selectedGem, std::nullopt)) {
        gemStatsView->Unselect(*gem);
    }
}

void GearManagerView::TryInsert(int slotIndex) {
    // Without a selected gem, or with one that does not fit this slot, a tap does nothing.
    if (!_selectedGem || !Worn().CanPlaceGem(*_selectedGem, _currentGear, slotIndex)) {
        return;
    }
    const bool isEmpty = Worn().IsEmptySlot(_currentGear, slotIndex);
    _gemRoutine.StartCoroutine(
        *this, isEmpty ? AddGemRoutine(*_selectedGem, slotIndex) : SwapGemRoutine(*_selectedGem, slotIndex));
}

void GearManagerView::Select(Gem gem) {
    // Choosing the selected gem again closes the whole window.
    if (_selectedGem && _selectedGem->ID() == gem.ID()) {
        CloseView();
        return;
    }
    TryUnselectCurrentGem();
    if (gem.ForGear() != _currentGear) {
        // The tab changes before the gem is stored, because `SetGear` drops the selection.
        tabsController->SelectTab(gem.ForGear());
    }
    _selectedGem = gem;
    gemStatsView->SelectGem(gem);
}

void GearManagerView::Remove(Gem gem, int slotIndex) {
    _gemRoutine.StartCoroutine(*this, RemoveGemRoutine(std::move(gem), slotIndex));
}

void GearManagerView::WhenEnabled() {
    gearStatsView->GearUpgradedAction.SubscribeWhileEnabled(this, &GearManagerView::Refresh);
    container->showFinished.SubscribeWhileEnabled(this, &GearManagerView::OnShown);
    // Also turns taps off when the container is hidden by something other than `CloseView`.
    container->hideStarted.SubscribeWhileEnabled(this, [this] { gemStatsView->EnableTaps(false); });
    gemStatsView->Initialize(this);
}

void GearManagerView::OpenOn(boot::GearType tab) {
    OnOpen.Raise();
    container->Show();
    tabsController->Initialize(Worn().GetPlayerGears());
    tabsController->SelectTab(tab);
}

void GearManagerView::OnShown() {
    // `Open` only selects the gem; the focus waits until the container has finished showing.
    FocusOnSelectedGem();
    gemStatsView->EnableTaps(true);
}

void GearManagerView::FocusOnSelectedGem() {
    if (_selectedGem) {
        gemStatsView->FocusOnGem(*_selectedGem);
    }
}

const Gear& GearManagerView::CurrentGear() const {
    return engine::Require(Worn().TryGetGear(_currentGear), "gear");
}

engine::Routine GearManagerView::AddGemRoutine(Gem gem, int slotIndex) {
    LogGemInsert(gem.ID(), {}, false);
    // The routine owns its copy of the gem, so clearing `_selectedGem` here does not affect the
    // insertion.
    TryUnselectCurrentGem();
    co_await Worn().AddGem(gem, slotIndex);
    Refresh();
}

engine::Routine GearManagerView::SwapGemRoutine(Gem gem, int slotIndex) {
    TryUnselectCurrentGem();
    // Read before the swap replaces it. `value` would throw on an empty slot, but `TryInsert`
    // sends those to `AddGemRoutine`.
    const Gem previous = CurrentGear().GemAt(slotIndex).value();
    LogGemInsert(gem.ID(), previous.ID(), true);
    co_await Worn().SwapGem(gem, slotIndex);
    Refresh();
    co_await engine::NextFrame{};
    // Another gem may have been selected during the waits. Clearing it first also keeps `Select`
    // from taking `previous` for a second choice of the same gem and closing the window.
    TryUnselectCurrentGem();
    Select(previous);
    FocusOnSelectedGem();
}

engine::Routine GearManagerView::RemoveGemRoutine(Gem gem, int slotIndex) {
    if (Worn().CanRemoveGem(_currentGear, slotIndex)) {
        co_await Worn().RemoveGem(gem, slotIndex);
        Refresh();
    }
}

void GearManagerView::LogGemInsert(const std::string& gemId, const std::string& previousGemId, bool isSwap) {
    // Guarded so that a failure to log does not stop the insertion.
    engine::Guarded([&] { common::Logger::Send(common::GemInsertEvent(gemId, previousGemId, isSwap)); });
}

}  // namespace hero
