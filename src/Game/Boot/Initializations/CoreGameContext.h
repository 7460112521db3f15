/*
 * Gives the code of a match one place to get its services from. Most are links to scene objects,
 * listed in `ENGINE_FIELDS` and returned as they are, so a caller may receive an empty one. The
 * game state and the `RewardedSkipits` are instead made by the constructor and live inside the
 * holder. `LevelViewLinks` alone takes a detour, through a provider that is not handed out itself.
 */
#pragma once

#include <memory>

#include "Game/Boot/Initializations/SceneContext.h"

namespace battlefield {
// Declarations are enough for the links below, and they spare each user of this header the
// includes of all the services. Code that calls a service must include its header itself.
class DamageHolder;
class EffectProvider;
class EnemyHolder;
class ExperienceController;
class HandTargetSelector;
class LevelViewLinks;
class LevelViewLinksProvider;
class LootCounter;
class LootSpawner;
class UIHealthHolder;
class WaveLauncher;
}  // namespace battlefield

namespace bonuses {
class BonusProvider;
}  // namespace bonuses

namespace casting {
class AutoCaster;
class ProjectileProvider;
}  // namespace casting

namespace flow {
class CoreUILinks;
class LevelStartup;
class MatchResultEventChanel;
}  // namespace flow

namespace hero {
class DeckSpellProvider;
}  // namespace hero

namespace store {
class RewardedSkipits;
}  // namespace store

namespace boot {

class GameState;

/// Hands out the services of a match scene: `CoreGameContext::Instance()->EnemyHolder()`.
class CoreGameContext final : public SceneContext<CoreGameContext> {
public:
    // Defined in the .cpp, because `std::make_shared` needs the full types of the two objects it
    // makes.
    CoreGameContext();

    // The accessors here bear the names of the types they return, so inside this class the types
    // have to be written with their namespace.
    engine::Ref<flow::CoreUILinks> CoreUILinks() const { return coreUILinks; }
    engine::Ref<battlefield::EnemyHolder> EnemyHolder() const { return enemyHolder; }
    engine::Ref<battlefield::UIHealthHolder> UIHealthHolder() const { return uiHealthHolder; }
    engine::Ref<flow::MatchResultEventChanel> MatchResultEventChanel() const {
        return matchResultEventChanel;
    }
    engine::Ref<battlefield::WaveLauncher> WaveLauncher() const { return waveLauncher; }
    engine::Ref<casting::ProjectileProvider> ProjectileProvider() const { return projectileProvider; }
    engine::Ref<bonuses::BonusProvider> BonusProvider() const { return bonusProvider; }
    engine::Ref<battlefield::EffectProvider> EffectProvider() const { return effectProvider; }
    engine::Ref<flow::LevelStartup> LevelStartup() const { return levelStartup; }
    engine::Ref<battlefield::LootSpawner> LootSpawner() const { return lootSpawner; }
    engine::Ref<battlefield::LootCounter> LootCounter() const { return lootCounter; }
    engine::Ref<battlefield::ExperienceController> ExperienceController() const {
        return experienceController;
    }
    engine::Ref<casting::AutoCaster> AutoCaster() const { return autoCaster; }
    engine::Ref<battlefield::DamageHolder> DamageHolder() const { return damageHolder; }
    engine::Ref<hero::DeckSpellProvider> DeckSpellProvider() const { return deckSpellProvider; }
    engine::Ref<battlefield::HandTargetSelector> HandTargetSelector() const { return handTargetSelector; }
    /// Empty until the level view has been spawned.
    engine::Ref<battlefield::LevelViewLinks> LevelViewLinks() const;

    // A reference and not a link, since the constructor always makes the object. It can be changed
    // through a const holder, and it must not be kept longer than the holder lives.
    boot::GameState& GameState() const { return *_gameState; }
    store::RewardedSkipits& RewardedSkipits() const { return *_rewardedSkipits; }

private:
    void WhenDestroyed() override;

    // Optional, so that a match scene may leave out a service it has no use for.
    engine::OptionalRef<flow::CoreUILinks> coreUILinks;
    engine::OptionalRef<battlefield::EnemyHolder> enemyHolder;
    engine::OptionalRef<battlefield::UIHealthHolder> uiHealthHolder;
    engine::OptionalRef<flow::MatchResultEventChanel> matchResultEventChanel;
    engine::OptionalRef<battlefield::WaveLauncher> waveLauncher;
    engine::OptionalRef<casting::ProjectileProvider> projectileProvider;
    engine::OptionalRef<bonuses::BonusProvider> bonusProvider;
    engine::OptionalRef<battlefield::EffectProvider> effectProvider;
    engine::OptionalRef<flow::LevelStartup> levelStartup;
    engine::OptionalRef<battlefield::LootSpawner> lootSpawner;
    engine::OptionalRef<battlefield::LootCounter> lootCounter;
    engine::OptionalRef<battlefield::ExperienceController> experienceController;
    engine::OptionalRef<casting::AutoCaster> autoCaster;
    engine::OptionalRef<battlefield::DamageHolder> damageHolder;
    engine::OptionalRef<hero::DeckSpellProvider> deckSpellProvider;
    engine::OptionalRef<battlefield::HandTargetSelector> handTargetSelector;
    // Private in effect: it has no accessor, and serves only `LevelViewLinks`.
    engine::OptionalRef<battlefield::LevelViewLinksProvider> levelViewLinksProvider;
    // A `std::shared_ptr` can be destroyed where its type is only declared, as here. A
    // `std::unique_ptr` would need the full type wherever the implicit destructor of this class is
    // generated.
    std::shared_ptr<boot::GameState> _gameState;
    std::shared_ptr<store::RewardedSkipits> _rewardedSkipits;

    // Leaves out `_gameState` and `_rewardedSkipits`, which come from the constructor and not from
    // the scene. A new service needs a declaration, a field and an accessor above, and its name in
    // this list.
    ENGINE_FIELDS(CoreGameContext, bonusProvider, levelStartup, deckSpellProvider, coreUILinks,
                  matchResultEventChanel, enemyHolder, uiHealthHolder, waveLauncher, effectProvider,
                  lootSpawner, lootCounter, experienceController, damageHolder, handTargetSelector,
                  levelViewLinksProvider, projectileProvider, autoCaster)
};

}  // namespace boot
