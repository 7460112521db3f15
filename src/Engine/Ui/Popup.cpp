/*
 * Builds a popup from a JSON template under a shared canvas and ties each button to an action by
 * its index. A click goes to Answer, which hides the popup first and runs the action second.
 * Hiding comes back through WhenVisibilityChanged, which destroys the popup's object, so a popup
 * serves for one showing.
 */
#include "Engine/Ui/Popup.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Registry.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Text.h"

namespace ui {
namespace {

/// The canvas that the popups of a scene share, made when the first one is needed.
class PopupCanvas {
public:
    engine::Ref<engine::SceneObject> Get() {
        if (!_object) {
            _object = engine::SceneObject::CreateRect("Popups");
            _object->Add<Canvas>()->SetOrder(Order);
        }
        return _object;
    }

private:
    static constexpr int Order = 1000;

    engine::Ref<engine::SceneObject> _object;
};

}  // namespace

ENGINE_REGISTER(Popup)

engine::Ref<Popup> Popup::Create(const std::string& name) {
    const engine::Template<Popup> source(fmt::format("templates/popups/{}.json", name));
    return source.Instantiate(engine::Single<PopupCanvas>().Get());
}

Popup& Popup::SetTexts(const std::string& titleText, const std::string& bodyText) {
    if (title) {
        title->SetText(titleText);
    }
    if (text) {
        text->SetText(bodyText);
    }
    return *this;
}

Popup& Popup::SetActions(const engine::Object* owner, std::vector<std::function<void()>> actions) {
    // The owner is used at once to get its watch, so it must not be null.
    _actionOwner = owner->GetWatch();
    _actions = std::move(actions);
    return *this;
}

void Popup::WhenCreated() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->clicked.Subscribe(this, [this, i] { Answer(i); });
    }
}

void Popup::WhenVisibilityChanged(Visibility visibility) {
    if (visibility == Visibility::Hidden) {
        Owner().Destroy();
    }
}

void Popup::Answer(std::size_t button) {
    // Copied out before Hide, which sets off the popup's destruction. With two actions, button 2
    // is past the end, gets an empty function and only hides.
    const std::function<void()> action = button < _actions.size() ? _actions[button] : nullptr;
    Hide();
    if (action && _actionOwner.Get()) {
        action();
    }
}

}  // namespace ui
