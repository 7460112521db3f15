#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Damage/WeaknessData.h"

namespace battlefield {
class DamageTypeUIInfoCollection;
}  // namespace battlefield
namespace common {
class AbstractSwitcher;
}  // namespace common
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace flow {

/// Says how much more or less damage an enemy takes from one element.
class ResistTitleLine final : public engine::Component {
public:
    static bool IsWeakness(const battlefield::WeaknessData& weaknessData) {
        return weaknessData.takesPercents > 0;
    }

    void SetUp(const battlefield::WeaknessData& weaknessData);
    void UpdateSwitchers(bool isWeakness);

private:
    engine::Ref<ui::Text> resistTitle;
    engine::Ref<ui::Image> resistIcon;
    engine::Ref<battlefield::DamageTypeUIInfoCollection> config;
    std::string weaknessTextFormat = "{0} DMG <color=#20c150>{1}% </color>";
    std::string resistanceTextFormat = "{0} DMG <color=#ff5555>{1}% </color>";
    std::vector<engine::Ref<common::AbstractSwitcher>> isWeaknessSwitchers;

    ENGINE_FIELDS(ResistTitleLine, resistTitle, resistIcon, config, weaknessTextFormat, resistanceTextFormat,
                  isWeaknessSwitchers)
};

/// Lists weaknesses or resistances, as many as it has lines for.
class ResistanceList final : public engine::Component {
public:
    void SetUp(const std::vector<battlefield::WeaknessData>& weaknessData);

private:
    std::vector<engine::Ref<ResistTitleLine>> resistTitleLines;

    ENGINE_FIELDS(ResistanceList, resistTitleLines)
};

}  // namespace flow
