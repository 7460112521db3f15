/*
 * Shows a mascot's messages one at a time, with an optional picture and a timer that can hold back
 * the next button. Show resets the state and starts Open, which displays the first message;
 * ShowNextMessage brings up the others. A request past the last message leads to Hide, which
 * raises OnComplete.
 */
#include "Game/Tutorial/Scenario/Mascot/MascotView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Animation.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Tutorial/Scenario/Mascot/MascotAction.h"

namespace tutorial {

ENGINE_REGISTER(MascotImageView)
ENGINE_REGISTER(MascotView, &MascotView::ShowNextMessage)

void MascotImageView::ShowImage(const engine::Sprite& sprite, const std::string& titleText) {
    image->SetSprite(sprite);
    title->SetText(titleText);
    container->Show();
}

void MascotImageView::HideImage() {
    image->SetSprite({});
    container->Hide();
}

void MascotView::Show(const MascotActionConfig& mascotData, bool needForceTimer) {
    if (_isVisible) {
        return;
    }
    _needTimer = needForceTimer;
    _isVisible = true;
    _currentMessageIndex = 0;
    _messages = mascotData.messages;
    // If the routine did not start, Hide clears the visible flag and raises OnComplete, so a
    // waiting step is released.
    if (!Start(Open(&mascotData)).IsRunning()) {
        common::Logger::LogError(
            this, fmt::format("Failed to show '{}': {} messages, title '{}', view active: {}",
                              mascotData.actionName, _messages.size(), mascotData.title, Owner().IsActive()));
        Hide();
    }
}

void MascotView::Hide() {
    // Makes a repeated Hide do nothing, so OnComplete comes once for a Show.
    if (!std::exchange(_isVisible, false)) {
        return;
    }
    // Also a dialogue that has yet to open: nobody would be left to close it.
    StopAllRoutines();
    _currentMessageIndex = 0;
    uiContainer->Hide();
    mascotImageView->HideImage();
    // Raised last, so a handler that calls Show at once finds the view free.
    OnComplete.Raise();
}

void MascotView::ShowNextMessage() {
    Start(NextMessage());
}

engine::Routine MascotView::Open(engine::Ref<const MascotActionConfig> mascotData) {
    co_await engine::EndOfFrame{};
    uiContainer->Show();
    if (mascotData->sprite) {
        mascotImageView->Owner().SetActive(true);
        mascotImageView->ShowImage(mascotData->sprite, mascotData->title);
    }
    // With the timer on, this also waits out the first delay, so OnShow comes after it. An empty
    // list hides the view here without OnShow.
    co_await NextMessage();
    if (!mascotData->messages.empty()) {
        OnShow.Raise();
    }
}

engine::Routine MascotView::NextMessage() {
    if (!_isVisible) {
        engine::Log::Warning("[MascotView] лишний показ");
    } else if (_currentMessageIndex >= _messages.size()) {
        Hide();
    } else {
        for (const engine::Ref<ui::Transition>& animator : nextMessagesAnimators) {
            animator->HideAtOnce();
            animator->Show();
        }
        // Read before the next line advances the index, or the first message would get the later
        // delay.
        const float delay = _currentMessageIndex == 0 ? firstMessageSkipDelay : nextMessageSkipDelay;
        textFiled->SetText(_messages[_currentMessageIndex++]);
        if (_needTimer) {
            co_await RunTimer(delay);
        }
        SetButtonUsable(true);
    }
}

engine::Routine MascotView::RunTimer(float delay) {
    SetButtonUsable(false);
    // With a delay of 2 and frames of 0.5, the fill goes 0, 0.25, 0.5, 0.75. A delay of zero skips
    // the loop, and with it the division.
    for (float elapsed = 0; elapsed < delay; elapsed += engine::Time::Delta()) {
        timerImage->SetFill(elapsed / delay);
        co_await engine::NextFrame{};
    }
}

// The timer image is enabled exactly when the button is not.
void MascotView::SetButtonUsable(bool usable) {
    nextButton->SetInteractable(usable);
    nextButtonImage->SetEnabled(usable);
    timerImage->SetEnabled(!usable);
    if (usable) {
        nextButtonAnimator->Play();
    }
}

}  // namespace tutorial
