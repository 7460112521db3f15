/*
 * Declares a symbol with a name beside it, which can be set from a piece, from a gear type or
 * directly.
 */
#pragma once

#include <string>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace hero {

struct Gear;
class GearTypeUIInfoCollection;

/// Names a type of gear beside its symbol.
class GearTypeIconTitle final : public engine::Component {
public:
    void SetUp(const Gear& gear);
    void SetUp(boot::GearType gearType);
    // Takes both by value to move them into place, and does not use the collection, so it also
    // suits titles that are no gear type.
    void SetUp(engine::Sprite sprite, std::string text);

private:
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> title;
    engine::Ref<GearTypeUIInfoCollection> gearTypeUIInfoCollection;

    ENGINE_FIELDS(GearTypeIconTitle, icon, title, gearTypeUIInfoCollection)
};

}  // namespace hero
