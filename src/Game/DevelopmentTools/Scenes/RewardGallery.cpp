/*
 * Makes a list of sample rewards, lays them out as items and fills the single views beside them.
 * The samples must come first, because the items, the stepper, RevealNext and Burst all draw on
 * that list. RevealNext steps through it, while Burst uses only its first entry.
 */
#include "Game/DevelopmentTools/Scenes/RewardGallery.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Rewards/Generation/GemRewardProvider.h"
#include "Game/Rewards/Items/ProgressChestRewardItem.h"
#include "Game/Rewards/Items/RewardItemForQuestStepper.h"
#include "Game/Rewards/Items/SoloRewardCardView.h"
#include "Game/Rewards/Items/SpellRewardItem.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Rewards/Widgets/ChestImageToggle.h"
#include "Game/Rewards/Widgets/LadderRewardsParticles.h"

namespace devtools {

using boot::MetaGameContext;
using boot::RareType;
using boot::SpellId;

ENGINE_REGISTER(RewardGallery, &RewardGallery::RevealNext, &RewardGallery::Burst)

void RewardGallery::FirstUpdate() {
    MakeSamples();
    // Goes through the whole list plain and then doubled, so ten samples make twenty items.
    for (const bool isDoubled : {false, true}) {
        for (const rewards::RewardPtr& sample : _samples) {
            AddItem(sample, isDoubled);
        }
    }
    const casting::SpellCollectionConfig& spells = *MetaGameContext::Instance()->SpellCollectionConfig();
    newSpell->Initialize(*spells.GetSpell(SpellId::Beam));
    offer->Initialize(*spells.GetSpell(SpellId::Wind), 40);
    ladderChest->Initialize(rewards::RewardFactory().CreateChestReward({}, boot::ChestType::Scroll), true);
    stepper->Initialize(_samples.front(), 100, 155);
    chest->PlayShakeClosedAnimation();
}

void RewardGallery::MakeSamples() {
    const rewards::RewardFactory factory;
    _samples = {factory.CreateCurrencyReward(boot::CurrencyType::Soft, 1250),
                rewards::GemRewardProvider(factory).GetRandomGemReward(RareType::Common),
                factory.CreateIndividualShardReward(SpellId::Fireball, 3),
                factory.CreateScrollReward(SpellId::Katana),
                factory.CreateUniversalShardReward(RareType::Epic, 15),
                factory.CreateBlueprintReward(boot::GearType::Hat, boot::GearKitType::Default, 4),
                factory.CreateSkipitsReward(2),
                factory.CreateCurrencyReward(boot::CurrencyType::Hard, 20),
                factory.CreateProgressReward(boot::ProgressType::Experience, 60),
                factory.CreateChestReward({factory.CreateSkipitsReward(1)}, boot::ChestType::Wealth)};
}

void RewardGallery::AddItem(const rewards::RewardPtr& reward, bool isDoubled) {
    // The shard check on the next line wins over this one: a reward with a shard spell gets the
    // shard item, and only the others are split into gem and plain.
    const auto& other = reward->As<rewards::GemReward>() ? gemItem : plainItem;
    (rewards::ShardSpellOf(*reward) ? shardItem : other).Instantiate(items)->Initialize(reward, isDoubled);
}

void RewardGallery::RevealNext() {
    // The remainder starts the list over: with ten samples, the eleventh press shows the first one
    // again.
    Start(Reveal(_samples[_revealed++ % _samples.size()]));
}

// Takes the reward by value, since the routine lives on after the call that started it and needs
// the reward after its wait.
engine::Routine RewardGallery::Reveal(rewards::RewardPtr reward) {
    const engine::Ref<MetaGameContext> context = MetaGameContext::Instance();
    // The chest opens and the card appears only once collecting has finished.
    co_await context->RewardService()->CollectRewardsRoutine({reward}, "Gallery");
    chest->SetOpened(true);
    solo->SetUp(reward, context->SpellCardService());
    soloEntrance->PlayAnimations();
    solo->ShowBGEffects();
    solo->AnimateAdditionalShards();
}

void RewardGallery::Burst() {
    // The count is handed over as a callback, so that it does not start along with the bursts.
    bursts->CollectRewards({{stepper->GetTransform(), _samples.front()}},
                           [this] { stepper->StartFromToAnimation(); });
}

}  // namespace devtools
