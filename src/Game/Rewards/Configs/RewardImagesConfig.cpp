/*
 * Looks up reward pictures by type in the lists of the config. Four lookups share GetView, which
 * throws when there is no entry, while the blueprint lookup returns an empty sprite instead.
 */
#include "Game/Rewards/Configs/RewardImagesConfig.h"

#include "Engine/Assets/Register.h"
#include "Game/Rewards/Widgets/ChestImageToggle.h"
#include "Game/Rewards/Widgets/ChestView.h"

namespace rewards {

ENGINE_REGISTER(RewardImagesConfig)
ENGINE_REGISTER(GearResourceImagesConfig)

namespace {

// Turns the null of FindView into an exception naming the type. The reference points into the
// config's own list, so it must not outlive that list or a change to it.
template <class View, class Type>
const View& GetView(const std::vector<View>& views, Type type) {
    const View* view = FindView(views, type);
    if (!view) {
        throw engine::InvalidOperationError("No reward picture for " + engine::EnumName(type));
    }
    return *view;
}

}  // namespace

const ChestImages& RewardImagesConfig::FindChest(boot::ChestType type) const {
    return GetView(chestViews, type);
}

const CurrencyView& RewardImagesConfig::GetCurrencyView(boot::CurrencyType type) const {
    return GetView(currencyViews, type);
}

const ShardView& RewardImagesConfig::GetShardView(boot::RareType type) const {
    return GetView(shardViews, type);
}

const RewardImagesConfig::ProgressView& RewardImagesConfig::GetProgressView(boot::ProgressType type) const {
    return GetView(progressView, type);
}

engine::Sprite RewardImagesConfig::GetBluePrintSprite(boot::GearType type, boot::GearKitType kit) const {
    // Both values must match: an entry with the right gear type but another kit is passed over.
    const BluePrintView* found = engine::FindIf(
        bluePrints, [&](const BluePrintView& view) { return view.type == type && view.kit == kit; });
    return found ? found->sprite : engine::Sprite();
}

}  // namespace rewards
