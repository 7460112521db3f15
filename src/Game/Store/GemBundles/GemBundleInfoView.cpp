/*
 * Fills and shows the window of a gem bundle's chances. `ShowInfo` makes one line from the
 * template for each rarity in the bundle's data and only then shows the window; closing just hides
 * it, so the lines stay until the next call.
 */
#include "Game/Store/GemBundles/GemBundleInfoView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Text.h"
#include "Game/Rewards/Widgets/RareSwitchers.h"
#include "Game/Store/Catalog/GemBundleOffersConfig.h"

namespace store {

ENGINE_REGISTER(ChanceListItemView)
ENGINE_REGISTER(GemBundleInfoView, &GemBundleInfoView::CloseView)

void ChanceListItemView::Initialize(const std::string& itemName, float chance, boot::RareType rareType) {
    titleTextField->SetText(itemName);
    // The chance is already in percent and is not multiplied: 12.5 gives "12.5%", with at most
    // three decimals.
    chanceTextField->SetText(engine::Format("{0:0.###}%", chance));
    titleColor->SetState(rareType);
    chanceColor->SetState(rareType);
}

void GemBundleInfoView::ShowInfo(const GemBundleOfferModel& model) {
    // Removes the lines of the bundle shown before, which would otherwise stay above the new ones.
    container->DestroyChildren();
    for (const auto& [rarity, chance] : model.GemBundleOfferData.gemBundleItem.gemChances) {
        listItemPrefab.Instantiate(container)->Initialize(engine::Format("Random {0} Gem X1", rarity), chance,
                                                          rarity);
    }
    uiContainer->Show();
}

void GemBundleInfoView::CloseView() {
    uiContainer->Hide();
}

}  // namespace store
