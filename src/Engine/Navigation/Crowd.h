#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Physics/UniformGrid.h"

namespace engine {

class NavigationAgent;

/// Moves all enabled agents once a frame, and eases apart those that overlap.
class Crowd final : public Object {
public:
    Crowd();

    void Add(NavigationAgent& agent);
    void Remove(NavigationAgent& agent);

private:
    /// An agent as the frame found it, so that the order of moving does not matter.
    struct Member {
        Ref<NavigationAgent> agent;
        Vec2 position{0};
        Vec2 stride{0};
        float radius = 0;
        Vec2 push{0};  // its part in easing the overlaps apart

        Bounds GetBounds() const;
        bool Walks() const { return stride != Vec2(0); }
    };

    void Step();
    Vec2 WayOutOfOverlaps(int index);

    std::vector<Member> _members;
    UniformGrid _grid;
};

}  // namespace engine
