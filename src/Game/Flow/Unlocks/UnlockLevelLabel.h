#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace ui {
class Text;
}  // namespace ui

namespace flow {

class UnlockableItem;
class UnlocksConfig;

/// Says at which level a locked control opens.
class UnlockLevelLabel final : public engine::Component {
public:
    /// Leaves the text alone for an item without an entry.
    void UpdateText();

private:
    void FirstUpdate() override { UpdateText(); }

    engine::Ref<UnlocksConfig> config;
    engine::Ref<UnlockableItem> unlockableItem;
    engine::Ref<ui::Text> text;
    std::string format = "on Lvl {0}";

    ENGINE_FIELDS(UnlockLevelLabel, config, unlockableItem, text, format)
};

}  // namespace flow
