// The face of a bonus card: its two texts and its picture.
#pragma once

#include "Engine/Scene/Component.h"

namespace rewards {
class SpellSmallFrameView;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace bonuses {

class Bonus;

/// Writes a bonus's title and description, and leaves the picture to its kinds.
class AbstractBonusArtView : public engine::Component {
public:
    void SetUpView(const Bonus& bonus);
    /// The title of a new spell is marked as new.
    std::string FormatBonusTitle(bool isUnlockSpellBonus, const std::string& defaultTitle) const;
    void ForceSetTitle(const std::string& description, const std::string& title);

private:
    virtual void SetUpArtView(const Bonus& bonus) = 0;

    engine::Ref<ui::Text> titleField;  // shows the description
    engine::Ref<ui::Text> mainTitleField;
    std::string unlockSpellBonusMainTitleFormat = "<color=#00ed5a>New</color><br>{0}";

    ENGINE_FIELDS(AbstractBonusArtView, titleField, mainTitleField, unlockSpellBonusMainTitleFormat)
};

/// The bonus's icon in its frame. Without one, the frame stays as authored.
class DefaultBonusArtView final : public AbstractBonusArtView {
private:
    void SetUpArtView(const Bonus& bonus) override;

    engine::Ref<ui::Image> iconField;
    engine::Ref<ui::Image> frame;

    ENGINE_FIELDS(DefaultBonusArtView, iconField, frame)
};

/// The spell of a spell bonus; any other kind is logged.
class SpellCardBonusButtonView final : public AbstractBonusArtView {
private:
    void SetUpArtView(const Bonus& bonus) override;

    engine::Ref<rewards::SpellSmallFrameView> spellSmallFrameView;

    ENGINE_FIELDS(SpellCardBonusButtonView, spellSmallFrameView)
};

}  // namespace bonuses
