#pragma once

#include <vector>

#include "Game/Battlefield/GameUnits/HealthViews/HealthView.h"

namespace battlefield {

class Health;

/// Shows one health on several views.
class HealthViewList : public HealthView {
public:
    void Show() override;
    void Hide() override;
    void Setup(int maxHealth) override;
    void Refresh(int currentHealth, int previousHealth) override;

protected:
    std::vector<engine::Ref<HealthView>> views;

    ENGINE_FIELDS(HealthViewList, views)
};

/// A list that views from elsewhere in the scene can join, as the castle's bar does.
class HealthViewDynamicList final : public HealthViewList {
public:
    void AddHealthView(engine::Ref<HealthView> view) { views.push_back(view); }
    engine::Ref<battlefield::Health> Health() const { return health; }

private:
    engine::OptionalRef<battlefield::Health> health;

    ENGINE_FIELDS(HealthViewDynamicList, health)
};

}  // namespace battlefield
