/*
 * Checks what the player sees in battle: pooled effects, health bars over enemies, the castle's
 * bar and reactions, result animations and the shield flash. The tests change health, fire events
 * or set progress directly, let frames pass, and then read sliders, texts, colours and transforms
 * from the scene. Many checks are made twice, once in the middle of an animation and once after
 * it, so the waits are tied to the length of the effects.
 */
#include <gmock/gmock.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/Effects/HitsVFX.h"
#include "Game/Battlefield/GameUnits/Castle/Castle.h"
#include "Game/Battlefield/GameUnits/Castle/ShieldAnimator.h"
#include "Game/Battlefield/GameUnits/HealthViews/AnimatedHealthView.h"
#include "Game/Battlefield/GameUnits/HealthViews/HealthBar.h"
#include "Game/Battlefield/GameUnits/HealthViews/TextHealth.h"
#include "Game/Flow/Initializations/MatchResultEventChanel.h"
#include "Support/GameBattleTest.h"

using namespace battlefield;
using engine::FindInScene;

namespace {

using BattleViews = support::BattleTest;

// Asking for Fire as a HitsVFX gives null and must leave nothing marked as taken. In the loop
// Undefined alone yields null, and it accounts for the single logged error.
TEST_F(BattleViews, EveryVariantHasAVisualAndAWrongKindTakesNone) {
    EffectProvider& provider = *Context().EffectProvider();
    EXPECT_FALSE(provider.CreateOrGet<HitsVFX>(VfxEffectVariant::Fire));
    EXPECT_EQ(provider.TakenCount(), 0);
    for (const VfxEffectVariant variant : engine::EnumValues<VfxEffectVariant>()) {
        EXPECT_EQ(!provider.CreateOrGet<VfxEffectBase>(variant), variant == VfxEffectVariant::Undefined);
    }
    EXPECT_EQ(TakeErrors("Undefined"), 1);
}

// Neither playing once nor Stop returns the visual at once: both still count as taken after 0.2 s,
// and both are back by 1.7 s. The next request then gets the same instance again.
TEST_F(BattleViews, OneShotVisualsFindTheirWayBack) {
    EffectProvider& provider = *Context().EffectProvider();
    const auto hit = provider.CreateOrGet<HitsVFX>(VfxEffectVariant::IcicleHit);
    hit->PlayOnceAt({0, 1, 5});
    provider.CreateOrGet<EffectVFXViewInstance>(VfxEffectVariant::Explosion)->Stop();
    Wait(0.2f);
    EXPECT_EQ(provider.TakenCount(), 2);
    Wait(1.5f);
    EXPECT_EQ(provider.TakenCount(), 0);
    EXPECT_EQ(provider.CreateOrGet<HitsVFX>(VfxEffectVariant::IcicleHit), hit);
}

// The bar first appears with damage. The trail runs from 1 down to 0.5 behind it, so it is half
// way, at 0.75, after 0.55 s and has caught up by 0.85 s.
TEST_F(BattleViews, AnEnemyBarComesWithDamageTrailsItAndGoesWithTheEnemy) {
    const auto enemy = Dummy({0, 0, 8});
    EXPECT_FALSE(FindInScene<HealthBar>());
    enemy->Health()->ApplyCumulativeDamage(DummyHealth / 2);
    const auto bar = FindInScene<HealthBar>();
    const auto trail = bar->Owner().Find("Track/Trail")->Get<ui::Slider>();
    Wait(0.55f);
    EXPECT_NEAR(trail->Normalized(), 0.75f, 0.04f);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(trail->Normalized(), 0.5f);

    // Walking from depth 8 to 4 moves the enemy down the screen, and the bar must follow by more
    // than 50 units.
    const float y = bar->GetRect().AnchoredPosition().y;
    enemy->GoToPosition({0, 0, 4});
    Wait(1);
    EXPECT_LT(bar->GetRect().AnchoredPosition().y, y - 50);

    // Full health hides the bar but the enemy keeps it; the death is what gives it back.
    enemy->Health()->AddHealth(DummyHealth);
    Step();
    EXPECT_FALSE(bar->IsVisible());
    Kill(enemy);
    EXPECT_FALSE(bar->IsTaken());
}

// The units stand in different screen columns, so a bar within one pixel of a unit's x can be
// matched to that unit.
TEST_F(BattleViews, EveryBarStaysOverItsOwnUnit) {
    using testing::ElementsAre;
    using testing::FloatNear;
    const std::array enemies{Dummy({-2, 0, 8}), Dummy({2, 0, 11}), Dummy({0, 0, 14})};
    for (const auto& enemy : enemies) {
        enemy->Health()->ApplyCumulativeDamage(DummyHealth / 2);
    }
    // How high above the unit on the screen each shown bar straight over it stands.
    const auto barsOver = [](const EnemyRef& enemy) {
        const engine::Vec2 unit = engine::Camera::Main()->WorldToScreenPoint(enemy->GetPosition());
        std::vector<float> heights;
        for (const auto& bar : engine::FindAllInScene<HealthBar>()) {
            const engine::Vec2 place(bar->GetTransform().Position());
            if (bar->IsVisible() && std::abs(place.x - unit.x) < 1) {
                heights.push_back(place.y - unit.y);
            }
        }
        return heights;
    };
    Step();
    // The first unit's bar sets the reference height; at(0) throws if that unit has no bar.
    const float height = barsOver(enemies[0]).at(0);
    EXPECT_GT(height, 0);
    for (const auto& enemy : enemies) {
        // ElementsAre with one matcher also fails when two bars stand over the same unit.
        EXPECT_THAT(barsOver(enemy), ElementsAre(FloatNear(height, 1)));
    }

    // One unit moves and one dies, so a bar that was swapped or left behind would show up in the
    // counts below.
    enemies[1]->GoToPosition({3, 0, 5});
    Kill(enemies[2]);
    Wait(1);
    EXPECT_THAT(barsOver(enemies[0]), ElementsAre(FloatNear(height, 1)));
    EXPECT_THAT(barsOver(enemies[1]), ElementsAre(FloatNear(height, 1)));
    EXPECT_THAT(barsOver(enemies[2]), testing::IsEmpty());
}

// New values arrive every three frames, before the running count has finished. The text must lag
// at first and then settle on the last value, not on one of those in between.
TEST_F(BattleViews, TheCastleBarRunsToTheLastValueAndKeepsItWhenTheMaximumGrows) {
    const auto view = FindInScene<AnimatedHealthView>(engine::Search::All);
    const auto shown = [&] { return view->Owner().GetInChildren<ui::Text>()->VisibleText(); };
    view->Setup(100);
    for (const int health : {90, 80, 60}) {
        view->Refresh(health, 100);
        Step(3);
    }
    EXPECT_NE(shown(), "60 / 100");
    Wait(1);
    EXPECT_EQ(shown(), "60 / 100");
    EXPECT_FLOAT_EQ(view->Owner().Find("Track/Fill")->Get<ui::Image>()->Fill(), 0.6f);

    // The second argument of the last Refresh is 50, yet the text keeps the 150 given to Setup.
    view->Refresh(50, 60);
    view->Setup(150);
    view->Refresh(100, 50);
    Wait(1);
    EXPECT_EQ(shown(), "100 / 150");
}

// The value to print lies on a half, 2.5, which goes to the even neighbour 2; rounding halves up
// would print 3.
TEST_F(BattleViews, RecountedHealthRoundsHalvesToEven) {
    const auto view = Spawn<TextHealthReCount>(R"({"rect": {}, "ui::Text": {},
        "battlefield::TextHealth": {"text": "."}, "battlefield::TextHealthReCount": {"textHealth": "."}})");
    view->Setup(200);
    view->Refresh(50, 200);
    EXPECT_EQ(view->Owner().Get<ui::Text>()->VisibleText(), "2 HP");
}

// Damage tints the wall and shakes the masonry. The two bonus reactions start eight frames apart,
// so the second begins while the first may still be scaling; if it took that scale as its base,
// the masonry would not return to exactly 1.
TEST_F(BattleViews, TheCastleFlashesAtDamageOnlyAndComesToRestAfterOverlappingReactions) {
    const auto masonry = Castle().Owner().Find("Masonry");
    const auto wall = masonry->Find("Wall")->Get<engine::Renderer>();
    Castle().ApplyCumulativeDamage(10);
    Step(5);
    EXPECT_NE(wall->GetColor(), engine::White);
    EXPECT_NE(masonry->GetTransform().LocalPosition(), engine::Vec3());
    for (int i = 0; i < 2; ++i) {
        FindInScene<battlefield::Castle>()->OnBonusApplied(true);
        Step(8);
    }
    EXPECT_GT(masonry->GetTransform().LocalScale().x, 1);
    Wait(1.5f);
    // Healing must not flash, so the wall is still white five frames later.
    Castle().AddHealth(5);
    Step(5);
    EXPECT_EQ(wall->GetColor().ToHex(), "#FFFFFF");
    EXPECT_EQ(masonry->GetTransform().LocalScale(), engine::Vec3(1));
}

// The results are fired one after another at the same two animators, so each event must also clear
// the flag set by the one before. For a result that is neither Win nor Lose the mage still loses,
// while the unit has both flags off.
TEST_F(BattleViews, TheMageTakesEveryResultButAWinAsALossAndAUnitOnlyADefeat) {
    const auto mage = Castle().Owner().Find("Mage/View")->Get<engine::Animator>();
    const auto unit = Spawn<engine::Animator>(
        R"({"template": "templates/rigs/Mage.json", "common::MatchResultUnitAnimator": {"animator": "."}})");
    for (const boot::MatchResult result : engine::EnumValues<boot::MatchResult>()) {
        Context().MatchResultEventChanel()->FireMatchResult(result);
        EXPECT_EQ(mage->GetBool("Win"), result == boot::MatchResult::Win);
        EXPECT_EQ(mage->GetBool("Lose"), result != boot::MatchResult::Win);
        EXPECT_EQ(unit->GetBool("Win"), result == boot::MatchResult::Win);
        EXPECT_EQ(unit->GetBool("Lose"), result == boot::MatchResult::Lose);
    }
}

// The template's bar is switched from an image to a slider by overriding its fields; 50 of 200
// gives 0.25.
TEST_F(BattleViews, TheCastleBarCanFillASliderInstead) {
    const auto view = Spawn<AnimatedHealthView>(
        R"({"template": "templates/match/CastleHealthBar.json", "ui::Slider": {"fill": "Fill"},
        "battlefield::AnimatedHealthView": {"fillViewType": "Slider", "slider": "."}})");
    view->Setup(200);
    view->Refresh(50, 200);
    Wait(1);
    EXPECT_FLOAT_EQ(view->Owner().Get<ui::Slider>()->Value(), 0.25f);
}

// Progress is set by hand. Just short of half way the colour already rounds to the full target,
// and at 1 both properties are back at their original blue.
TEST_F(BattleViews, AShieldFlashesBothItsColoursAndComesBack) {
    const auto shield =
        Spawn<ShieldColorAnimator>(R"({"engine::SpriteRenderer": {"sprite": "art/castle/shield.svg",
        "colors": [{"name": "_Color", "value": "#0000FF"}, {"name": "_LineColor", "value": "#0000FF"}]},
        "battlefield::ShieldColorAnimator": {"targetRenderer": ".", "colorTo": "#FF0000"}})");
    Step();
    for (const auto& [progress, expected] : {std::pair(0.4999f, "#FF0000"), std::pair(1.f, "#0000FF")}) {
        shield->UpdateView(progress);
        for (const char* property : {"_Color", "_LineColor"}) {
            EXPECT_EQ(shield->Owner().Get<engine::Renderer>()->GetColor(property).ToHex(), expected);
        }
    }
}

}  // namespace
