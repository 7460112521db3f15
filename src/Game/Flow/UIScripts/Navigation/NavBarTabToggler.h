#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Toggle;
}  // namespace ui

namespace flow {

/// Lets another control choose a tab, without getting past the tab's lock.
class NavBarTabToggler final : public engine::Component {
public:
    void SetTab(bool value);

private:
    engine::Ref<ui::Toggle> uiTab;
    bool canSetNotInteractable = false;

    ENGINE_FIELDS(NavBarTabToggler, uiTab, canSetNotInteractable)
};

}  // namespace flow
