#pragma once

#include "Game/Flow/UIScripts/Navigation/TabNotification.h"

namespace hero {
class SpellCardService;
}  // namespace hero
namespace ui {
class Animation;
}  // namespace ui

namespace flow {

/// Counts the spell cards that can be upgraded.
class SpellBookTabNotification final : public TabNotification {
public:
    void UpdateCount();

private:
    void WhenCreated() override { UpdateCount(); }
    void WhenEnabled() override;

    engine::Ref<hero::SpellCardService> spellCardService;
    engine::OptionalRef<ui::Animation> changeAnimation;

    ENGINE_FIELDS(SpellBookTabNotification, spellCardService, changeAnimation)
};

}  // namespace flow
