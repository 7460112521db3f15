#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Hero/GearSystem/GearProgression.h"

namespace rewards {
class GearResourceImagesConfig;
class RewardImagesConfig;
}  // namespace rewards

namespace hero {

/// What gear upgrades are paid with: gold, gems, and the blueprints of one piece and kit.
class GearResources final : public engine::Component {
public:
    static int GetResourceBalance(boot::GearType gearType, boot::GearKitType kitType,
                                  boot::GearResourceType resource);
    static void SpendResource(boot::GearType gearType, boot::GearKitType kitType,
                              boot::GearResourceType resource, int count);
    /// Pays a whole price, reports the purchase and saves the balances.
    static engine::Routine SpendResources(boot::GearType gearType, boot::GearKitType kitType,
                                          std::vector<GearRequiredResource> requiredResources);

    engine::Sprite GetGearResourceIcon(boot::GearType gearType, boot::GearKitType kitType,
                                       boot::GearResourceType resource) const;

private:
    static void LogSpendResources(boot::GearType gearType, const engine::OrderedMap<std::string, int>& spent);

    engine::Ref<rewards::GearResourceImagesConfig> gearResourceImagesConfig;
    engine::Ref<rewards::RewardImagesConfig> rewardImagesConfig;

    ENGINE_FIELDS(GearResources, gearResourceImagesConfig, rewardImagesConfig)
};

}  // namespace hero
