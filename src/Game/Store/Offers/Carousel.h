#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace engine {
class RectTransform;
}

namespace ui {
class Grid;
}

namespace store {

/// Shows one child of a strip at a time, and wraps round at both ends.
class Carousel final : public engine::Component {
public:
    /// Makes each item as wide as the strip's rectangle. The strip stays where it is.
    void Initialize(const std::vector<engine::Ref<engine::RectTransform>>& items);
    void MoveToPanel(int panelIndex);
    void MoveToNextPanel() { MoveBy(1); }
    void MoveToPreviousPanel() { MoveBy(-1); }
    /// The panel that was shown before the last move.
    int PreviousPanelIndex() const { return _previousPanel; }

    engine::Event<int> OnItemShow;

private:
    void MoveBy(int step);

    engine::Ref<engine::RectTransform> carouselContainer;
    engine::Ref<ui::Grid> layout;                            // the strip's, with one row
    std::vector<engine::Ref<engine::SceneObject>> controls;  // shown for two items or more
    int _currentPanel = 0;
    int _previousPanel = 0;

    ENGINE_FIELDS(Carousel, carouselContainer, layout, controls)
};

}  // namespace store
