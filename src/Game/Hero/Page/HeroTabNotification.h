#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Control;
class Text;
}  // namespace ui

namespace hero {

/// The badge of the hero tab: the new gems and the affordable upgrades, unless the tab is locked.
class HeroTabNotification final : public engine::Component {
public:
    void UpdateCount();
    void EnableNotification(bool isShown) { content->SetActive(isShown); }

private:
    void WhenCreated() override;
    void FirstUpdate() override { UpdateCount(); }

    engine::Ref<ui::Text> count;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<ui::Control> selectable;

    ENGINE_FIELDS(HeroTabNotification, count, content, selectable)
};

}  // namespace hero
