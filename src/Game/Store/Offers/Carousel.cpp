/*
 * Brings one panel into view by shifting the whole strip sideways. `Initialize` fixes the cell
 * width from which a move works out its offset, so it has to come before the first move. Steps
 * forward and back end in `MoveToPanel`, which records the panel and then raises `OnItemShow`.
 */
#include "Game/Store/Offers/Carousel.h"

#include "Engine/Assets/Register.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/LayoutGroup.h"

namespace store {

ENGINE_REGISTER(Carousel, &Carousel::MoveToNextPanel, &Carousel::MoveToPreviousPanel)

void Carousel::Initialize(const std::vector<engine::Ref<engine::RectTransform>>& items) {
    if (items.empty()) {
        return;
    }
    for (const engine::Ref<engine::SceneObject>& control : controls) {
        control->SetActive(items.size() > 1);
    }
    layout->SetCellSize({carouselContainer->Size().x, layout->CellSize().y});
    ui::RebuildLayout(*carouselContainer);
}

void Carousel::MoveToPanel(int panelIndex) {
    _previousPanel = std::exchange(_currentPanel, panelIndex);
    // With cells 300 wide and a spacing of 20, panel 2 puts the strip at x = -640.
    const float pitch = layout->CellSize().x + layout->Spacing().x;
    carouselContainer->SetAnchoredPosition(
        {-static_cast<float>(panelIndex) * pitch, carouselContainer->AnchoredPosition().y});
    OnItemShow.Raise(panelIndex);
}

void Carousel::MoveBy(int step) {
    if (const int count = carouselContainer->Owner().ChildCount(); count > 0) {
        // Adding `count` keeps the sum from going negative: of 4 panels, a step back from 0 gives
        // (4 + 0 - 1) % 4 = 3. The test above prevents a division by zero.
        MoveToPanel((count + _currentPanel + step) % count);
    }
}

}  // namespace store
