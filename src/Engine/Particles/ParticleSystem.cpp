/*
 * Hosts an emitter as a world renderer. Enabling decides whether the system is flat and switches
 * the emitter on; each late update then simulates it until it is idle, when the updates rest until
 * `WhenBusy` wakes them. `CurrentPose` places births and `View` places the drawing, and the two
 * must agree on the space that particles live in: the group's, the object's or the world's.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Particles/ParticlePainter.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteGroup.h"

namespace engine {

ENGINE_REGISTER(ParticleSystem, &ParticleSystem::Play, &ParticleSystem::Stop, &ParticleSystem::Emit)

void ParticleSystem::WhenEnabled() {
    Renderer::WhenEnabled();
    // Set before `SwitchOn`, since `CurrentPose` reads the flag as soon as something is emitted.
    SetFlat(static_cast<bool>(Owner().GetInParents<SpriteGroup>()));
    SwitchOn();
}

void ParticleSystem::WhenDisabled() {
    SwitchOff();
    Renderer::WhenDisabled();
}

// Most systems are idle most of the time, and rest: there are thousands in a battle.
void ParticleSystem::LateUpdate() {
    if (IsIdle()) {
        RestLateUpdate();
        return;
    }
    Simulate(Time::Delta(), *this);
}

void ParticleSystem::WhenBusy() {
    WakeLateUpdate();
}

void ParticleSystem::Draw(const RenderContext& context) {
    // Tested before the call so that an empty system does not work out its view.
    if (!Particles().empty()) {
        PaintParticles(context.list, Particles(), Looks(), *this, View(context), context.look.tint);
    }
}

RenderLayer ParticleSystem::DefaultLayer() const {
    // Additive wins over the facing, so additive ground particles do not go to the ground layer.
    if (additive) {
        return RenderLayer::Additive;
    }
    return facing == ParticleFacing::Ground ? RenderLayer::Ground : RenderLayer::Upright;
}

EmitterPose ParticleSystem::CurrentPose() const {
    if (IsFlat()) {
        return {.isFlat = true};
    }
    const Ref<Camera> camera = Camera::Main();
    const Vec3 screenUp = camera ? camera->GetTransform().Rotation() * Up : Up;
    // Local particles are born without the object's transform, because `View` applies it when
    // drawing; giving it here too would apply it twice.
    if (local) {
        return {.screenUp = screenUp};
    }
    const Transform& transform = GetTransform();
    return {transform.Position(), transform.Rotation(), transform.Scale(), screenUp};
}

ParticleView ParticleSystem::View(const RenderContext& context) const {
    const Projection& projection = context.projection;
    if (context.inGroup) {
        // The look's scale acts on positions as well as sprites here, unlike in the world case
        // below, where it only reaches `view.sprite`.
        return ParticleView::Flat(*context.inGroup * Affine2::Scale(Vec2(context.look.scale)));
    }
    const Transform& transform = GetTransform();
    const Vec3 scale = local ? transform.Scale() : Vec3(1);
    const Quat turn = local ? transform.Rotation() : Quat();
    ParticleView view{projection.ToScreen(local ? transform.Position() : Vec3(0)),
                      projection.DirectionToScreen(turn * Right * scale.x),
                      projection.DirectionToScreen(turn * Up * scale.y),
                      projection.DirectionToScreen(turn * Forward * scale.z)};
    // Ground sprites lie along the projected x and z axes. Others stay upright and square to the
    // screen, and `abs` keeps a mirrored object from flipping them: 50 pixels per unit and a local
    // x scale of -2 give 100.
    const Affine2 plane = facing == ParticleFacing::Ground
                              ? Affine2{view.x, view.z}
                              : Affine2::Scale(Vec2(projection.PixelsPerUnit() * std::abs(scale.x)));
    view.sprite = plane * Affine2::Scale(Vec2(context.look.scale));
    return view;
}

}  // namespace engine
