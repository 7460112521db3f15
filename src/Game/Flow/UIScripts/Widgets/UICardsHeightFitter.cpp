/*
 * Resizes or shifts a panel of cards relative to a target panel. FitUpdate picks one of four paths
 * by border and mode. Positions are measured in pixels and panel sizes in layout units, so each
 * path converts with UnitsPerPixel before it takes Clearance off.
 */
#include "Game/Flow/UIScripts/Widgets/UICardsHeightFitter.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Scene/RectTransform.h"

namespace flow {

ENGINE_REGISTER(UICardsHeightFitter, &UICardsHeightFitter::FitUpdate)

void UICardsHeightFitter::FitUpdate() {
    if (fitType != FitType::TopBorder && fitType != FitType::BottomBorder) {
        throw engine::ArgumentOutOfRangeError("fitType");
    }
    const bool isTop = fitType == FitType::TopBorder;
    if (fitMode == FitMode::Scale) {
        isTop ? FitTop() : FitBottom();
    } else if (fitMode == FitMode::Move) {
        isTop ? MoveFitTop() : MoveFitBottom();
    }
}

void UICardsHeightFitter::FitTop() {
    FitInto(mainScreen->WorldRect().max.y - targetPanel->Position().y);
}

void UICardsHeightFitter::FitBottom() {
    FitInto(targetPanel->Position().y - mainScreen->WorldRect().min.y);
}

void UICardsHeightFitter::MoveFitTop() {
    const float distance = UnitsPerPixel() * (cardsPanel->Position().y - targetPanel->Position().y);
    // With a distance of 300, a lower edge at -100 and a clearance of 60, the gap is 140 and the
    // panel moves down by 70. An overlap makes the gap negative and moves it up. Each further call
    // halves what is left.
    MoveBy(-(distance + cardsPanel->LocalRect().min.y - Clearance()) / 2);
}

void UICardsHeightFitter::MoveFitBottom() {
    const float distance = UnitsPerPixel() * (targetPanel->Position().y - cardsPanel->Position().y);
    MoveBy((distance - cardsPanel->LocalRect().max.y - Clearance()) / 2);
}

float UICardsHeightFitter::UnitsPerPixel() const {
    const engine::Rect screen = mainScreen->WorldRect();
    // The screen must already have a height, as it is the divisor. 1920 units over 960 pixels give
    // 2.
    return mainScreen->Size().y / (screen.max.y - screen.min.y);
}

float UICardsHeightFitter::Clearance() const {
    return targetPanel->Size().y / 2 + mainScreen->Size().y * yMarginPercent;
}

void UICardsHeightFitter::FitInto(float pixels) {
    // At 2 units per pixel, 200 pixels less a clearance of 100 leave 300 units. A screen of 1920
    // units caps that at 0.15 * 1920 = 288.
    const float height = std::min(UnitsPerPixel() * pixels - Clearance(), mainScreen->Size().y * maxYPercent);
    // The room is negative when the target lies closer to the edge than the clearance; the panel
    // then gets no height.
    cardsPanel->SetSize({cardsPanel->Size().x, std::max(height, 0.f)});
}

void UICardsHeightFitter::MoveBy(float units) {
    cardsPanel->Translate({0, units / UnitsPerPixel(), 0});
}

}  // namespace flow
