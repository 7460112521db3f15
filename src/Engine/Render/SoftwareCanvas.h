#pragma once

#include <memory>

#include "Engine/Render/Graphics.h"

namespace engine {

/// Paints batches into memory the way a graphics card does, with sub-pixel corners and linear filtering, so
/// that a picture taken without a window shows what a player sees.
class SoftwareCanvas {
public:
    /// The only kind of texture that `Draw` accepts.
    static std::unique_ptr<ITexture> CreateTexture(int width, int height);

    void Clear(int width, int height, Pixel background);
    void Draw(const Batch& batch);
    const Bitmap& Frame() const { return _frame; }

private:
    Bitmap _frame;
};

}  // namespace engine
