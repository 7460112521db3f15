#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace common {
class AbstractSwitcher;
}

namespace hero {

/// Gives a tab its selected or its plain look.
class TabAnimator : public engine::Component {
public:
    virtual void Select() = 0;
    virtual void Deselect() = 0;
};

/// Does so with switchers, whose first look is the selected one.
class DraftTabAnimator final : public TabAnimator {
public:
    void Select() override;
    void Deselect() override;
    void Editor_SetSelected() { Select(); }
    void Editor_SetUnSelected() { Deselect(); }

private:
    std::vector<engine::Ref<common::AbstractSwitcher>> selectedSwitchers;

    ENGINE_FIELDS(DraftTabAnimator, selectedSwitchers)
};

}  // namespace hero
