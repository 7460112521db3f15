#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Ui/PointerEvent.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace devtools {

/// Tells which link of the text on its object was tapped.
class UiGalleryLink final : public engine::Component, public ui::IPointerHandler {
public:
    void OnPointerClick(const ui::PointerEvent& event) override;

    engine::Event<const std::string&> tapped;
};

/// Runs the developer scene that shows the interface kit: numbers and reports what each control under it
/// does.
class UiGallery final : public engine::Component {
private:
    void WhenCreated() override;
    void WatchControls();
    void AskToConfirm();
    void Report(const std::string& what);

    engine::Ref<ui::Text> status;
    engine::Ref<UiGalleryLink> link;
    engine::Ref<ui::Button> message;
    engine::Ref<ui::Button> confirm;
    int _reports = 0;

    ENGINE_FIELDS(UiGallery, status, link, message, confirm)
};

}  // namespace devtools
