/*
 * Declares the line that shows an enemy's name, description, icon and damage modifiers.
 * EnemyInfoList creates such lines and sets them up again for other enemies, so SetUp has to
 * replace everything that the line shows.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Damage/WeaknessData.h"

namespace battlefield {
class EnemyConfig;
}  // namespace battlefield
namespace ui {
class Animation;
class Text;
}  // namespace ui

namespace flow {

class EnemyIcon;
class ResistanceList;

/// Presents one kind of enemy, with what hurts it most and least.
class EnemyInfoLine final : public engine::Component {
public:
    void SetUp(const battlefield::EnemyConfig& enemyConfig);
    void SetUp(const std::string& enemyName, const engine::Sprite& icon, const std::string& description,
               const std::vector<battlefield::WeaknessData>& weaknessData);

private:
    engine::Ref<ui::Text> enemyNameText;
    engine::Ref<ui::Text> descriptionText;
    engine::Ref<EnemyIcon> enemyIcon;
    // The two lists share one type; the sign of `takesPercents` decides which of them gets an
    // entry, and zero counts as a resistance.
    engine::Ref<ResistanceList> weaknessList;
    engine::Ref<ResistanceList> resistanceList;
    // Started at the end of every SetUp, also when the line is reused.
    std::vector<engine::Ref<ui::Animation>> lineAnimators;

    ENGINE_FIELDS(EnemyInfoLine, enemyNameText, descriptionText, enemyIcon, weaknessList, resistanceList,
                  lineAnimators)
};

}  // namespace flow
