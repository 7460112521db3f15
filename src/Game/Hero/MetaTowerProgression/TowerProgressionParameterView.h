/*
 * Declares the row that shows one upgrade and offers it for sale. It receives finished texts and a
 * price, and reports a tap through the callback, so it needs neither the ladders nor the service.
 */
#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionData.h"

namespace engine {
class UiParticleSystem;
}  // namespace engine

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace hero {

class CardUpgradeButtonView;

/// One upgrade of the tower screen: its value, the next one and the price.
class TowerProgressionParameterView final : public engine::Component {
public:
    using BuyCallback = std::function<void(const TowerProgressionParameter&)>;

    // Must come before a tap can arrive: calling an empty `std::function` throws.
    void Initialize(const TowerProgressionParameter& param, BuyCallback buyCallback);
    TowerProgressionParameterType ParamType() const { return _param.paramType; }
    bool CanUpgrade() const;

    // The texts come already formatted; the price is that of the level in `toText`.
    void UpdateValue(const std::string& fromText, const std::string& toText, int softUpgradePrice);
    /// For the top level.
    void UpdateValue(const std::string& value);
    void ButtonBuyClick() { _buyCallback(_param); }
    void ShowBuyParticles();

private:
    void ShowValue(const std::string& value, bool hasNext);
    engine::Routine BuyAnimation();

    engine::Ref<ui::Text> title;
    engine::Ref<ui::Image> icon;
    engine::Ref<CardUpgradeButtonView> cardUpgradeButtonView;
    engine::Ref<ui::Text> fromValue;
    engine::Ref<ui::Text> toValue;
    engine::Ref<ui::Image> arrow;
    engine::Ref<engine::UiParticleSystem> buyParticleSystem;
    // Counted from the start of play, one frame after the purchase is shown. It should cover the
    // whole effect, since the object is switched off when it ends.
    float hideParticlesSeconds = 3;
    BuyCallback _buyCallback;
    // A copy, handed back to the callback on each tap.
    TowerProgressionParameter _param;
    // Kept so that a new purchase can stop the effect of the one before.
    engine::RoutineHandle _buyAnimation;

    ENGINE_FIELDS(TowerProgressionParameterView, title, icon, cardUpgradeButtonView, fromValue, toValue,
                  arrow, buyParticleSystem, hideParticlesSeconds)
};

}  // namespace hero
