/*
 * Spawns reward widgets from their JSON templates, feeds them rewards built by a factory and
 * checks what they show, keep or destroy. The fixture opens the services in its constructor, so a
 * test body can look them up at once. Animated widgets are judged in two steps: start something,
 * then let time pass and look again.
 */
#include "Engine/Ui/Image.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Rewards/Items/ProgressChestRewardItem.h"
#include "Game/Rewards/Items/SoloRewardCardView.h"
#include "Game/Rewards/RewardFactory.h"
#include "Game/Rewards/Widgets/ChestView.h"
#include "Game/Rewards/Widgets/LadderRewardsParticles.h"
#include "Game/Rewards/Widgets/RareSwitchers.h"
#include "Support/MetaServicesTest.h"

using namespace rewards;
using namespace boot;

namespace {

class RewardItems : public support::MetaServicesTest {
protected:
    RewardItems() { OpenServices(); }

    template <class T>
    engine::Ref<T> Make(const std::string& name) {
        // The name is pasted into the path as it is, so it must be a bare template name:
        // "SoloReward" loads templates/rewards/SoloReward.json.
        return Spawn<T>(R"({"template": "templates/rewards/)" + name + R"(.json"})");
    }

    const RewardFactory factory;
    const RewardPtr gold = factory.CreateCurrencyReward(CurrencyType::Soft, 30);
};

TEST_F(RewardItems, AGemOutOfAChestDoesNotKeepThePreviousIcon) {
    const auto solo = Make<SoloRewardCardView>("SoloReward");
    const auto plain = solo->Owner().GetInChildren<RewardItem>(engine::Search::All);
    const auto icon = plain->Owner().GetAllInChildren<ui::Image>(engine::Search::All).back();
    // Read before any SetUp, so this is the template's own picture. The gold replaces it, and the
    // gem has to bring it back.
    const engine::Sprite gemIcon = icon->GetSprite();

    solo->SetUp(gold, The<hero::SpellCardService>());
    EXPECT_NE(icon->GetSprite(), gemIcon);
    solo->SetUp(factory.CreateGemReward(Data().Gems().begin()->first, 1), The<hero::SpellCardService>());
    EXPECT_EQ(icon->GetSprite(), gemIcon);
}

TEST_F(RewardItems, TheShardItemRefusesOtherRewards) {
    EXPECT_THROW(Make<RewardItemBase>("ShardsItem")->Initialize(gold, false),
                 engine::ArgumentOutOfRangeError);
    EXPECT_EQ(TakeErrors("Wrong type of reward CurrencyReward in RewardItemForShards"), 1);
}

TEST_F(RewardItems, ALadderChestKeepsItsPictureUntilTheChestChanges) {
    const auto item = Make<ProgressChestRewardItem>("LadderChestItem");
    const auto chest = factory.CreateChestReward({}, ChestType::Wealth);
    item->Initialize(chest, false);
    const auto picture = item->Owner().GetInChildren<ChestView>();
    item->Initialize(chest, true);
    // A frame must pass before the check, or a picture already marked for destruction could still
    // look alive.
    Step();
    EXPECT_TRUE(picture);
    item->Initialize(factory.CreateChestReward({}, ChestType::Scroll), true);
    Step();
    EXPECT_FALSE(picture);
}

TEST_F(RewardItems, AListItemIsFinishedOnlyAfterItsEntranceOrASkip) {
    const auto item = Make<RewardItemForChestAllRewardsList>("ChestListItem");
    Wait(1);
    // Waiting alone finishes nothing; the entrance has to be started first.
    EXPECT_FALSE(item->IsFinished());
    item->PlayAnimation();
    EXPECT_FALSE(item->IsFinished());
    Wait(1);
    EXPECT_TRUE(item->IsFinished());
    item->PlayAnimation();
    // Ends the second run at once, with no Wait before the check.
    item->SetFinalState();
    EXPECT_TRUE(item->IsFinished());
}

TEST_F(RewardItems, ASecondBurstDuringTheFirstNeverCallsBack) {
    const auto bursts = Spawn<LadderRewardsParticles>(R"({"rect": {}, "rewards::LadderRewardsParticles": {
        "collectResourceParticlesPrefab": "templates/rewards/CollectBurst.json"}})");
    int callbacks = 0;
    EXPECT_TRUE(bursts->CollectRewards({{bursts->GetTransform(), gold}}, [&] { ++callbacks; }));
    // Refused with false while the first burst is still playing, so after three seconds the count
    // is 1, not 2.
    EXPECT_FALSE(bursts->CollectRewards({}, [&] { ++callbacks; }));
    Wait(3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(bursts->Owner().Children(), testing::IsEmpty());
}

TEST_F(RewardItems, RaritySwitchersTakeTheLastMatchAndIgnoreAMissingOne) {
    const auto view = Spawn(R"({"rect": {}, "ui::Text": {}, "children": [{"name": "A"}, {"name": "B"}],
        "rewards::TextRareSwitcher": {"text": ".", "pairs": [{"State": "Epic", "Object": "first"},
                                                             {"State": "Epic", "Object": "last"}]},
        "rewards::ObjectRareSwitcher": {"pairs": [{"State": "Rare", "Object": "A"}, {"State": "Epic", "Object": "B"}]}})");
    // No pair names Common, so SetCommon changes nothing and the Epic result stays: the text is
    // "last", A is off and B is on.
    for (const auto& switcher : view->GetAllInChildren<AbstractRareSwitcher>()) {
        switcher->SetEpic();
        switcher->SetCommon();
    }
    EXPECT_EQ(view->Get<ui::Text>()->VisibleText(), "last");
    EXPECT_FALSE(view->Children()[0]->IsActive());
    EXPECT_TRUE(view->Children()[1]->IsActive());
}

}  // namespace
