#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/GameUnits/EnemyVariant.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Casting/Spells/SpellVariant.h"

namespace boot {
class StageConfig;
}

namespace casting {
class ModuleFactory;
}  // namespace casting

namespace flow {
class StartupPrecondition;
}

namespace devtools {

/// A match without waves or an end, for watching spells: enemies keep coming at a castle that cannot fall.
class SpellRange final : public engine::Component {
public:
    /// Gives the spell a tower. When the deck bar is full it is emptied first.
    void AddSpell(boot::SpellId spellId) { AddTower(spellId, {}); }
    void AddSpikyLog(casting::SpellVariant variant) { AddTower(boot::SpellId::SpikyLog, variant); }
    void ClearSpells();
    /// Gives every tower the module of "configs/modules/NAME.json", as a bonus would.
    void AddModule(const std::string& name);

    /// How many enemies are kept on the field. At 0 no more come.
    void SetCrowd(int count) { crowd = count; }

private:
    void FirstUpdate() override { Start(Open()); }
    void AddTower(boot::SpellId spellId, casting::SpellVariant variant);
    engine::Routine Open();
    engine::Routine SendEnemies();

    engine::Ref<boot::StageConfig> stage;  // only for its battlefield
    std::vector<engine::Ref<flow::StartupPrecondition>> startupSteps;
    engine::Ref<casting::ModuleFactory> moduleFactory;
    std::vector<battlefield::EnemyVariant> enemies;  // drawn at random
    int crowd = 0;
    int spellLevel = 1;
    float spawnInterval = 0.4f;  // seconds

    ENGINE_FIELDS(SpellRange, stage, startupSteps, moduleFactory, enemies, crowd, spellLevel, spawnInterval)
};

}  // namespace devtools
