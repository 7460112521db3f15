#pragma once

#include "Engine/Render/Graphics.h"

namespace platform {

/// What drawing with and without a window share: reading SVG and writing PNG.
class SdlGraphics : public engine::IGraphics {
public:
    engine::Bitmap RasterizeSvg(std::string_view svg) final;
    std::string EncodePng(const engine::Bitmap& bitmap) final;
};

}  // namespace platform
