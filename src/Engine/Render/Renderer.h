#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Render/Projection.h"
#include "Engine/Render/RenderParameters.h"
#include "Engine/Scene/Component.h"

namespace engine {

class DrawList;

/// The world's layers, in painting order. Additive brightens what lies under it.
enum class RenderLayer { Backdrop, Ground, Upright, Additive };
ENGINE_ENUM(RenderLayer, Backdrop, Ground, Upright, Additive)

/// What a renderer draws with.
struct RenderContext {
    DrawList& list;
    const Projection& projection;
    const Look& look;
    /// Inside a `SpriteGroup`: from the object's local units to the screen.
    const std::optional<Affine2>& inGroup;
};

/// The base of everything that is seen in the world. While enabled it is drawn by layer, then by `order`,
/// then from far to near.
class Renderer : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// How far the shape is painted over with the flash colour, 0..1.
    float Flash() const { return flash; }
    void SetFlash(float amount) { flash = amount; }
    void SetFlashColor(Color value) { flashColor = value; }

    int Order() const { return order; }
    void SetOrder(int value) { order = value; }

    RenderLayer Layer() const { return layer.value_or(DefaultLayer()); }
    void SetLayer(RenderLayer value) { layer = value; }

    /// Named parameters. One that the template does not list reads as zero, and setting it does nothing.
    bool HasFloat(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool HasColor(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    /// Forgets the named parameters, as if the template listed none. Overlays stay.
    void ClearParameters();

    /// Lays a copy of `parameter` over the renderer, such as a coat of frost. It shows for as long as the
    /// caller keeps the result, through which its value is set.
    [[nodiscard]] std::shared_ptr<FloatParameter> AddOverlay(const FloatParameter& parameter);

    /// `outer` with this renderer's colour, flash, parameters and overlays added.
    Look GetLook(const Look& outer = {}) const;

protected:
    virtual void Draw(const RenderContext& context) = 0;

    /// The layer of a renderer whose template names none.
    virtual RenderLayer DefaultLayer() const { return RenderLayer::Upright; }

    /// Overrides must call these.
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class RenderQueue;

    Color color{1, 1, 1, 1};
    float flash = 0;
    Color flashColor{1, 1, 1, 1};
    std::optional<RenderLayer> layer;
    int order = 0;
    float depthOffset = 0;  // world units; negative sorts nearer
    std::vector<FloatParameter> floats;
    std::vector<ColorParameter> colors;
    std::vector<std::weak_ptr<const FloatParameter>> _overlays;
    std::size_t _slot = 0;  // these three belong to `RenderQueue`
    std::int64_t _serial = 0;
    std::int64_t _queuedInPass = 0;

    ENGINE_FIELDS(Renderer, color, flash, flashColor, layer, order, depthOffset, floats, colors)
};

}  // namespace engine
