#pragma once

#include "Engine/Core/Color.h"
#include "Game/Legacy/Spells/Cards/SpellCardViewBase.h"

namespace bonuses {
class ManaService;
}

namespace casting {
class CardUIBgArt;
}

namespace legacy {

/// The card of a spell that costs mana, and cools down on game time after each cast.
class SpellCardView final : public SpellCardViewBase {
public:
    void Initialize(engine::Ref<bonuses::ManaService> manaService, engine::Ref<casting::SpellConfig> config,
                    int level);

    /// Throws when the mana is short.
    void OnCasted() override;
    /// An empty pool is never enough, even for a free spell.
    void UpdateSpellReady() override;

private:
    void Update() override;
    void Refresh();
    void UpdateEnoughMana();
    void SetManaEnoughColor();
    void SetManaNotEnoughColor();
    void UseMana();
    /// False, logged, for a service without a pool.
    bool HasPool() const;

    engine::Ref<casting::CardUIBgArt> cardUIBgArt;
    engine::Ref<ui::Text> cooldownCostText;
    engine::Ref<ui::Text> manaCostText;
    engine::Ref<ui::Text> notEnoughManaCostText;
    engine::Ref<engine::SceneObject> noManaShadow;
    engine::Color defaultManaColor{1, 1, 1, 1};
    engine::Color notEnoughManaColor{1, 0.48f, 0.48f, 1};
    engine::Ref<bonuses::ManaService> _manaService;
    float _cooldownSecondsLeft = 0;  // in hundredths, which the counter can hold in its shortest form
    float _cooldownLeft = 0;         // exact
    bool _enoughMana = false;

    ENGINE_FIELDS(SpellCardView, cardUIBgArt, cooldownCostText, manaCostText, notEnoughManaCostText,
                  noManaShadow, defaultManaColor, notEnoughManaColor)
};

}  // namespace legacy
