#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Hero/SpellBook/Details/IView.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

namespace ui {
class Animation;
}  // namespace ui

namespace hero {

class CardUpgradeButtonView;

/// The base of whatever answers a details window's upgrade button: with an effect, or with what is missing.
class CardUpgradeFeedback : public engine::Component {
public:
    enum class CantUpgradeReason { NotEnoughGold = 0, NotEnoughShards = 1 };

    void ShowUpgradeEffect();
    void ShowGoToStorePopup(CantUpgradeReason reason);

protected:
    /// The window that the popup's store button closes.
    virtual engine::Ref<IView> DetailsWindow() = 0;
    /// If the button's price is not covered, shows the popup (gold before shards) and returns true.
    bool RefuseIfShort();

    engine::Ref<CardUpgradeButtonView> upgradeButtonView;

private:
    void ShowPopUp(const std::string& title, const std::string& description);

    std::string popup;  // the name of its template
    std::string notEnoughGoldTitle;
    std::string notEnoughGoldDescription;
    std::string notEnoughShardsTitle;
    std::string notEnoughShardsDescription;
    std::vector<engine::Ref<engine::ParticleEmitter>> upgradeParticles;
    std::vector<engine::Ref<ui::Animation>> upgradeEffectAnimators;

    ENGINE_FIELDS(CardUpgradeFeedback, upgradeButtonView, popup, notEnoughGoldTitle, notEnoughGoldDescription,
                  notEnoughShardsTitle, notEnoughShardsDescription, upgradeParticles, upgradeEffectAnimators)
};

}  // namespace hero
