/*
 * Builds a sorted list of what is visible in each frame and draws it. Collecting first walks the
 * outermost active groups, which place their pieces and pass their look down, and stamps the live
 * renderers it meets with the pass number; renderers without that stamp are then queued on their
 * own. Ranks are sorted apart from the items and refer to them by index, so an item must not move
 * once its rank is made.
 */
#include "Engine/Render/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/SpriteGroup.h"

namespace engine {

namespace {

/// Compares types instead of casting, which is slow for the many components that are no group.
const SpriteGroup* GroupOn(const SceneObject& object) {
    for (const auto& owned : object.ComponentList()) {
        const Component& component = *owned;
        // Matches the exact type only; a class derived from `SpriteGroup` would not count.
        if (typeid(component) == typeid(SpriteGroup)) {
            return static_cast<const SpriteGroup*>(&component);
        }
    }
    return nullptr;
}

// Climbs until it finds a group or runs out of parents. A nested group is left to the walk of the
// outermost one, which would otherwise queue its pieces a second time.
bool IsInsideGroup(const SceneObject& object) {
    const SceneObject* parent = object.Parent().Get();
    return parent && (GroupOn(*parent) || IsInsideGroup(*parent));
}

Affine2 LocalPlacement(const Transform& transform) {
    Affine2 placement = Affine2::Flatten(transform.LocalRotation(), transform.LocalScale());
    placement.origin = transform.LocalPosition();
    return placement;
}

}  // namespace

void RenderQueue::Add(Renderer& renderer) {
    renderer._slot = _renderers.size();
    // Enabling again gives a new, higher serial, so among equals the latest to be enabled is
    // painted last.
    renderer._serial = ++_lastSerial;
    _renderers.emplace_back(renderer);
}

void RenderQueue::Remove(Renderer& renderer) {
    // The last renderer takes over the freed slot, so it must learn its new index before the swap.
    // This reorders the list, which is harmless because ranks decide the painting order.
    _renderers.back()->_slot = renderer._slot;
    std::swap(_renderers.at(renderer._slot), _renderers.back());
    _renderers.pop_back();
}

void RenderQueue::AddGroup(SpriteGroup& group) {
    _groups.emplace_back(group);
}

void RenderQueue::RemoveGroup(SpriteGroup& group) {
    std::erase(_groups, &group);
}

void RenderQueue::Draw(DrawList& list, const Projection& projection) {
    Collect(projection);
    std::ranges::sort(_ranks, std::less{});
    for (const Rank& rank : _ranks) {
        const Item& item = _items[rank.item];
        list.SetBlend(rank.layer == RenderLayer::Additive ? Blend::Additive : Blend::Alpha);
        Guarded([&] { item.renderer->Draw({list, projection, item.look, item.inGroup}); });
    }
    // Whatever uses the list next, such as the overlay, starts with alpha blending.
    list.SetBlend(Blend::Alpha);
}

RenderQueue::Rank RenderQueue::RankOf(const Renderer& renderer, const Projection& projection) {
    const float depth = projection.Depth(renderer.GetTransform().Position()) + renderer.depthOffset;
    // Negated so that far sorts first: depth 10 becomes -10, ahead of -2. NaN has no order and
    // would break the sort.
    return {renderer.Layer(), renderer.order, std::isnan(depth) ? 0 : -depth, renderer._serial};
}

void RenderQueue::Collect(const Projection& projection) {
    // A new number makes the stamps of earlier frames stale without having to reset them.
    ++_pass;
    _items.clear();
    _ranks.clear();
    for (const Ref<SpriteGroup>& group : _groups) {
        if (group->Owner().IsActive() && !IsInsideGroup(group->Owner())) {
            CollectPieces(group->Owner(), group->Placement(projection), {}, RankOf(*group, projection));
        }
    }
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer->_queuedInPass != _pass) {
            Enqueue(RankOf(*renderer, projection), {renderer, renderer->GetLook()});
        }
    }
}

void RenderQueue::CollectPieces(const SceneObject& object, Affine2 toScreen, Look look,
                                const Rank& groupRank) {
    const SpriteGroup* group = GroupOn(object);
    if (group) {
        look = group->GetLook(look);
        // A disabled group turns transparent instead of ending the walk, because its pieces must
        // still be stamped or they would be drawn on their own.
        look.tint.a *= group->IsLive() ? 1 : 0;
        // The scale moves into the placement and is reset to 1, so that the pieces do not apply it
        // again.
        toScreen = toScreen * Affine2::Scale(Vec2(std::exchange(look.scale, 1)));
    }
    for (const auto& component : object.ComponentList()) {
        auto* piece = dynamic_cast<Renderer*>(component.get());
        if (!piece || !piece->IsLive()) {
            continue;
        }
        piece->_queuedInPass = _pass;
        // Pieces share the group's depth and serial, so nothing from outside sorts between those
        // on one layer. Their own order decides among them, then the order of the walk.
        Rank rank = groupRank;
        rank.orderInGroup = piece->order;
        Look inherited = look;
        if (piece->Layer() != RenderLayer::Upright) {
            rank.layer = piece->Layer();
            inherited.flash.a = 0;  // a shadow or a glow is no part of the body that was hit
        }
        // The group itself is stamped but not queued, as its look has already gone into its
        // pieces.
        if (piece != group) {
            Enqueue(rank, {piece, piece->GetLook(inherited), toScreen});
        }
    }
    for (const auto& child : object.ChildList()) {
        if (child->IsActive()) {
            CollectPieces(*child, toScreen * LocalPlacement(child->GetTransform()), look, groupRank);
        }
    }
}

void RenderQueue::Enqueue(Rank rank, Item item) {
    if (item.look.tint.a > 0) {
        rank.item = _items.size();
        _ranks.push_back(rank);
        _items.push_back(std::move(item));
    }
}

}  // namespace engine
