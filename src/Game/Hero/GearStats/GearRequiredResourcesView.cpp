/*
 * Lists what the next level costs, one item for each resource, with the player's balance beside
 * the price. Refresh builds the list anew from the progression, and SetMaxLevelState swaps it for
 * the notice at the highest level.
 */
#include "Game/Hero/GearStats/GearRequiredResourcesView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Text/RichText.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Common/Helpers/StringHelper.h"
#include "Game/Hero/GearSystem/GearProgression.h"
#include "Game/Hero/GearSystem/GearResources.h"

namespace hero {

ENGINE_REGISTER(GearRequiredItemView)
ENGINE_REGISTER(GearRequiredResourcesView)

void GearRequiredItemView::Setup(engine::Sprite icon, int requiredPrice, int balance) {
    // Only a shortfall turns red: for a price of 5, a balance of 4 is red and a balance of 5 is
    // not.
    const engine::Color balanceColor = balance < requiredPrice ? redColor : baseColor;
    iconField->SetSprite(std::move(icon));
    // Arguments follow the template's numbering, not its reading order: the price is {2} and its
    // colour {3}. The # is added here because the template has none.
    priceField->SetText(engine::Format(priceTemplate, "#" + engine::RichText::ColorDigits(balanceColor),
                                       common::StringHelper::ToNumberWithSuffix(balance), requiredPrice,
                                       "#" + engine::RichText::ColorDigits(baseColor)));
}

void GearRequiredResourcesView::Refresh(const GearProgression& nextProgression) {
    const engine::Ref<GearResources> resources = boot::MetaGameContext::Instance()->GearResources();
    const boot::GearType type = nextProgression.type;
    const boot::GearKitType kit = nextProgression.kitType;
    // Clears the items of the previous refresh, which would otherwise pile up.
    content->DestroyChildren();
    for (const auto& [resource, count] : nextProgression.requiredResources) {
        // A resource with a count of zero gets no item.
        if (count > 0) {
            itemTemplate.Instantiate(content)->Setup(resources->GetGearResourceIcon(type, kit, resource),
                                                     count,
                                                     GearResources::GetResourceBalance(type, kit, resource));
        }
    }
}

void GearRequiredResourcesView::SetMaxLevelState(bool isMaxLevel) {
    content->SetActive(!isMaxLevel);
    maxLevelView->SetActive(isMaxLevel);
}

}  // namespace hero
