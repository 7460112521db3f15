#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Text;
}  // namespace ui

namespace flow {

/// The base of the tabs' badges, which show a count and hide at zero.
class TabNotification : public engine::Component {
public:
    void Show() { content->SetActive(true); }
    void Hide() { content->SetActive(false); }
    bool IsShowed() const { return content->IsActive(); }

protected:
    /// Tells whether the player now sees another number than the badge last held.
    bool ShowCount(int value);

private:
    engine::Ref<ui::Text> count;
    engine::Ref<engine::SceneObject> content;

    ENGINE_FIELDS(TabNotification, count, content)
};

}  // namespace flow
