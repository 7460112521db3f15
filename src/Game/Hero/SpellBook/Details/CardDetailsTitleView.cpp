/*
 * Fills the title part of the details window from the spell's config alone, so the player's
 * progress has no effect on it. The rarity sets a label and three switchers, while the damage type
 * is looked up for its title and icon.
 */
#include "Game/Hero/SpellBook/Details/CardDetailsTitleView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/Damage/DamageTypeUIInfoCollection.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Rewards/Widgets/RareSwitchers.h"

namespace hero {

ENGINE_REGISTER(CardDetailsTitleView)

void CardDetailsTitleView::Setup(const casting::SpellConfig& config) {
    const boot::RareType rarity = config.Rarity().rareType;
    const battlefield::DamageInfoPair& element =
        damageTypeConfig->GetDamageTypeInfo(config.detailedViewDamageType);
    titleField->SetText(config.displayName);
    descriptionField->SetText(config.description);
    // The text is the enumerator's name, so renaming one changes what the player reads.
    rarityField->SetText(engine::EnumName(rarity));
    damageTypeField->SetText(element.title);
    damageTypeIcon->SetSprite(element.spriteSpellDetails);
    corRareSwitcher->SetState(rarity);
    bagDownRareSwitcher->SetState(rarity);
    scrollShadowRareSwitcher->SetState(rarity);
}

}  // namespace hero
