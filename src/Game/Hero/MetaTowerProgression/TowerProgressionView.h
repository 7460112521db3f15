#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionData.h"

namespace hero {

class TowerProgressionParameterView;
class TowerProgressionService;

/// The tower screen: a row for each upgrade, kept in step with the player's gold.
class TowerProgressionView final : public engine::Component {
public:
    void UpdateValues();
    /// How many of the upgrades can be bought now.
    int GetNotificationCount() const;
    /// An empty link before the rows are made.
    engine::Ref<TowerProgressionParameterView> GetParamView(TowerProgressionParameterType paramType) const;
    void OnBuyClick(const TowerProgressionParameter& param) { Start(Buy(param)); }

    engine::Event<> RefreshAction;

private:
    void WhenCreated() override;
    void FirstUpdate() override { Start(Initialize()); }
    engine::Routine Initialize();
    void UpdateParam(const TowerProgressionParameter& param, TowerProgressionParameterView& view) const;
    engine::Routine Buy(TowerProgressionParameter param);

    engine::Ref<TowerProgressionViewData> viewData;
    engine::Template<TowerProgressionParameterView> paramPrefab;
    engine::Ref<engine::SceneObject> paramsParent;
    engine::Ref<TowerProgressionDataHolder> towerProgressionData;
    engine::Ref<TowerProgressionService> towerProgressionService;
    bool _isInitialized = false;
    std::vector<engine::Ref<TowerProgressionParameterView>> _spawnedViews;

    ENGINE_FIELDS(TowerProgressionView, viewData, paramPrefab, paramsParent, towerProgressionData,
                  towerProgressionService)
};

}  // namespace hero
