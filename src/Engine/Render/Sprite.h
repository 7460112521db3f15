#pragma once

#include <memory>
#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"

namespace engine {

/// Design pixels of art in one unit of the world.
inline constexpr float ArtPixelsPerUnit = 100;

/// The borders of a nine-slice sprite, which keep their size when it is stretched. In design pixels.
struct SpriteSlice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteSlice&) const = default;
};

/// One SVG picture, as a value that is cheap to copy and may be empty. In JSON it is a path under the
/// assets, such as "art/ui/coin.svg", or null. Its measures need no graphics device; an empty sprite's are 0.
class Sprite {
public:
    Sprite() = default;

    /// Reads each file once. Throws if it is missing, cut short or without a size.
    static Sprite Load(const std::string& path);

    /// A sprite from SVG text, with `name` for its path.
    static Sprite Parse(std::string name, std::string svg);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Path() const;

    /// In design pixels.
    Vec2 Size() const;

    /// The viewBox's origin, in design pixels from the bottom left.
    Vec2 Pivot() const;

    const SpriteSlice& Slice() const;
    bool IsSliced() const { return Slice() != SpriteSlice{}; }

    /// The document, stretched to the given number of pixels.
    std::string SvgAt(int width, int height) const;

    struct Hash {
        std::size_t operator()(const Sprite& sprite) const {
            return std::hash<const void*>{}(sprite._data.get());
        }
    };

private:
    struct Data;
    const Data& Contents() const;

    std::shared_ptr<const Data> _data;
};

/// A sprite is loaded once for its path, so every read of the same path gives the same one.
template <>
struct Codec<Sprite> {
    static constexpr bool Plain = true;
    static void Read(const Reader& reader, Sprite& sprite);
};

}  // namespace engine
