/*
 * Takes a frame through its steps in order: begin, world, overlay, end.
 */
#include "Engine/Render/RenderSystem.h"

#include "Engine/Core/Registry.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderQueue.h"

namespace engine {

void RenderSystem::DrawFrame() {
    if (!_list) {
        _list.emplace(Service<IGraphics>());
    }
    const Ref<Camera> camera = Camera::Main();
    _list->Begin(Screen::Size(), camera ? camera->Background() : Camera::DefaultBackground);
    // Without a main camera the overlay still appears, on the default background.
    if (camera) {
        Single<RenderQueue>().Draw(*_list, camera->GetProjection());
    }
    overlay.RaiseGuarded(*_list);
    _list->End();
}

std::string RenderSystem::CapturePng() {
    // Draws anew, so the picture shows the present state and not the last frame shown.
    DrawFrame();
    IGraphics& graphics = Service<IGraphics>();
    return graphics.EncodePng(graphics.ReadFrame());
}

}  // namespace engine
