/*
 * Holds the data layout of the older scenario format: an asset with an id and a list of steps. A
 * step names its kind through one enum and carries separate lists of settings for the different
 * kinds, where the newer format has a configuration class for a kind. The structs have no
 * behaviour; each repeats its members in an ENGINE_FIELDS list, which has to be kept in line with
 * them.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Boot/Listeners/Listeners.h"
#include "Game/Tutorial/Scenario/Actions/ProgressActions.h"
#include "Game/Tutorial/Scenario/Anchors/AnchorTypes.h"

namespace tutorial {

// Zero is a real kind, MascotMessage, so a step whose kind was never set reads as a mascot
// message.
enum class ActionType {
    MascotMessage = 0,
    CardReward = 1,
    Mana = 2,
    FigureSelection = 3,
    CardHardPointer = 4,
    // The value 5 is skipped, so from here on a value is one more than the position: this kind is
    // at position 5, counting from zero, but its value is 6. Convert by value, not by place in the
    // list.
    SpellCastHardPointer = 6,
    Level = 7,
    UiElementHardPointer = 8,
    Delay = 9,
    Page = 10,
    Unlock = 11,
    MatchFinish = 12,
    ForceProgress = 13,
    ForceSpellResources = 14,
    Window = 15,
    ImageMascotMessage = 16
};
ENGINE_ENUM(ActionType, MascotMessage, CardReward, Mana, FigureSelection, CardHardPointer,
            SpellCastHardPointer, Level, UiElementHardPointer, Delay, Page, Unlock, MatchFinish,
            ForceProgress, ForceSpellResources, Window, ImageMascotMessage)

struct TeamMana {
    boot::FigureTeam team{};
    int manaCount = 0;
    bool setAsTotalMana = false;

    ENGINE_FIELDS(TeamMana, team, manaCount, setAsTotalMana)
};

struct UIHardPointerData {
    // Starts as UIAnchorType::Undefined, which names no element.
    UIAnchorType uiAnchor{};
    bool tapToAnyPlace = false;
    bool hideOnInnerActionComplete = false;
    bool hideHandPointer = false;
    bool ignoreScreenBounds = false;

    ENGINE_FIELDS(UIHardPointerData, uiAnchor, tapToAnyPlace, hideOnInnerActionComplete, hideHandPointer,
                  ignoreScreenBounds)
};

struct PageActionData {
    std::vector<boot::PageType> expectedPages;
    bool completeOnClose = false;

    ENGINE_FIELDS(PageActionData, expectedPages, completeOnClose)
};

// Shaped like PageActionData, but expectedPages holds pop-up types here, so the two lists cannot
// be exchanged.
struct DeathMatchPopUpActionData {
    std::vector<boot::DeathMatchPopUpType> expectedPages;
    bool completeOnClose = false;

    ENGINE_FIELDS(DeathMatchPopUpActionData, expectedPages, completeOnClose)
};

struct WindowActionData {
    boot::WindowType window{};
    boot::WindowEventType eventType{};

    ENGINE_FIELDS(WindowActionData, window, eventType)
};

struct UnlockActionData {
    boot::UnlockItemType item{};
    // On unless set otherwise, while flags such as lockInteractions start as off.
    bool enableAnimation = true;

    ENGINE_FIELDS(UnlockActionData, item, enableAnimation)
};

struct LevelActionData {
    int targetLevel = 0;

    ENGINE_FIELDS(LevelActionData, targetLevel)
};

struct DelayActionData {
    float seconds = 0;
    bool lockInteractions = false;

    ENGINE_FIELDS(DelayActionData, seconds, lockInteractions)
};

struct MatchResultActionData {
    std::vector<boot::MatchResult> expectedResults;

    ENGINE_FIELDS(MatchResultActionData, expectedResults)
};

struct ForceProgressData {
    ProgressViewType progressViewType{};
    int targetValue = 0;

    ENGINE_FIELDS(ForceProgressData, progressViewType, targetValue)
};

struct ForceSpellResourcesData {
    boot::SpellId spellId{};

    ENGINE_FIELDS(ForceSpellResourcesData, spellId)
};

// Has the same title, sprite and messages as MascotActionConfig in the newer format.
struct MascotData {
    std::string title;
    engine::Sprite sprite;
    std::vector<std::string> messages;

    ENGINE_FIELDS(MascotData, title, sprite, messages)
};

/// A step of the older format: its kind, and a place for the settings of every kind.
struct ScenarioActionData {
    std::string title;
    ActionType action{};
    // Steps start as enabled, and as neither checkpoints nor shown once.
    bool isEnabled = true;
    bool isCheckPoint = false;
    bool showOnce = false;
    int squareIndex = 0;
    std::vector<std::string> dialogs;
    // A list in spite of its singular name, as are the settings below. All start empty, so a step
    // need only fill those of its own kind.
    std::vector<boot::SpellId> spellId;
    std::vector<TeamMana> teamMana;
    std::vector<UIHardPointerData> uiHardPointer;
    std::vector<PageActionData> pageData;
    std::vector<DeathMatchPopUpActionData> deathMatchPopUpData;
    std::vector<UnlockActionData> unlockData;
    std::vector<LevelActionData> levelData;
    std::vector<DelayActionData> delayData;
    std::vector<MatchResultActionData> matchResultData;
    std::vector<ForceProgressData> forceProgressData;
    std::vector<ForceSpellResourcesData> forceSpellResources;
    std::vector<WindowActionData> windowData;
    std::vector<MascotData> mascotData;

    ENGINE_FIELDS(ScenarioActionData, title, action, isEnabled, isCheckPoint, showOnce, squareIndex, dialogs,
                  spellId, teamMana, uiHardPointer, pageData, deathMatchPopUpData, unlockData, levelData,
                  delayData, matchResultData, forceProgressData, forceSpellResources, windowData, mascotData)
};

/// A scenario in the older format. It still loads, but only its id is read.
class ScenarioConfigDeprecated final : public engine::Asset {
public:
    boot::ScenarioId scenarioId = boot::ScenarioId::Undefined;
    std::vector<ScenarioActionData> scenarioActions;

    ENGINE_FIELDS(ScenarioConfigDeprecated, scenarioId, scenarioActions)
};

}  // namespace tutorial
