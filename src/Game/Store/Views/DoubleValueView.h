#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace ui {
class Text;
}

namespace store {

/// Marks an amount as doubled, and shows the half that it would otherwise be.
class DoubleValueView final : public engine::Component {
public:
    void SetValue(int baseValue, bool isDoubleValue);

private:
    engine::Ref<engine::SceneObject> doubleValueIcon;
    engine::Ref<engine::SceneObject> doubleValueContainer;
    engine::Ref<ui::Text> baseValueField;  // only coloured here
    engine::Ref<ui::Text> doubleValueField;
    engine::Color valueGreenColorText;
    engine::Color valueBaseColorText;

    ENGINE_FIELDS(DoubleValueView, doubleValueIcon, doubleValueContainer, baseValueField, doubleValueField,
                  valueGreenColorText, valueBaseColorText)
};

}  // namespace store
