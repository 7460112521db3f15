// The kinds of two-state switcher. Views only need "AbstractSwitcher.h".
#pragma once

#include "Engine/Ui/Animation.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace common {

/// Enables one component and disables the other.
class BehaviourSwitcher final : public AbstractSwitcher {
public:
    void SetFirst() override { Enable(true); }
    void SetSecond() override { Enable(false); }

private:
    void Enable(bool first);

    engine::OptionalRef<engine::Component> behaviour1;
    engine::OptionalRef<engine::Component> behaviour2;

    ENGINE_FIELDS(BehaviourSwitcher, behaviour1, behaviour2)
};

/// Activates one object, then deactivates the other.
class SceneObjectSwitcher final : public AbstractSwitcher {
public:
    void SetFirst() override { Swap(sceneObject1, sceneObject2); }
    void SetSecond() override { Swap(sceneObject2, sceneObject1); }

private:
    static void Swap(const engine::Ref<engine::SceneObject>& shown,
                     const engine::Ref<engine::SceneObject>& hidden);

    engine::OptionalRef<engine::SceneObject> sceneObject1;
    engine::OptionalRef<engine::SceneObject> sceneObject2;

    ENGINE_FIELDS(SceneObjectSwitcher, sceneObject1, sceneObject2)
};

class ColorSwitcher final : public AbstractSwitcher {
public:
    void SetFirst() override { graphic->SetColor(color1); }
    void SetSecond() override { graphic->SetColor(color2); }

private:
    engine::Ref<ui::Element> graphic;
    engine::Color color1;
    engine::Color color2;

    ENGINE_FIELDS(ColorSwitcher, graphic, color1, color2)
};

class TextColorSwitcher final : public AbstractSwitcher {
public:
    void SetFirst() override { text->SetColor(color1); }
    void SetSecond() override { text->SetColor(color2); }

private:
    engine::Ref<ui::Text> text;
    engine::Color color1;
    engine::Color color2;

    ENGINE_FIELDS(TextColorSwitcher, text, color1, color2)
};

class SpriteImageSwitcher final : public AbstractSwitcher {
public:
    void SetFirst() override { image->SetSprite(sprite1); }
    void SetSecond() override { image->SetSprite(sprite2); }

private:
    engine::Ref<ui::Image> image;
    engine::Sprite sprite1;
    engine::Sprite sprite2;

    ENGINE_FIELDS(SpriteImageSwitcher, image, sprite1, sprite2)
};

class TextSwitcher final : public AbstractSwitcher {
public:
    void SetFirst() override { text->SetText(text1); }
    void SetSecond() override { text->SetText(text2); }

private:
    engine::Ref<ui::Text> text;
    std::string text1;
    std::string text2;

    ENGINE_FIELDS(TextSwitcher, text, text1, text2)
};

/// Gives a rectangle one of two pairs of anchors.
class RectAnchorsSwitcher final : public AbstractSwitcher {
public:
    void SetFirst() override { Apply(firstAnchorMin, firstAnchorMax); }
    void SetSecond() override { Apply(secondAnchorMin, secondAnchorMax); }

    void SaveCurrentToFirst() { Save(firstAnchorMin, firstAnchorMax); }
    void SaveCurrentToSecond() { Save(secondAnchorMin, secondAnchorMax); }

private:
    void Apply(engine::Vec2 min, engine::Vec2 max);
    void Save(engine::Vec2& min, engine::Vec2& max) const;

    engine::OptionalRef<engine::RectTransform> rectTransform;
    engine::Vec2 firstAnchorMin;
    engine::Vec2 firstAnchorMax;
    engine::Vec2 secondAnchorMin;
    engine::Vec2 secondAnchorMax;

    ENGINE_FIELDS(RectAnchorsSwitcher, rectTransform, firstAnchorMin, firstAnchorMax, secondAnchorMin,
                  secondAnchorMax)
};

/// Plays an animation as its first look, and stops it as its second.
class UIAnimatorSwitcher final : public AbstractSwitcher {
public:
    /// From the start, also when it is already playing.
    void SetFirst() override { uiAnimator->Play(); }
    /// Stops it, and takes it back to its authored settings.
    void SetSecond() override;

private:
    bool resetAnimationOnSwitch =
        false;  // the second look holds it at its start, where an entrance is unseen
    engine::Ref<ui::Animation> uiAnimator;

    ENGINE_FIELDS(UIAnimatorSwitcher, resetAnimationOnSwitch, uiAnimator)
};

}  // namespace common
