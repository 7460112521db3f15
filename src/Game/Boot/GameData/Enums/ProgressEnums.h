// Unlocks, stages, scenarios and the player's standing. Names and numbers are part of the save format.
#pragma once

#include "Engine/Core/Enum.h"

namespace boot {

/// A feature or deck slot that the player can unlock.
enum class UnlockItemType {
    Undefined = 0,
    SpellBook = 1,
    Shop = 2,
    PvP = 3,
    Slot1 = 4,
    Slot2 = 5,
    Slot3 = 6,
    Slot4 = 7,
    Slot5 = 8,
    RankLadder = 9,
    PVE = 10,
    MetaTower = 11  // the tower upgrades; new kinds go last, as saves hold the numbers
};
ENGINE_ENUM(UnlockItemType, Undefined, SpellBook, Shop, PvP, Slot1, Slot2, Slot3, Slot4, Slot5, RankLadder,
            PVE, MetaTower)

/// The grade reached on a stage. Grade g opens the stage's chests 0 to g.
enum class StageProgress { Complete = 0, Good = 1, Excellent = 2 };
ENGINE_ENUM(StageProgress, Complete, Good, Excellent)

/// The state of one of a stage's chests.
enum class ChestViewState { Locked = 0, CanCollect = 1, Collected = 2 };
ENGINE_ENUM(ChestViewState, Locked, CanCollect, Collected)

/// A scripted scenario.
enum class ScenarioId {
    Undefined = 0,
    CoreTutorialScenario = 1,
    MainMetaScenario = 2,
    ShopMetaScenario = 3,
    SpellBookMetaScenario = 4
};
ENGINE_ENUM(ScenarioId, Undefined, CoreTutorialScenario, MainMetaScenario, ShopMetaScenario,
            SpellBookMetaScenario)

/// The player's answer to the consent question.
enum class PermissionStatus { NotDetermined = 0, Allowed = 1, Denied = 2 };
ENGINE_ENUM(PermissionStatus, NotDetermined, Allowed, Denied)

/// A page of the main screen.
enum class PageType {
    Undefined = 0,
    Shop = 1,
    SpellBook = 2,
    Main = 3,
    Progress = 4,
    Rating = 5,
    MetaTower = 6
};
ENGINE_ENUM(PageType, Undefined, Shop, SpellBook, Main, Progress, Rating, MetaTower)

}  // namespace boot
