#include "Engine/Navigation/Crowd.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/Ground.h"
#include "Engine/Navigation/NavigationAgent.h"

namespace engine {
namespace {

constexpr float Stiffness = 8;            // the share of an overlap that is undone per second
constexpr float MaxSharePerFrame = 0.4f;  // more would make a dense crowd shake in long frames
constexpr float MaxPushSpeed = 4;
constexpr float Sidestep = 0.6f;

/// Opposite directions for two agents on the very same spot, different for each pair.
Vec2 PartingDirection(int index, int other) {
    const auto angle = static_cast<float>(index + other);
    return Vec2(std::sin(angle), std::cos(angle)) * (index < other ? 1.f : -1.f);
}

/// Bends a push from ahead to one side, so that a walker goes round the other rather than stalling behind it.
Vec2 WithSidestep(Vec2 away, Vec2 heading) {
    const Vec2 right(heading.y, -heading.x);
    const float headOn = std::max(-glm::dot(away, heading), 0.f);
    return away + right * (glm::dot(away, right) < 0 ? -headOn : headOn) * Sidestep;
}

}  // namespace

Bounds Crowd::Body::GetBounds() const {
    return Bounds::Around(FromGround(position), Vec3(radius));
}

Crowd::Crowd() {
    FrameLoop::On(Phase::Agents).Subscribe(this, &Crowd::Step);
}

void Crowd::Add(NavigationAgent& agent) {
    _members.push_back({agent});
}

void Crowd::Remove(NavigationAgent& agent) {
    // Compared by link alone, as following each member's link would visit every agent's memory.
    const Ref<NavigationAgent> leaving = agent;
    std::erase_if(_members, [&](const Member& member) { return member.agent == leaving; });
    _grid.Remove(static_cast<int>(_members.size()));  // the others are filed anew at the next step
}

void Crowd::Step() {
    const float seconds = Time::Delta();
    _bodies.resize(_members.size());
    for (int index = 0; index < std::ssize(_members); ++index) {
        Member& member = _members[index];
        Body& body = _bodies[index];
        NavigationAgent& agent = *member.agent;
        body.position = ToGround(agent.GetTransform().Position());
        member.stride = agent.PlanStride(body.position, seconds);
        body.radius = std::max(agent.Radius(), 0.f);
        body.walks = member.stride != Vec2(0);
        _grid.Place(index, body.GetBounds());
    }
    // All pushes are worked out before anyone moves: moving an agent touches its whole object, which would
    // otherwise push the crowd's own lists out of the cache between one agent and the next.
    const float share = std::min(Stiffness * seconds, MaxSharePerFrame);
    for (int index = 0; index < std::ssize(_members); ++index) {
        _members[index].push = MoveTowards(Vec2(0), WayOutOfOverlaps(index) * share, MaxPushSpeed * seconds);
    }
    for (int index = 0; index < std::ssize(_members); ++index) {
        const Member& member = _members[index];
        member.agent->Advance(_bodies[index].position, member.stride, member.push, seconds);
    }
}

/// The move that would do this member's part in ending its overlaps. Walkers give way to those who stand, and
/// otherwise the smaller gives way more.
Vec2 Crowd::WayOutOfOverlaps(int index) {
    // What the search needs of the member itself is read once, before it.
    const Body* const bodies = _bodies.data();
    const Vec2 position = bodies[index].position;
    const float radius = bodies[index].radius;
    const bool walks = bodies[index].walks;
    const Vec2 heading = Normalized(_members[index].stride);
    Vec2 way(0);
    _grid.ForEachNear(bodies[index].GetBounds(), [&](int otherIndex) {
        const Body& other = bodies[otherIndex];
        const Vec2 offset = position - other.position;
        const float reach = radius + other.radius;
        if (glm::dot(offset, offset) >= reach * reach || otherIndex == index) {
            return;
        }
        const float distance = glm::length(offset);
        const Vec2 away = distance > 0 ? offset / distance : PartingDirection(index, otherIndex);
        const float part = walks == other.walks ? other.radius / reach : (walks ? 1.f : 0.f);
        way += WithSidestep(away, heading) * ((reach - distance) * part);
    });
    return way;
}

}  // namespace engine
