#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Scene/Component.h"

namespace flow {

/// Fits a panel of cards into the room above or below a target panel, by its height or by moving it.
class UICardsHeightFitter final : public engine::Component {
public:
    enum class FitType { TopBorder = 0, BottomBorder = 1 };
    enum class FitMode { Scale = 0, Move = 1 };

    /// Runs the one of the four below that `fitType` and `fitMode` name.
    void FitUpdate();

    /// These two give the panel the height between the target and the screen's edge.
    void FitTop();
    void FitBottom();
    /// These two close half of the gap between the panel and the target.
    void MoveFitTop();
    void MoveFitBottom();

private:
    float UnitsPerPixel() const;
    /// From the target's middle to where the cards may begin.
    float Clearance() const;
    void FitInto(float pixels);
    void MoveBy(float units);

    engine::Ref<engine::RectTransform> cardsPanel;
    engine::Ref<engine::RectTransform> mainScreen;
    engine::Ref<engine::RectTransform> targetPanel;
    FitType fitType = FitType::TopBorder;
    FitMode fitMode = FitMode::Scale;
    float yMarginPercent = 0.02f;  // these two are shares of the screen's height
    float maxYPercent = 0.15f;

    ENGINE_FIELDS(UICardsHeightFitter, cardsPanel, mainScreen, targetPanel, fitType, fitMode, yMarginPercent,
                  maxYPercent)
};
ENGINE_ENUM(UICardsHeightFitter::FitType, TopBorder, BottomBorder)
ENGINE_ENUM(UICardsHeightFitter::FitMode, Scale, Move)

}  // namespace flow
