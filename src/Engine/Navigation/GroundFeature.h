#pragma once

#include "Engine/Navigation/WalkableArea.h"
#include "Engine/Scene/Component.h"

namespace engine {

/// Something that shapes where agents may walk, while it is enabled. It follows its object's place and scale.
class GroundFeature : public Component {
public:
    virtual void AddTo(WalkableArea::Layout& layout) const = 0;

protected:
    void WhenMoved() final;

private:
    void WhenEnabled() final;
    void WhenDisabled() final;
};

/// The rectangle that agents stay in, centred on its object and square to the world's axes.
/// Without one the ground is endless; of several, the one enabled last holds.
class NavigationField final : public GroundFeature {
public:
    void AddTo(WalkableArea::Layout& layout) const override;

private:
    Vec2 size{10};  // along x and z

    ENGINE_FIELDS(NavigationField, size)
};

/// A disc that agents walk round. Those that it lands on step out of it.
class NavigationObstacle final : public GroundFeature {
public:
    void AddTo(WalkableArea::Layout& layout) const override;

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    float radius = 0.5f;

    ENGINE_FIELDS(NavigationObstacle, radius)
};

}  // namespace engine
