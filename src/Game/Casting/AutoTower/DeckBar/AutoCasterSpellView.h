#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace ui {
class Image;
}

namespace casting {

class CardUIBgArt;
class SpellTowerBase;

/// The face of a spell in the deck bar: its art under a shade that runs out with the cooldown.
class AutoCasterSpellView final : public engine::Component {
public:
    void Initialize(std::shared_ptr<SpellTowerBase> autoTowerSpell);
    void Refresh();

    float Cooldown() const;

private:
    engine::Ref<CardUIBgArt> cardUIBgArt;
    engine::Ref<ui::Image> cooldownStepsFillImage;
    std::shared_ptr<SpellTowerBase> _spellTower;

    ENGINE_FIELDS(AutoCasterSpellView, cardUIBgArt, cooldownStepsFillImage)
};

}  // namespace casting
