#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Common/Tools/ProtectedCoroutineLauncher.h"
#include "Game/Hero/GearManager/IGemManager.h"

namespace ui {
class Container;
}

namespace hero {

struct Gear;
class GearStatsView;
class GearTabsController;
class GemStatsView;
class TabsController;

/// The window in which the player upgrades one piece of gear at a time and sockets its gems.
class GearManagerView final : public engine::Component, public IGemManager {
public:
    /// On the gem's piece, with the gem selected.
    void Open(const Gem& gem);
    /// On the piece's upgrade view.
    void Open(boot::GearType tab);
    /// Raises `OnClose` even when the window is closed already.
    void CloseView();
    void Refresh();
    /// Drops the selection, and leaves the tabs as they look.
    void SetGear(boot::GearType type);
    void TryUnselectCurrentGem();

    void TryInsert(int slotIndex) override;
    /// Turns to the gem's piece. Selecting the selected gem closes the window.
    void Select(Gem gem) override;
    std::optional<Gem> TryGetSelectedGem() const override { return _selectedGem; }
    boot::GearType GetCurrentGear() const override { return _currentGear; }
    void Remove(Gem gem, int slotIndex) override;

    engine::Event<> OnOpen;
    engine::Event<> OnClose;

private:
    void WhenEnabled() override;
    void OpenOn(boot::GearType tab);
    void OnShown();
    void FocusOnSelectedGem();
    const Gear& CurrentGear() const;
    engine::Routine AddGemRoutine(Gem gem, int slotIndex);
    engine::Routine SwapGemRoutine(Gem gem, int slotIndex);
    engine::Routine RemoveGemRoutine(Gem gem, int slotIndex);
    static void LogGemInsert(const std::string& gemId, const std::string& previousGemId, bool isSwap);

    engine::Ref<TabsController> tabsController;
    engine::Ref<GemStatsView> gemStatsView;
    engine::Ref<GearStatsView> gearStatsView;
    engine::Ref<GearTabsController> gearTabsController;
    engine::Ref<ui::Container> container;
    boot::GearType _currentGear{};
    std::optional<Gem> _selectedGem;
    common::ProtectedCoroutineLauncher _gemRoutine;

    ENGINE_FIELDS(GearManagerView, tabsController, gemStatsView, gearStatsView, gearTabsController, container)
};

}  // namespace hero
