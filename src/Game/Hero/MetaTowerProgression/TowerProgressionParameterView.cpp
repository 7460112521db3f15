/*
 * Draws one upgrade row and passes its buy tap on to a callback. The row decides nothing about
 * levels: its owner calls `Initialize` once, then one of the two `UpdateValue` overloads whenever
 * the level or the gold changes. Both end in `ShowValue`, which sets what they share. The button
 * view holds the answer that `CanUpgrade` gives, so that answer is as fresh as the last update.
 */
#include "Game/Hero/MetaTowerProgression/TowerProgressionParameterView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Particles/UiParticleSystem.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Hero/SpellCards/Views/CardUpgradeButtonView.h"

namespace hero {

ENGINE_REGISTER(TowerProgressionParameterView, &TowerProgressionParameterView::ButtonBuyClick)

void TowerProgressionParameterView::Initialize(const TowerProgressionParameter& param,
                                               BuyCallback buyCallback) {
    _param = param;
    _buyCallback = std::move(buyCallback);
    title->SetText(param.title);
    icon->SetSprite(param.icon);
}

bool TowerProgressionParameterView::CanUpgrade() const {
    return cardUpgradeButtonView->IsUpgradeAvailable();
}

void TowerProgressionParameterView::UpdateValue(const std::string& fromText, const std::string& toText,
                                                int softUpgradePrice) {
    const int gold =
        boot::GameDataService::Instance().PlayerResources().GetCurrencyBalance(boot::CurrencyType::Soft);
    toValue->SetText(toText);
    cardUpgradeButtonView->SetBalance(gold, 0, 0);
    cardUpgradeButtonView->Refresh(0, softUpgradePrice, boot::RareType::Common);
    ShowValue(fromText, true);
}

void TowerProgressionParameterView::UpdateValue(const std::string& value) {
    cardUpgradeButtonView->SetMaxLevelState();
    ShowValue(value, false);
}

void TowerProgressionParameterView::ShowBuyParticles() {
    // Ends the earlier run first. Otherwise a purchase 2 seconds into a 3 second effect would have
    // its particles hidden by the old run after only 1 second.
    _buyAnimation.Stop();
    _buyAnimation = Start(BuyAnimation());
}

void TowerProgressionParameterView::ShowValue(const std::string& value, bool hasNext) {
    fromValue->SetText(value);
    // The arrow and the next value go together: at the top level there is nothing to point at.
    arrow->Owner().SetActive(hasNext);
    toValue->Owner().SetActive(hasNext);
    cardUpgradeButtonView->Show();
}

engine::Routine TowerProgressionParameterView::BuyAnimation() {
    buyParticleSystem->Owner().SetActive(true);
    // The stop and the one-frame wait separate the old burst from the new one, so that the effect
    // starts over when the object was still active.
    buyParticleSystem->Stop();
    co_await engine::NextFrame{};
    buyParticleSystem->Play();
    co_await engine::Seconds(hideParticlesSeconds);
    buyParticleSystem->Owner().SetActive(false);
}

}  // namespace hero
