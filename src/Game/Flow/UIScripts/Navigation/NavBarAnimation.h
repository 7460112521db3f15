#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Container.h"

namespace engine {
class Animator;
}  // namespace engine
namespace tutorial {
class UIAnchor;
}  // namespace tutorial
namespace ui {
class Toggle;
}  // namespace ui

namespace flow {

/// Keeps a tab in step with its page, however that was opened, and tells scenarios of the opening.
class NavBarAnimation final : public engine::Component {
public:
    /// Moves the tab without raising its `changed`.
    void SetToggle(bool value);
    void OnNavBarTabChanged(bool value);

private:
    static constexpr const char* IsOn = "IsOn";  // the animator's parameter

    void WhenEnabled() override;
    void OnVisibilityChanged(ui::Visibility visibility);

    engine::Ref<ui::Container> uiView;
    engine::Ref<ui::Toggle> uiToggle;
    engine::Ref<engine::Animator> animator;
    engine::Ref<tutorial::UIAnchor> uiAnchor;
    bool needLogs = false;

    ENGINE_FIELDS(NavBarAnimation, uiView, uiToggle, animator, uiAnchor, needLogs)
};

}  // namespace flow
