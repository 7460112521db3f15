/*
 * Fills in the face of a bonus card. `SetUpView` writes the two texts and then hands the same
 * bonus to the derived class for the picture, while `ForceSetTitle` also lets a card show texts
 * that are not its bonus's own.
 */
#include "Game/Bonuses/Window/BonusArtViews.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Bonuses/Kinds/UnlockSpellBonus.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Rewards/Widgets/SpellSmallFrameView.h"

namespace bonuses {

ENGINE_REGISTER(DefaultBonusArtView)
ENGINE_REGISTER(SpellCardBonusButtonView)

void AbstractBonusArtView::SetUpView(const Bonus& bonus) {
    ForceSetTitle(bonus.Description, FormatBonusTitle(IsUnlockSpellBonus(bonus), bonus.Title));
    SetUpArtView(bonus);
}

std::string AbstractBonusArtView::FormatBonusTitle(bool isUnlockSpellBonus,
                                                   const std::string& defaultTitle) const {
    // With the default format, the title "Frost" becomes a green "New", a line break and "Frost".
    return isUnlockSpellBonus ? engine::Format(unlockSpellBonusMainTitleFormat, defaultTitle) : defaultTitle;
}

void AbstractBonusArtView::ForceSetTitle(const std::string& description, const std::string& title) {
    titleField->SetText(description);
    mainTitleField->SetText(title);
}

void DefaultBonusArtView::SetUpArtView(const Bonus& bonus) {
    iconField->SetSprite(bonus.Icon);
    if (bonus.Frame) {
        frame->SetSprite(bonus.Frame);
    }
}

void SpellCardBonusButtonView::SetUpArtView(const Bonus& bonus) {
    // The texts are already written by now, so a bonus of another kind costs the card only its
    // picture.
    if (const auto* spellBonus = dynamic_cast<const SpellBonusBase*>(&bonus)) {
        spellSmallFrameView->InitializeSpellFrame(*spellBonus->GetSpellConfig());
    } else {
        common::Logger::LogError(this, engine::Format("Wrong bonus type: {0}", bonus.BonusType));
    }
}

}  // namespace bonuses
