#pragma once

#include "Engine/Scene/Component.h"

namespace casting {

/// Scales a view's content for bonuses that make a spell larger.
class SpellViewSizeController final : public engine::Component {
public:
    /// 0 is the authored size and 50 half as large again.
    void SetSizePercents(float viewSizePercents);

private:
    void WhenCreated() override;

    engine::Ref<engine::Transform> viewContent;
    engine::Vec3 _initialScale{1};

    ENGINE_FIELDS(SpellViewSizeController, viewContent)
};

}  // namespace casting
