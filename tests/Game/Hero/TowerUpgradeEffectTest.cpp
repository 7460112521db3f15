// The tower levels that the player has bought act on every spell tower of a match, the cards show the
// numbers of the match, and even the top radius level leaves the targets below the HUD.
#include <gmock/gmock.h>

#include "Drive/Sight.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerFactory.h"
#include "Game/Casting/Tower/TargetDetector.h"
#include "Game/Hero/Attack/DeckSpellProvider.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionData.h"
#include "Game/Hero/SpellBook/Details/CardEvolutionDetailsView.h"
#include "Game/Hero/SpellBook/Details/UpgradablePropertyView.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Hero/SpellCards/Views/ScrollRewardView.h"
#include "Support/GameBattleTest.h"
#include "Support/GameMatchTest.h"
#include "Support/GameTest.h"

namespace {

using namespace hero;
using boot::SpellId;
using Kind = TowerProgressionParameterType;

constexpr int Bought = 2;  // levels of the one upgrade that a case buys

const TowerProgressionData& Ladders() {
    return engine::LoadAsset<TowerProgressionDataHolder>(TowerProgressionDataHolder::Path)->Data();
}

/// The percent of a shipped ladder at a level.
float Percents(Kind kind, int level) {
    bool isOnLadder = false;
    return Ladders().GetFloatProgression(kind, level, isOnLadder).Value;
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

/// Where a tower can pick its first target at the farthest. A second one, of a bonus that adds targets, is
/// sought within `maxTargetDetectionRange`, which the ladder leaves alone.
struct Reach {
    SpellId spell{};
    int level = 0;
    float range = 0;
    engine::Vec3 point{};  // on the ground, straight up the field from where the tower searches
};

/// A match at the top radius level with the shipped HUD, on a screen of the case's size.
class TowerReach : public support::MatchTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        options.width = GetParam().x;
        options.height = GetParam().y;
        Open("Meta");
        Buy(Kind::Radius, Ladders().GetTopLevel(Kind::Radius));
        StartMatch();
        Wait(1);  // the HUD slides in
    }

    /// Of every spell at every card level, each tower built as a match builds it.
    static Reach Farthest() {
        const auto catalogue =
            engine::LoadAsset<casting::SpellCollectionConfig>("configs/spells/Spells.json");
        const auto& factory = *engine::FindInScene<casting::SpellTowerFactory>();
        const engine::Vec3 mage = Context().LevelViewLinks()->TargetDetector()->GetTransform().Position();
        Reach farthest;
        for (const engine::Ref<casting::SpellConfig>& spell : catalogue->spells) {
            for (const engine::Ref<casting::SpellProgression>& row : spell->GetProgressions()) {
                const auto tower = factory.Create(Context().DeckSpellProvider()->CreateDeckSpell(
                    spell->ID(), row->level, casting::SpellVariant::Default));
                const float range = tower->State().TowerParams.range;
                // A field spell searches from where it starts, the others from the mage; the search is a
                // sphere, and enemies stand on the ground.
                auto* field = dynamic_cast<casting::DirectionSpell*>(&tower->Spell());
                const engine::Vec3 from = field ? field->GetStartPosition() : mage;
                const engine::Vec3 point{from.x, 0, from.z + std::sqrt(range * range - from.y * from.y)};
                if (point.z > farthest.point.z) {
                    farthest = {spell->ID(), row->level, range, point};
                }
            }
        }
        return farthest;
    }

    /// The lowest that the top HUD draws, in screen pixels from the bottom; the screen's height when it draws
    /// nothing.
    float HudLowerEdge() const {
        auto lowest = static_cast<float>(GetParam().y);
        const auto lower = [&](const engine::SceneObject& object) {
            if (ui::AppearanceOf(object).visible) {
                lowest = std::min(lowest, ui::ScreenRect(object.GetRect()).min.y);
            }
        };
        for (const auto& hud : drive::ObjectsAt("TopHud")) {
            for (const auto& image : hud->GetAllInChildren<ui::Image>()) {
                lower(image->Owner());
            }
            for (const auto& text : hud->GetAllInChildren<ui::Text>()) {
                lower(text->Owner());
            }
        }
        return lowest;
    }
};

TEST_P(TowerReach, TheFarthestFirstTargetStandsBelowTheHud) {
    const float height = static_cast<float>(GetParam().y);
    const float hud = HudLowerEdge();
    ASSERT_LT(hud, height) << "no top HUD on the screen";
    const Reach reach = Farthest();
    const float seen = engine::Camera::Main()->WorldToScreenPoint(reach.point).y;

    // A skeleton at that point for the shot, where no spell comes to move it.
    Context().AutoCaster()->Disable();
    const auto enemy = Context().EnemyHolder()->Spawn(battlefield::EnemyVariant::Skeleton, reach.point, "");
    enemy->GoToPosition(reach.point);
    Wait(0.5);
    Shot(fmt::format("tower-reach-{}x{}.png", GetParam().x, GetParam().y));

    EXPECT_LT(seen, hud) << engine::EnumName(reach.spell) << " at card level " << reach.level << ", range "
                         << reach.range << ", picks a target at z = " << reach.point.z << ", "
                         << height - seen << " px from the top; the HUD ends " << height - hud
                         << " px from it";
}

INSTANTIATE_TEST_SUITE_P(, TowerReach,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(768, 1024), glm::ivec2(1080, 2400)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
