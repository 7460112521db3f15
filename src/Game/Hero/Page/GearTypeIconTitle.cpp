/*
 * Fills a title with the symbol and name of a gear type; the overloads narrow a piece to its type,
 * then to a sprite and a text.
 */
#include "Game/Hero/Page/GearTypeIconTitle.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Hero/GearSystem/Gear.h"
#include "Game/Hero/GearSystem/GearUIInfo.h"

namespace hero {

ENGINE_REGISTER(GearTypeIconTitle)

void GearTypeIconTitle::SetUp(const Gear& gear) {
    SetUp(gear.Type);
}

void GearTypeIconTitle::SetUp(boot::GearType gearType) {
    // The sprite and the text are passed on by value, so the collection's entry stays untouched.
    const GearTypeUIInfo& info = gearTypeUIInfoCollection->GetGearUIInfo(gearType);
    SetUp(info.icon, info.title);
}

void GearTypeIconTitle::SetUp(engine::Sprite sprite, std::string text) {
    icon->SetSprite(std::move(sprite));
    title->SetText(std::move(text));
}

}  // namespace hero
