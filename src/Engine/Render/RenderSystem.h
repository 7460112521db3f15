#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/DrawList.h"

namespace engine {

/// Draws frames on the `IGraphics` service: the world through the main camera, then the overlay. Reach it
/// with `Single<RenderSystem>()`. Nothing is drawn, and no device is needed, until a frame is asked for.
class RenderSystem final : public Object {
public:
    void DrawFrame();

    /// Draws a frame and returns it as the bytes of a PNG file.
    std::string CapturePng();

    /// Raised after the world is drawn, for the user interface.
    Event<DrawList&> overlay;

private:
    std::optional<DrawList> _list;
};

}  // namespace engine
