#pragma once

#include "Engine/Scene/Component.h"

namespace common {
class AbstractSwitcher;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace bonuses {

struct ManaCountersUIUpdateEventArgs;

/// The mana bar. It shows whichever pool has announced a change last.
class ManaCounterUI final : public engine::Component {
public:
    void Debug_SetFirst();
    void Debug_SetSecond();

private:
    void WhenEnabled() override;
    void Show(const ManaCountersUIUpdateEventArgs& update);

    engine::Ref<ui::Image> fillImage;
    engine::Ref<ui::Text> countText;
    std::vector<engine::Ref<common::AbstractSwitcher>> disabledSwitchers;

    ENGINE_FIELDS(ManaCounterUI, fillImage, countText, disabledSwitchers)
};

}  // namespace bonuses
