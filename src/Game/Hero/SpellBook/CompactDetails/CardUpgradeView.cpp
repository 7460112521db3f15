/*
 * Fills the parameters side of the compact window. The base class handles the spell's parameters,
 * and Setup adds the damage type to them. SetSpellProperty brings plain integers into the same
 * path by wrapping them as spell parameters.
 */
#include "Game/Hero/SpellBook/CompactDetails/CardUpgradeView.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Damage/DamageTypeUIInfoCollection.h"
#include "Game/Casting/AutoTower/CardParams/SpellParam.h"
#include "Game/Casting/AutoTower/CardParams/SpellParamsViewCollection.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/SpellBook/Details/UpgradablePropertyView.h"
#include "Game/Hero/SpellCards/SpellCard.h"

namespace hero {

ENGINE_REGISTER(CardUpgradeView)

void CardUpgradeView::Setup(const SpellCard& spellCard) {
    // The qualifier is needed, since this class's own Setup hides the one of the base.
    CardParamsView::Setup(*spellCard.SpellConfig, spellCard.CardProgress);
    SetUpDamageTypeProperty(*spellCard.SpellConfig, *GetNewPropertyView(0));
}

void CardUpgradeView::SetShown(bool isShown) {
    Owner().SetActive(isShown);
    goToDescriptionButton->SetActive(isShown);
}

void CardUpgradeView::SetSpellProperty(UpgradablePropertyView& view, const engine::Sprite& sprite,
                                       const std::string& title, int currentValue,
                                       std::optional<int> nextValue, bool growIsGood) {
    const auto current = casting::SpellParam::GetInt(currentValue, {});
    // With no next value this stays null, and the base receives a null pointer instead of a second
    // parameter.
    const auto next = nextValue ? casting::SpellParam::GetInt(*nextValue, {}) : nullptr;
    CardParamsView::SetSpellProperty(view, *current, next.get(),
                                     {.icon = sprite, .title = title, .growIsGood = growIsGood});
}

void CardUpgradeView::ReportMissingParam(const std::string& message) const {
    // The error is logged and not thrown, so the caller carries on.
    common::Logger::LogException(engine::ArgumentError("spellCard", message));
}

}  // namespace hero
