#pragma once

#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace hero {

struct Gear;
struct GearProgression;

/// One line of a piece's numbers, with what the next level makes of it.
class GearParamView final : public engine::Component {
public:
    void Setup(const std::string& title, int currentValue, int nextValue, bool hideNextValue);
    /// A gain in gem slots.
    void Setup(const std::string& title, int value);

private:
    engine::Ref<ui::Text> valueField;
    engine::Color nextValueColor;
    std::string templateValue = R"({0}:    {1} <sprite="icons" index=0 color=#{3}> <color=#{3}>{2}</color>)";
    std::string templateGemSlot = R"({0}:    <color=#{2}>+{1}</color> <sprite="icons" index=4> )";

    ENGINE_FIELDS(GearParamView, valueField, nextValueColor, templateValue, templateGemSlot)
};

/// A piece's picture, level and attack, and the gem slot that its next level opens.
class GearParamsView final : public engine::Component {
public:
    /// `nextProgression` is null at the highest level.
    void Refresh(const Gear& gear, const GearProgression* nextProgression);

private:
    engine::Ref<ui::Image> gearIconField;
    engine::Ref<ui::Text> titleField;
    engine::Ref<GearParamView> levelParam;
    engine::Ref<GearParamView> atkParam;
    engine::Ref<GearParamView> unlockGemParam;

    ENGINE_FIELDS(GearParamsView, gearIconField, titleField, levelParam, atkParam, unlockGemParam)
};

}  // namespace hero
