#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Hero/GemViews/GemSlotData.h"

namespace ui {
class ScrollView;
}

namespace hero {

struct Gear;
class GearManagerView;
class GemList;

/// Why a gem of the bag is greyed, or marked as an improvement.
enum class ShadowedGemReason {
    NotShadowed = 0,
    LowerGemTypeInstalled = 1,
    BetterGemTypeAlreadyInstalled = 2,
    SameGemIdAlreadyInstalled = 3,
    OtherGear = 4
};

/// The gear manager's bag. It greys the gems that are no use to the piece, and marks those that beat a
/// socketed one.
class GemBagView final : public engine::Component {
public:
    void Refresh(const Gear& gear);
    void SetSelection(const Gem& gem, bool isSelected);
    /// Scrolls to the gem's cell.
    void FocusOnGem(const Gem& gem);
    void EnableTaps(bool isEnabled) { _isTapsEnabled = isEnabled; }

    static std::vector<GemSlotData> GetGemSlotsData(const Gear& gear);
    static bool IsShadowed(const Gem& gem, const Gear& gear, ShadowedGemReason& reason);
    /// Whether the gem's own piece holds a gem of its kind and a lower rarity.
    static bool HasLowerSameGemType(const Gem& gem);

private:
    static constexpr float FocusSpeed = 1;

    void WhenEnabled() override;
    void OnGemTap(const Gem& gem);

    engine::Ref<GemList> gemList;
    engine::Ref<GearManagerView> gearManager;
    engine::Ref<ui::ScrollView> scroll;
    engine::RoutineHandle _focusing;
    bool _isTapsEnabled = false;

    ENGINE_FIELDS(GemBagView, gemList, gearManager, scroll)
};

}  // namespace hero
