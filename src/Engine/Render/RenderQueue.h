#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Render/Renderer.h"

namespace engine {

class SpriteGroup;

/// Knows the world's renderers, lays out the pieces of groups, and draws them all in order.
class RenderQueue {
public:
    /// Renderers are listed while they are enabled.
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// Groups are listed for their whole life, because a disabled one still hides its pieces.
    void AddGroup(SpriteGroup& group);
    void RemoveGroup(SpriteGroup& group);

    void Draw(DrawList& list, const Projection& projection);

private:
    /// Compares in painting order.
    struct Rank {
        auto operator<=>(const Rank&) const = default;

        RenderLayer layer;
        int order;
        float nearness;
        std::int64_t serial;
        int orderInGroup = 0;
        std::size_t item = 0;
    };

    struct Item {
        Ref<Renderer> renderer;
        Look look;
        std::optional<Affine2> inGroup;
    };

    static Rank RankOf(const Renderer& renderer, const Projection& projection);
    void Collect(const Projection& projection);
    void CollectPieces(const SceneObject& object, Affine2 toScreen, Look look, const Rank& groupRank);
    void Enqueue(Rank rank, Item item);

    std::vector<Ref<Renderer>> _renderers;
    std::vector<Ref<SpriteGroup>> _groups;
    std::vector<Item> _items;
    std::vector<Rank> _ranks;
    std::int64_t _lastSerial = 0;
    std::int64_t _pass = 0;
};

}  // namespace engine
