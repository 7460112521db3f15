/*
 * Reads the root of an SVG for its size, viewBox and slice, and keeps the text so that it can be
 * rewritten at other pixel sizes. `Load` parses a path once and then returns the stored sprite.
 * `Parse` reports a `FormatError` as a `LoadError` that carries the sprite's name. The accessors
 * go through `Contents`, which also answers for a sprite without data.
 */
#include "Engine/Render/Sprite.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "Engine/Assets/FileValue.h"
#include "Engine/Assets/Files.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Registry.h"
#include "Engine/Render/SvgRoot.h"

namespace engine {

namespace {

// Entries are not removed, so a file that changes after its first load is not read again.
struct LoadedSprites {
    std::unordered_map<std::string, Sprite> byPath;
};

/// The viewBox, with y down as in the file. Without one it is the document's size.
Rect ReadViewBox(const SvgRoot& root, Vec2 size) {
    const std::vector<float> box = root.Numbers("viewBox", 4);
    // The file gives a corner and a size, while `Rect` takes two corners: "10 20 30 40" spans (10,
    // 20) to (40, 60).
    return box.empty() ? Rect{{0, 0}, size} : Rect{{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
}

Vec2 ReadSize(const SvgRoot& root) {
    const std::vector<float> width = root.Numbers("width", 1);
    const std::vector<float> height = root.Numbers("height", 1);
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) {
        throw FormatError("the root needs a positive width and height");
    }
    return {width[0], height[0]};
}

SpriteSlice ReadSlice(const SvgRoot& root, Vec2 size) {
    const std::vector<float> borders = root.Numbers("data-slice", 4);
    if (borders.empty()) {
        return {};
    }
    const SpriteSlice slice{borders[0], borders[1], borders[2], borders[3]};
    // Opposite borders may meet, such as 40 and 60 on a width of 100, but not overlap.
    if (std::ranges::min(borders) < 0 || slice.left + slice.right > size.x ||
        slice.top + slice.bottom > size.y) {
        throw FormatError("the borders of data-slice do not fit the picture");
    }
    return slice;
}

}  // namespace

struct Sprite::Data {
    std::string path;
    std::string svg;
    Rect viewBox;
    Vec2 size;
    Vec2 pivot;
    SpriteSlice slice;
};

Sprite Sprite::Load(const std::string& path) {
    auto& loaded = Single<LoadedSprites>().byPath;
    const auto found = loaded.find(path);
    // The right side of an assignment is evaluated first, so a failed load throws before
    // `loaded[path]` can leave an entry behind.
    return found != loaded.end() ? found->second : (loaded[path] = Parse(path, Service<IFiles>().Read(path)));
}

Sprite Sprite::Parse(std::string name, std::string svg) {
    try {
        const SvgRoot root(svg);
        const Vec2 size = ReadSize(root);
        const Rect box = ReadViewBox(root, size);
        // Has to come before the pivot, which divides by the size of the box.
        if (box.IsEmpty()) {
            throw FormatError("the viewBox is empty");
        }
        // The viewBox's origin, measured from the picture's bottom left with y up. A box of "-10
        // -40 20 50" at size 40 by 100 doubles (10, 10) to (20, 20).
        const Vec2 pivot = Vec2{-box.min.x, box.max.y} * (size / box.Size());
        const SpriteSlice slice = ReadSlice(root, size);
        Sprite sprite;
        // The moves come after everything that can throw a `FormatError`, because the handler
        // still needs `name`.
        sprite._data = std::make_shared<Data>(Data{std::move(name), std::move(svg), box, size, pivot, slice});
        return sprite;
    } catch (const FormatError& error) {
        throw LoadError(fmt::format("{}: {}", name, error.what()));
    }
}

const std::string& Sprite::Path() const {
    return Contents().path;
}

Vec2 Sprite::Size() const {
    return Contents().size;
}

Vec2 Sprite::Pivot() const {
    return Contents().pivot;
}

const SpriteSlice& Sprite::Slice() const {
    return Contents().slice;
}

std::string Sprite::SvgAt(int width, int height) const {
    const Data& data = Contents();
    const Rect& box = data.viewBox;
    // The viewBox is written even if the file has none, so that the drawing scales with the new
    // size instead of being cropped. Without an aspect ratio to preserve, it fills the width and
    // height exactly.
    return SvgRoot(data.svg).Rewrite(
        data.svg, {{"width", std::to_string(width)},
                   {"height", std::to_string(height)},
                   {"viewBox", fmt::format("{} {} {} {}", box.min.x, box.min.y, box.Width(), box.Height())},
                   {"preserveAspectRatio", "none"}});
}

const Sprite::Data& Sprite::Contents() const {
    // Static, so that accessors can return references even for a sprite without data.
    static const Data Empty;
    return _data ? *_data : Empty;
}

void Codec<Sprite>::Read(const Reader& reader, Sprite& sprite) {
    sprite = ReadFileValue<Sprite>(reader);
}

}  // namespace engine
