/*
 * Shows the consent form from its template and reports the answer while the form is still hiding.
 */
#include "Platform/LocalServices/ConsentForm.h"

#include "Engine/Assets/Register.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/Container.h"

namespace platform {

ENGINE_REGISTER(ConsentForm, &ConsentForm::Accept, &ConsentForm::Decline)

engine::Ref<ConsentForm> ConsentForm::Open() {
    const auto form = engine::Template<ConsentForm>("templates/services/ConsentForm.json").Instantiate();
    form->Owner().KeepAcrossScenes();
    form->window->Show();
    return form;
}

void ConsentForm::Answer(bool accepted) {
    // Subscribed before Hide, so that the end of the hiding cannot be missed, even if it comes at
    // once.
    window->hideFinished.Subscribe(this, [this] { Owner().Destroy(); });
    window->Hide();
    answered.Raise(accepted);
}

}  // namespace platform
