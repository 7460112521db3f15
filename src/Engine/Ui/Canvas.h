#pragma once

#include "Engine/Ui/Widget.h"

namespace ui {

/// The root of a screen. It sizes and scales its rectangle to cover the screen, so that world positions under
/// it are screen pixels with y up, and local ones design units. One inside another only adds its order.
class Canvas final : public Widget {
public:
    /// The canvas that the object is on, or none.
    static engine::Ref<Canvas> Of(const engine::SceneObject& object) { return object.GetInParents<Canvas>(); }

    bool IsRoot() const;

    /// Screen pixels in one design unit.
    float ScaleFactor() const;

    /// 0 scales by the screen's width, 1 by its height, and values between blend the two. It counts only
    /// without `keepsDesignOnScreen`.
    float Match() const { return match; }
    void SetMatch(float value);

    void SetOrder(int value) { order = value; }

    void Modify(Appearance& appearance) const override { appearance.order += order; }

private:
    void WhenCreated() override { CoverScreen(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void CoverScreen();

    engine::Vec2 designSize{1080, 1920};
    float match = 0;
    bool keepsDesignOnScreen = true;  // scales as far as still shows all of `designSize`
    int order = 0;                    // higher ones are drawn later and touched first

    ENGINE_FIELDS(Canvas, designSize, match, keepsDesignOnScreen, order)
};

/// Keeps its rectangle inside the screen's safe area. Its parent should cover the screen.
class SafeArea final : public Widget {
private:
    void WhenEnabled() override;
    void KeepInside();

    bool top = true;
    bool bottom = true;

    ENGINE_FIELDS(SafeArea, top, bottom)
};

}  // namespace ui
