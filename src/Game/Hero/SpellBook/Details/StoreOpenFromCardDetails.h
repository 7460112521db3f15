#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Hero/SpellBook/Details/IView.h"

namespace ui {
class Popup;
}  // namespace ui

namespace hero {

/// Clears the way to the store: closes the "not enough" popup and the window that opened it.
class StoreOpenFromCardDetails final : public engine::Component {
public:
    void Initialize(engine::Ref<IView> detailsView) { _view = std::move(detailsView); }
    void OnGoToStoreButtonClicked();

private:
    void WhenCreated() override;

    engine::Ref<ui::Popup> popup;
    engine::Ref<engine::SceneObject> storeButton;  // hidden until the shop is unlocked
    engine::Ref<IView> _view;

    ENGINE_FIELDS(StoreOpenFromCardDetails, popup, storeButton)
};

}  // namespace hero
