#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Text;
}  // namespace ui

namespace store {

/// Shows the castle's health and the player's gems and skip tickets in a match, from the end of its start-up.
class CoreResourcesBalanceUI final : public engine::Component {
public:
    /// Does nothing without a level view.
    void UpdateBalance();

private:
    void WhenEnabled() override { Start(Initialize()); }
    engine::Routine Initialize();

    engine::Ref<ui::Text> healthTextField;
    engine::Ref<ui::Text> gemsBalanceTextField;
    engine::Ref<ui::Text> skipitsBalanceTextField;

    ENGINE_FIELDS(CoreResourcesBalanceUI, healthTextField, gemsBalanceTextField, skipitsBalanceTextField)
};

}  // namespace store
