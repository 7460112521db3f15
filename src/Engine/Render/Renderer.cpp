/*
 * Holds a renderer's named parameters and works out the `Look` it is drawn with. Setters only
 * store values; they take effect when the queue next calls `GetLook` while collecting a frame.
 * Enabling and disabling list the renderer in the queue and take it off again, so the two have to
 * come in pairs.
 */
#include "Engine/Render/Renderer.h"

#include <algorithm>

#include "Engine/Core/Registry.h"
#include "Engine/Render/RenderQueue.h"

namespace engine {

namespace {

// Gives a pointer into the vector, or null. It holds only until the vector changes.
template <class Parameters>
auto* Named(Parameters& parameters, std::string_view name) {
    const auto found = std::ranges::find_if(parameters, [&](const auto& each) { return each.name == name; });
    return found == parameters.end() ? nullptr : &*found;
}

/// A name may be listed more than once, to drive several effects.
template <class Parameter, class Value>
void SetAll(std::vector<Parameter>& parameters, std::string_view name, Value value) {
    for (Parameter& parameter : parameters) {
        if (parameter.name == name) {
            parameter.value = value;
        }
    }
}

}  // namespace

bool Renderer::HasFloat(std::string_view name) const {
    return Named(floats, name) != nullptr;
}

float Renderer::GetFloat(std::string_view name) const {
    // Where a name is repeated the first entry answers, though after `SetFloat` they all hold the
    // same value.
    const FloatParameter* parameter = Named(floats, name);
    return parameter ? parameter->value : 0;
}

void Renderer::SetFloat(std::string_view name, float value) {
    SetAll(floats, name, value);
}

bool Renderer::HasColor(std::string_view name) const {
    return Named(colors, name) != nullptr;
}

Color Renderer::GetColor(std::string_view name) const {
    const ColorParameter* parameter = Named(colors, name);
    return parameter ? parameter->value : Transparent;
}

void Renderer::SetColor(std::string_view name, Color value) {
    SetAll(colors, name, value);
}

void Renderer::ClearParameters() {
    floats.clear();
    colors.clear();
}

std::shared_ptr<FloatParameter> Renderer::AddOverlay(const FloatParameter& parameter) {
    // Links whose owners have let go are swept here, so the list does not grow as effects come and
    // go.
    std::erase_if(_overlays, [](const auto& overlay) { return overlay.expired(); });
    auto overlay = std::make_shared<FloatParameter>(parameter);
    _overlays.push_back(overlay);
    return overlay;
}

Look Renderer::GetLook(const Look& outer) const {
    // The outer flash is left out on purpose; it is added last.
    Look look{.tint = outer.tint * color, .scale = outer.scale, .fill = outer.fill};
    // Overlays go first, so that a hit shows on top of a coat of frost.
    for (const auto& link : _overlays) {
        // Locking keeps the overlay alive while it is applied, and gives null once its owner has
        // dropped it.
        if (const auto overlay = link.lock()) {
            overlay->ApplyTo(look);
        }
    }
    for (const ColorParameter& parameter : colors) {
        parameter.ApplyTo(look);
    }
    for (const FloatParameter& parameter : floats) {
        parameter.ApplyTo(look);
    }
    // The renderer's own flash covers those of its parameters, and the outer one covers them all.
    // The outer strength is already in its alpha, hence the amount of 1.
    look.AddFlash(flashColor, flash);
    look.AddFlash(outer.flash, 1);
    return look;
}

void Renderer::WhenEnabled() {
    Single<RenderQueue>().Add(*this);
}

void Renderer::WhenDisabled() {
    Single<RenderQueue>().Remove(*this);
}

}  // namespace engine
