#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Text;
}  // namespace ui

namespace store {

/// Keeps the player's gold, gems and skip tickets on the main screens.
class MetaResourcesBalanceUI final : public engine::Component {
public:
    void UpdateBalance();

private:
    void WhenCreated() override;
    void FirstUpdate() override { UpdateBalance(); }

    engine::Ref<ui::Text> goldBalanceTextField;
    engine::Ref<ui::Text> gemsBalanceTextField;
    engine::Ref<ui::Text> skipitsBalanceTextField;

    ENGINE_FIELDS(MetaResourcesBalanceUI, goldBalanceTextField, gemsBalanceTextField, skipitsBalanceTextField)
};

}  // namespace store
