/*
 * Passes the address authored on the component to the engine's URL opener on each tap.
 */
#include "Game/Flow/UIScripts/Widgets/OpenHyperlink.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/UrlOpener.h"

namespace flow {

ENGINE_REGISTER(OpenHyperlink, &OpenHyperlink::OnTap)

void OpenHyperlink::OnTap() {
    engine::Guarded([this] { engine::OpenUrl(link); });
}

}  // namespace flow
