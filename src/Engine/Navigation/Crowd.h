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
        Vec2 stride{0};
        Vec2 push{0};  // its part in easing the overlaps apart
    };

    /// What the search for overlaps reads of a member, four to a cache line.
    struct Body {
        Vec2 position{0};
        float radius = 0;
        bool walks = false;

        Bounds GetBounds() const;
    };

    void Step();
    Vec2 WayOutOfOverlaps(int index);

    std::vector<Member> _members;
    std::vector<Body> _bodies;  // by member, filled anew at each step
    UniformGrid _grid;
};

}  // namespace engine
