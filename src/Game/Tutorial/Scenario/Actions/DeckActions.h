#pragma once

#include <string>

#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Legacy/Spells/ISpell.h"
#include "Game/Tutorial/Scenario/ConfiguredAction.h"

namespace battlefield {
class EnemyHolder;
}

namespace bonuses {
class ManaService;
}

namespace legacy {
class PlayerDeck;
class SpellCardViewBase;
}  // namespace legacy

namespace tutorial {

class SceneHardPointer;
class UIHardPointer;

// The steps for the player-cast deck. No host of the campaign has that deck, so no factory builds them.

class ManaActionConfig final : public ScenarioActionConfig {
public:
    int manaCount = 0;
    bool setAsTotalMana = false;  // otherwise it is added

    ENGINE_FIELDS(ManaActionConfig, manaCount, setAsTotalMana)
};

/// The step that gives the player mana. A failure is logged, and it completes all the same.
class ManaAction final : public ConfiguredAction<ManaActionConfig> {
public:
    ManaAction(const Config& config, int index, engine::Ref<bonuses::ManaService> manaService,
               engine::Ref<legacy::PlayerDeck> playerDeck)
        : ConfiguredAction(config, index), _manaService(manaService), _playerDeck(playerDeck) {}

    void Launch() override;

private:
    engine::Ref<bonuses::ManaService> _manaService;
    engine::Ref<legacy::PlayerDeck> _playerDeck;
};

class CardHardPointerActionConfig final : public ScenarioActionConfig {
public:
    boot::SpellId spellId{};

    ENGINE_FIELDS(CardHardPointerActionConfig, spellId)
};

/// The step that points at a card until it is selected. A card that the deck lacks is logged and skipped.
class CardHardPointerAction final : public ConfiguredAction<CardHardPointerActionConfig> {
public:
    CardHardPointerAction(const Config& config, int index, engine::Ref<UIHardPointer> pointer,
                          engine::Ref<legacy::PlayerDeck> playerDeck)
        : ConfiguredAction(config, index), _pointer(pointer), _playerDeck(playerDeck) {}

    void Launch() override;
    void ForceCancel() override;

private:
    void PointAtCard();
    void OnCardSelected();

    engine::Ref<UIHardPointer> _pointer;
    engine::Ref<legacy::PlayerDeck> _playerDeck;
    engine::Ref<legacy::SpellCardViewBase> _cardView;  // while it is pointed at
};

class SpellCastHardPointerActionConfig final : public ScenarioActionConfig {
public:
    std::string unitTag;
    float minSize = 0;
    bool trackPosition = false;

    ENGINE_FIELDS(SpellCastHardPointerActionConfig, unitTag, minSize, trackPosition)
};

/// The step that points at a tagged enemy until a cast is complete. Without such an enemy it is logged and
/// skipped.
class SpellCastHardPointerAction final : public ConfiguredAction<SpellCastHardPointerActionConfig>,
                                         public legacy::ISpellListener {
public:
    SpellCastHardPointerAction(const Config& config, int index, engine::Ref<SceneHardPointer> pointer,
                               engine::Ref<battlefield::EnemyHolder> enemyHolder)
        : ConfiguredAction(config, index), _pointer(pointer), _enemyHolder(enemyHolder) {}

    void Launch() override;
    void Release() override;
    void ForceCancel() override { Release(); }
    void OnCastBegin(legacy::ISpell&) override {}
    void OnCastComplete(legacy::ISpell&) override;

private:
    engine::Ref<SceneHardPointer> _pointer;
    engine::Ref<battlefield::EnemyHolder> _enemyHolder;
};

}  // namespace tutorial
