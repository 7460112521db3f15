#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Game/Battlefield/Damage/WeaknessData.h"
#include "Game/Battlefield/GameUnits/EnemyVariant.h"

namespace battlefield {

class Enemy;

/// An enemy's stats in one variant of the balance.
class EnemyProgressionVariantConfig final : public engine::Asset {
public:
    void Editor_Setup(int newVersion, int newHealth, float newSpeed, int newDamage,
                      std::vector<WeaknessData> newWeakness);

    int version = 0;
    int health = 0;
    float speed = 0;  // units a second
    int damage = 0;   // of one blow
    std::vector<WeaknessData> weakness;

    ENGINE_FIELDS(EnemyProgressionVariantConfig, version, health, speed, damage, weakness)
};

/// All about one kind of enemy: its stats, its template and how the stage screens present it.
class EnemyConfig final : public engine::Asset {
public:
    /// The stats of the balance that the remote settings choose; the first, logged, when it has none.
    const EnemyProgressionVariantConfig& GetProgression() const;

    /// Puts the new progressions first, and keeps the old ones of other versions.
    void Editor_Setup(std::vector<engine::Ref<EnemyProgressionVariantConfig>> progressionsNew);
    void Editor_SetupTexts(std::string newDisplayName, std::string newDescription);

    std::vector<engine::Ref<EnemyProgressionVariantConfig>> progressions;
    EnemyVariant variant = EnemyVariant::Undefined;
    engine::OptionalTemplate<Enemy> enemyTemplate;
    std::string displayName;
    std::string description;
    engine::Sprite icon;
    bool isSpecial = false;  // a boss
    bool isLootable = false;

    ENGINE_FIELDS(EnemyConfig, progressions, variant, enemyTemplate, displayName, description, icon,
                  isSpecial, isLootable)
};

/// Every kind of enemy.
class EnemiesCollectionConfig final : public engine::Asset {
public:
    /// Empty for a variant that is not listed.
    engine::Ref<EnemyConfig> GetEnemyConfig(EnemyVariant variant) const;

    std::vector<engine::Ref<EnemyConfig>> enemies;

    ENGINE_FIELDS(EnemiesCollectionConfig, enemies)
};

}  // namespace battlefield
