#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace bonuses {

/// A health bar: how full it is, and the points as "current / maximum".
class HealthCounterUI final : public engine::Component {
public:
    /// Health below 0 shows as 0 and above the maximum as a full bar; a maximum of 0 or less leaves it empty.
    void UpdateHealth(int health, int maxHealth);

private:
    engine::Ref<ui::Image> fillImage;
    engine::Ref<ui::Text> textField;

    ENGINE_FIELDS(HealthCounterUI, fillImage, textField)
};

}  // namespace bonuses
