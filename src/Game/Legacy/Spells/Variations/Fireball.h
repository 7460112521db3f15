#pragma once

#include <memory>
#include <vector>

#include "Game/Legacy/Interactions/DragDetector.h"
#include "Game/Legacy/Spells/BaseSpell.h"

namespace battlefield {
class IDamageProvider;
}

namespace legacy {

class FireballView;

/// A ball of fire that is dragged and let go, to fly on as the end of the drag went. The cast is complete as
/// soon as it is thrown.
class Fireball final : public BaseSpell, public IDragListener {
public:
    /// A drag that ends nearer than this to its start is cancelled.
    static constexpr float Threshold = 0.3f;
    /// How many of the drag's last points give the direction.
    static constexpr int DragPositionMemorySize = 5;

    Fireball(const SpellSetup& setup, engine::Ref<DragDetector> dragDetector,
             std::shared_ptr<battlefield::IDamageProvider> damageProvider);

    void OnBeginDrag(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnEndDrag(const ui::PointerEvent& event) override;
    /// Puts out a ball that is still in hand.
    void OnDeselect() override { HideView(); }
    void Clear() override;

private:
    void Cast(engine::Vec3 fromPosition);
    void Launch(engine::Vec3 direction);
    void OnExplodeAction(FireballView& view);
    void HideView();

    engine::Ref<DragDetector> _dragDetector;
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;
    std::vector<engine::Vec3> _dragPositions;  // never empty while a ball is in hand
    engine::Ref<FireballView> _view;
};

}  // namespace legacy
