#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Common/Tools/ProtectedCoroutineLauncher.h"
#include "Game/Hero/Page/PresetsButtons.h"

namespace ui {
class Text;
}

namespace hero {

class GearSlotView;
class HeroPage;

/// The upper half of the hero page: the six pieces, the total attack and the preset buttons.
class HeroGearView final : public engine::Component {
public:
    void Initialize() { Refresh(); }
    /// Only while the main screen's services are there.
    void Refresh();
    /// Ignored while another switch is being saved.
    void GearPresetTap(PresetClickedEventArgs args);

private:
    void WhenEnabled() override;
    engine::Routine ApplyPreset(int presetIndex);

    engine::Ref<PresetsButtons> presetsButtons;
    engine::Ref<ui::Text> atkField;
    engine::Ref<HeroPage> heroPage;
    std::vector<engine::Ref<GearSlotView>> gearSlots;
    common::ProtectedCoroutineLauncher _presetSwitch;

    ENGINE_FIELDS(HeroGearView, presetsButtons, atkField, heroPage, gearSlots)
};

}  // namespace hero
