#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Ui/Container.h"

namespace ui {

class Button;
class Text;

/// A window made on demand from `templates/popups/NAME.json`, over everything else in the scene. It is
/// destroyed once it has been hidden.
///
///     Popup::Create("Confirm")->SetTexts("Buy", "Spend 10 gems?").SetActions(this, {{}, {}, buy}).Show();
class Popup final : public Container {
public:
    /// A new, hidden popup. Throws if there is no such template or its root is not a popup.
    static engine::Ref<Popup> Create(const std::string& name);

    Popup& SetTexts(const std::string& titleText, const std::string& bodyText);

    /// One for each of `buttons` in order; an empty or a missing one does nothing. Each of these buttons
    /// hides the popup and then runs its action, unless `owner` has been destroyed by then.
    Popup& SetActions(const engine::Object* owner, std::vector<std::function<void()>> actions);

private:
    void WhenCreated() override;
    void WhenVisibilityChanged(Visibility visibility) override;
    void Answer(std::size_t button);

    engine::OptionalRef<Text> title;
    engine::OptionalRef<Text> text;
    std::vector<engine::Ref<Button>> buttons;
    engine::Watch _actionOwner;
    std::vector<std::function<void()>> _actions;

    ENGINE_FIELDS(Popup, title, text, buttons)
};

}  // namespace ui
