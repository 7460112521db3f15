/*
 * Joins the controls of a demo screen to one status line. On creation the gallery subscribes to
 * the buttons, toggles, sliders and text fields below it and to the text link, and their handlers
 * end in Report, which numbers each message. Two of the buttons also open popups, and the answers
 * to the confirming one are reported in the same way.
 */
#include "Game/DevelopmentTools/Scenes/UiGallery.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Popup.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextField.h"
#include "Engine/Ui/Toggle.h"

namespace devtools {

ENGINE_REGISTER(UiGalleryLink)
ENGINE_REGISTER(UiGallery)

void UiGalleryLink::OnPointerClick(const ui::PointerEvent& event) {
    // A tap beside the links finds no id and raises nothing.
    if (const auto id = Owner().Get<ui::Text>()->LinkAt(event.position)) {
        tapped.Raise(*id);
    }
}

void UiGallery::WhenCreated() {
    WatchControls();
    link->tapped.Subscribe(this, [this](const std::string& id) { Report("link " + id); });
    message->clicked.Subscribe(this, [] {
        ui::Popup::Create("Message")->SetTexts("Good news", "A message has a title and a text.").Show();
    });
    confirm->clicked.Subscribe(this, [this] { AskToConfirm(); });
}

void UiGallery::WatchControls() {
    // The controls are collected once, so one added later goes unreported. The name is copied into
    // the handler and does not follow a later renaming.
    for (const auto& button : Owner().GetAllInChildren<ui::Button>()) {
        button->clicked.Subscribe(this, [this, name = button->Owner().Name()] { Report(name + " tapped"); });
    }
    for (const auto& toggle : Owner().GetAllInChildren<ui::Toggle>()) {
        toggle->changed.Subscribe(
            this, [this, name = toggle->Owner().Name()](bool on) { Report(name + (on ? " on" : " off")); });
    }
    for (const auto& slider : Owner().GetAllInChildren<ui::Slider>()) {
        slider->changed.Subscribe(this,
                                  [this](float value) { Report(engine::Format("slid to {0}", value)); });
    }
    for (const auto& field : Owner().GetAllInChildren<ui::TextField>()) {
        field->changed.Subscribe(this, [this](const std::string& text) { Report("typed " + text); });
    }
}

void UiGallery::AskToConfirm() {
    // Builds one handler for each answer. The handler keeps only the pointer, so the text must
    // outlive the popup, as string literals do.
    const auto answer = [this](const char* what) { return [this, what] { Report(what); }; };
    ui::Popup::Create("Confirm")
        ->SetTexts("Reroll", "Spend 10 <sprite=\"currencies\" index=1> on three new bonuses to choose from?")
        .SetActions(this, {answer("closed"), answer("cancelled"), answer("confirmed")})
        .Show();
}

void UiGallery::Report(const std::string& what) {
    // Counts before it writes, so the first report starts with "1: ". The number tells two equal
    // reports in a row apart.
    status->SetText(engine::Format("{0}: {1}", ++_reports, what));
}

}  // namespace devtools
