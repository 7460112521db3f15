// The tower levels that the player has bought act on every spell tower of a match, and the cards show the
// numbers of the match.
#include <gmock/gmock.h>

#include "Drive/Sight.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/Tower/TargetDetector.h"
#include "Game/Hero/Attack/DeckSpellProvider.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionData.h"
#include "Game/Hero/SpellBook/Details/CardEvolutionDetailsView.h"
#include "Game/Hero/SpellBook/Details/UpgradablePropertyView.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Hero/SpellCards/Views/ScrollRewardView.h"
#include "Support/GameBattleTest.h"
#include "Support/GameTest.h"

namespace {

using namespace hero;
using boot::SpellId;
using Kind = TowerProgressionParameterType;

constexpr int Bought = 2;  // levels of the one upgrade that a case buys

/// The percent of a shipped ladder at a level.
float Percents(Kind kind, int level) {
    bool isOnLadder = false;
    const auto ladders = engine::LoadAsset<TowerProgressionDataHolder>(TowerProgressionDataHolder::Path);
    return ladders->Data().GetFloatProgression(kind, level, isOnLadder).Value;
}

void Buy(Kind kind, int levels) {
    boot::TowerMetaProgressModel& tower = boot::GameDataService::Instance().TowerMetaProgress();
    for (int level = 0; level < levels; ++level) {
        switch (kind) {
            case Kind::AttackSpeed:
                tower.AddTowerAttackSpeedLevel();
                break;
            case Kind::Damage:
                tower.AddTowerDamageLevel();
                break;
            case Kind::Radius:
                tower.AddTowerRadiusLevel();
                break;
        }
    }
}

/// A Magic Bolt tower, made as a match makes one, at a dummy. Each case measures one thing that the tower
/// does without its upgrade and with it, and tells what the second should be.
class TowerLevel : public support::BattleTest, public testing::WithParamInterface<Kind> {
protected:
    /// The real deck entry and the real tower, as the match's start and its bonuses make them.
    void BuildTower() {
        casting::AutoCaster& caster = *Context().AutoCaster();
        caster.RemoveAllSpellTower();
        Start(caster.AddSpellTower(Context().DeckSpellProvider()->CreateDeckSpell(
            SpellId::MagicBolt, 1, casting::SpellVariant::Default)));
        caster.Enable();
    }

    /// The damage of the first hit on a dummy in reach.
    float FirstHit() {
        const EnemyRef dummy = Dummy({0, 0, 6});
        BuildTower();
        EXPECT_TRUE(StepUntil([&] { return DamageTaken(dummy) > 0; }));
        const int damage = DamageTaken(dummy);
        Kill(dummy);
        return static_cast<float>(damage);
    }

    /// Game seconds from the first hit on a dummy to the second.
    float BetweenHits() {
        const EnemyRef dummy = Dummy({0, 0, 6});
        BuildTower();
        EXPECT_TRUE(StepUntil([&] { return DamageTaken(dummy) > 0; }));
        const int first = DamageTaken(dummy);
        int frames = 0;
        while (DamageTaken(dummy) == first && frames < 600) {
            Step();
            ++frames;
        }
        Kill(dummy);
        return static_cast<float>(frames) * FrameSeconds;
    }

    /// Whether a dummy a little beyond the bolt's own range, and within the bought one, is hit in two
    /// seconds.
    bool HitsBeyondItsRange() {
        const engine::Vec3 mage = Context().LevelViewLinks()->TargetDetector()->GetTransform().Position();
        const float beyond = 13 * (1 + Percents(Kind::Radius, Bought) / 200);
        const EnemyRef dummy = Dummy({mage.x, 0, mage.z + beyond});
        BuildTower();
        Wait(2);
        const bool hit = DamageTaken(dummy) > 0;
        Kill(dummy);
        Wait(1);
        return hit;
    }
};

TEST_P(TowerLevel, GivesEverySpellTowerTheLaddersGain) {
    const Kind kind = GetParam();
    const float gain = 1 + Percents(kind, Bought) / 100;
    ASSERT_GT(gain, 1) << "the ladder's level " << Bought << " gives nothing";
    switch (kind) {
        case Kind::Damage: {
            const float plain = FirstHit();
            Buy(kind, Bought);
            EXPECT_EQ(FirstHit(), std::round(plain * gain));
            break;
        }
        case Kind::AttackSpeed: {
            const float plain = BetweenHits();
            Buy(kind, Bought);
            EXPECT_NEAR(BetweenHits(), plain / gain, 2 * FrameSeconds);
            break;
        }
        case Kind::Radius: {
            EXPECT_FALSE(HitsBeyondItsRange());
            Buy(kind, Bought);
            EXPECT_TRUE(HitsBeyondItsRange());
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, TowerLevel, testing::Values(Kind::AttackSpeed, Kind::Damage, Kind::Radius),
                         [](const auto& info) { return engine::EnumName(info.param); });

/// The card's window in the gallery scene, for a player with the three first cards and no gear.
class TowerLevelOnCards : public support::GameTest {
protected:
    void SetUp() override {
        PlantSaveFile("after-tutorial");
        Open("CardGallery");
        Wait(1);
    }

    void OpenDetails(SpellId spell) {
        engine::FindInScene<CardEvolutionDetailsView>()->ShowDetailsWindow(spell);
        Wait(0.5);
    }

    /// The value of the window's row under that title.
    static std::string Shown(const std::string& title) {
        const auto& window = engine::FindInScene<CardEvolutionDetailsView>()->Owner();
        for (const auto& row : window.GetAllInChildren<UpgradablePropertyView>()) {
            std::map<std::string, engine::Ref<ui::Text>> texts;
            for (const auto& text : row->Owner().GetAllInChildren<ui::Text>()) {
                texts[text->Owner().Name()] = text;
            }
            if (texts["Title"] && texts["Title"]->Owner().IsActive() && texts["Title"]->GetText() == title) {
                return texts["Value"]->GetText();
            }
        }
        return "";
    }
};

TEST_F(TowerLevelOnCards, TheDetailsShowTheDamageAndCooldownOfTheMatch) {
    OpenDetails(SpellId::MagicBolt);
    EXPECT_EQ(Shown("Damage"), "20");
    EXPECT_EQ(Shown("Cooldown"), "1.5 sec");

    Buy(Kind::Damage, Bought);
    Buy(Kind::AttackSpeed, Bought);
    OpenDetails(SpellId::MagicBolt);
    EXPECT_EQ(Shown("Damage"), "24") << "+20 %";
    EXPECT_EQ(Shown("Cooldown"), "1.36 sec") << "1.5 s at +10 % speed";
}

TEST_F(TowerLevelOnCards, TheCardOfANewSpellShowsTheCooldownOfTheDetails) {
    Buy(Kind::AttackSpeed, Bought);
    OpenDetails(SpellId::MagicBolt);
    const auto scroll = engine::Template<ScrollRewardView>("templates/rewards/ScrollCard.json").Instantiate();
    scroll->SetUp(engine::FindInScene<SpellCardService>()->GetSpellCard(SpellId::MagicBolt));
    EXPECT_EQ(scroll->Owner().Find("Strip/Cooldown")->Get<ui::Text>()->GetText(), Shown("Cooldown"));
}

}  // namespace
