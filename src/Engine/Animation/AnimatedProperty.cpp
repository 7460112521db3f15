#include "Engine/Animation/AnimatedProperty.h"

#include <bit>
#include <cmath>

#include "Engine/Render/SpriteGroup.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Ui/Group.h"
#include "Engine/Ui/Image.h"

namespace engine {
namespace {

using Lanes = glm::vec4;
using Properties = std::vector<std::unique_ptr<AnimatedProperty>>;

// A rig prefetches its properties' first lines, and those of transforms fit in one, so that a write
// waits for no other line of its property.
template <class Target>
class alignas(64) PropertyOf : public AnimatedProperty {
public:
    explicit PropertyOf(Target& target) : _target(target) {}
    const void* OwnerIdentity() const final { return _target.GetWatch().Identity(); }

protected:
    Ref<Target> _target;  // a piece may be destroyed while its rig plays on
};

template <class Target, class Getter, class Setter>
class NumberProperty final : public PropertyOf<Target> {
public:
    NumberProperty(Target& target, Getter get, Setter set)
        : PropertyOf<Target>(target), _get(std::move(get)), _set(std::move(set)) {}

    void Capture() override {
        if (Target* target = this->_target.Get()) {
            _rest = _get(*target);
        }
    }

    void Write(const PropertyPose& pose, glm::bvec4 lanes) override {
        if (Target* target = this->_target.Get()) {
            _set(*target, glm::mix(_get(*target), _rest * pose.factor + pose.offset, lanes));
        }
    }

private:
    Getter _get;
    Setter _set;
    Lanes _rest{0};
};

// Angles do not read back as they were set, so all three come from the pose at rest.
class RotationProperty final : public PropertyOf<Transform> {
public:
    using PropertyOf::PropertyOf;

    void Capture() override {
        if (_target) {
            const Vec3 angles = _target->LocalEuler();
            _rest = {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
        }
    }

    void Write(const PropertyPose& pose, glm::bvec4) override {
        if (_target) {
            _target->SetLocalRotation(Turn(_rest * Vec3(pose.factor) + Vec3(pose.offset)));
        }
    }

private:
    // The same as `FromEuler`, which turns by yaw and pitch, then by roll. A clip seldom changes the first
    // two, so their turn is kept while they stay the same to the bit.
    Quat Turn(Vec3 degrees) {
        if (!_hasTilt || std::bit_cast<uint32_t>(degrees.x) != std::bit_cast<uint32_t>(_tiltDegrees.x) ||
            std::bit_cast<uint32_t>(degrees.y) != std::bit_cast<uint32_t>(_tiltDegrees.y)) {
            _tilt = FromYaw(degrees.y) * glm::angleAxis(degrees.x * DegreesToRadians, Vec3(1, 0, 0));
            _tiltDegrees = Vec2(degrees);
            _hasTilt = true;
            _isLevel = _tilt.w == 1 && std::bit_cast<uint32_t>(_tilt.x) == 0 &&
                       std::bit_cast<uint32_t>(_tilt.y) == 0 && std::bit_cast<uint32_t>(_tilt.z) == 0;
        }
        // As `glm::angleAxis` about z, with the sine and the cosine from one call, which gives the same two.
        float sine = 0;
        float cosine = 0;
        sincosf(degrees.z * DegreesToRadians * 0.5f, &sine, &cosine);
        if (_isLevel && std::isfinite(sine)) {
            // What the product with the identity comes to, to the bit: w is the cosine, never zero; x and y
            // each add up zeros of both signs, which makes +0; z adds zeros to the sine, which alters only
            // a -0.
            return Quat(cosine, Vec3(0, 0, sine + 0.f));
        }
        return _tilt * Quat(cosine, Vec3(0, 0, 1) * sine);
    }

    // In one cache line with the link; the roll needs no fourth lane, nor the kept turn a third.
    Quat _tilt;
    Vec3 _rest{0};
    Vec2 _tiltDegrees{0};
    bool _hasTilt = false;
    bool _isLevel = false;  // the kept turn is the identity, with zeros of the positive sign
};
static_assert(sizeof(RotationProperty) == 64);

template <class Target>
class SpriteProperty final : public PropertyOf<Target> {
public:
    using PropertyOf<Target>::PropertyOf;

    void Capture() override { _rest = this->_target ? this->_target->GetSprite() : Sprite(); }

    void Write(const PropertyPose& pose, glm::bvec4) override {
        if (this->_target) {
            this->_target->SetSprite(pose.sprite ? *pose.sprite : _rest);
        }
    }

private:
    Sprite _rest;
};

template <class Target, class Getter, class Setter>
void Add(Properties& found, Target& target, Getter get, Setter set) {
    found.push_back(std::make_unique<NumberProperty<Target, Getter, Setter>>(target, get, set));
}

void AddPosition(Properties& found, SceneObject& object) {
    if (object.HasRect()) {
        Add(
            found, object.GetRect(), [](RectTransform& rect) { return Lanes(rect.AnchoredPosition(), 0, 0); },
            [](RectTransform& rect, Lanes value) { rect.SetAnchoredPosition(Vec2(value)); });
    } else {
        // An object without a rectangle has a plain transform for good, so the write needs no look at the
        // transform's class, which lies on another cache line than its local pose.
        Add(
            found, object.GetTransform(), [](Transform& t) { return Lanes(t.LocalPosition(), 0); },
            [](Transform& t, Lanes value) { t.Transform::SetLocalPosition(Vec3(value)); });
    }
}

void AddScale(Properties& found, SceneObject& object) {
    Add(
        found, object.GetTransform(), [](Transform& t) { return Lanes(t.LocalScale(), 0); },
        [](Transform& t, Lanes value) { t.SetLocalScale(Vec3(value)); });
}

void AddSize(Properties& found, SceneObject& object) {
    if (object.HasRect()) {
        Add(
            found, object.GetRect(), [](RectTransform& rect) { return Lanes(rect.Size(), 0, 0); },
            [](RectTransform& rect, Lanes value) { rect.SetSize(Vec2(value)); });
    }
}

void AddActive(Properties& found, SceneObject& object) {
    Add(
        found, object, [](SceneObject& o) { return Lanes(o.IsActiveSelf() ? 1 : 0); },
        [](SceneObject& o, Lanes value) { o.SetActive(value.x > 0.5f); });
}

void AddParameter(Properties& found, SceneObject& object, const std::string& name) {
    for (const Ref<Renderer>& renderer : object.GetAll<Renderer>()) {
        if (renderer->HasFloat(name)) {
            Add(
                found, *renderer, [name](Renderer& r) { return Lanes(r.GetFloat(name)); },
                [name](Renderer& r, Lanes value) { r.SetFloat(name, value.x); });
        }
    }
}

template <class Target>
void AddSprite(Properties& found, SceneObject& object) {
    if (const Ref<Target> target = object.Get<Target>()) {
        found.push_back(std::make_unique<SpriteProperty<Target>>(*target));
    }
}

template <class Drawn>
void AddColor(Properties& found, Drawn& drawn, PropertyKind kind) {
    if (kind == PropertyKind::Tint) {
        Add(
            found, drawn, [](Drawn& d) { return Lanes(d.GetColor().r, d.GetColor().g, d.GetColor().b, 0); },
            [](Drawn& d, Lanes value) { d.SetColor({value.r, value.g, value.b, d.GetColor().a}); });
    } else if (kind == PropertyKind::Alpha) {
        Add(
            found, drawn, [](Drawn& d) { return Lanes(d.GetColor().a); },
            [](Drawn& d, Lanes value) { d.SetAlpha(value.x); });
    } else if constexpr (std::is_same_v<Drawn, Renderer>) {
        Add(
            found, drawn, [](Renderer& r) { return Lanes(r.Flash()); },
            [](Renderer& r, Lanes value) { r.SetFlash(value.x); });
    }
}

// Stops at a group, which passes its look down by itself.
void AddColorsBelow(Properties& found, SceneObject& object, PropertyKind kind) {
    if (const Ref<SpriteGroup> figure = object.Get<SpriteGroup>()) {
        AddColor<Renderer>(found, *figure, kind);
        return;
    }
    if (const Ref<ui::Group> group = object.Get<ui::Group>(); group && kind == PropertyKind::Alpha) {
        Add(
            found, *group, [](ui::Group& g) { return Lanes(g.Alpha()); },
            [](ui::Group& g, Lanes value) { g.SetAlpha(value.x); });
        return;
    }
    for (const Ref<Renderer>& renderer : object.GetAll<Renderer>()) {
        AddColor(found, *renderer, kind);
    }
    for (const Ref<ui::Element>& element : object.GetAll<ui::Element>()) {
        AddColor(found, *element, kind);
    }
    for (const std::shared_ptr<SceneObject>& child : object.ChildList()) {
        AddColorsBelow(found, *child, kind);
    }
}

}  // namespace

Properties AnimatedProperty::Find(SceneObject& object, PropertyKind kind, const std::string& parameter) {
    Properties found;
    switch (kind) {
        case PropertyKind::Position:
            AddPosition(found, object);
            break;
        case PropertyKind::Rotation:
            found.push_back(std::make_unique<RotationProperty>(object.GetTransform()));
            break;
        case PropertyKind::Scale:
            AddScale(found, object);
            break;
        case PropertyKind::Size:
            AddSize(found, object);
            break;
        case PropertyKind::Tint:
        case PropertyKind::Alpha:
        case PropertyKind::Flash:
            AddColorsBelow(found, object, kind);
            break;
        case PropertyKind::Parameter:
            AddParameter(found, object, parameter);
            break;
        case PropertyKind::Active:
            AddActive(found, object);
            break;
        case PropertyKind::Sprite:
            AddSprite<SpriteRenderer>(found, object);
            AddSprite<ui::Image>(found, object);
            break;
    }
    return found;
}

}  // namespace engine
