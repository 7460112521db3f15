/*
 * Takes single spell views and cards out of the prototype scene and drives them by direct calls,
 * without the player's touch input. The view tests get a view from the shared provider, start it,
 * let frames pass and read the engine components under it, such as colliders, obstacles and
 * particles. Where a view ends by itself, IsTaken tells whether it has gone back to its provider.
 * The card test changes the spell's row and the mana pool and reads which parts of the card are
 * active.
 */
#include "Engine/Navigation/GroundFeature.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Legacy/Spells/Views/FireballView.h"
#include "Game/Legacy/Spells/Views/IceBlockView.h"
#include "Game/Legacy/Spells/Views/KatanaSpellView.h"
#include "Game/Legacy/Spells/Views/WindSpellView.h"
#include "Support/GamePrototypeTest.h"

namespace {

using enum boot::SpellId;

class OldSpellViews : public support::PrototypeTest {
protected:
    template <class T>
    engine::Ref<T> TakeView(boot::SpellId spell, engine::Vec3 position = {}) {
        return The<casting::SpellViewProvider>()
            .CreateOrGet(spell, position, casting::SpellVariant::Default)
            .template Cast<T>();
    }

    // The path is looked up below the card's object and must exist there, because the result is
    // used without a check.
    bool IsShown(const std::string& path, boot::SpellId spell) const {
        return Card(spell)->Owner().Find(path)->IsActive();
    }
};

TEST_F(OldSpellViews, AFireballInHandOrOverACorpseGoesOnAndBurstsOnceOnTheNextEnemy) {
    const EnemyRef corpse = Dummy({0, 0, 6});
    Kill(corpse);
    const EnemyRef enemy = Dummy({0, 0, 10});
    // The view starts right at the living enemy, so a fireball that could burst before its flight
    // would do so in the first half second.
    const auto view = TakeView<legacy::FireballView>(Fireball, {0, 1, 10});
    int bursts = 0;
    view->ExplodeAction.Subscribe(view.Get(), [&bursts] { ++bursts; });

    view->StartSpellAnimation();
    Wait(0.5);
    EXPECT_EQ(bursts, 0);

    view->GetTransform().SetPosition({0, 1, 6});
    Start(view->StartFlyAnimation({0, 0, 1}, 4, 6));
    Wait(0.3);
    EXPECT_EQ(bursts, 0);
    // The flight began at z 6, over the corpse, so being past 6.5 shows that the corpse did not
    // stop it.
    EXPECT_GT(view->GetTransform().Position().z, 6.5f);
    EXPECT_THROW(view->StartSpellAnimation(), engine::InvalidOperationError);

    ASSERT_TRUE(StepUntil([&] { return bursts > 0; }, 2));
    // The burst comes on reaching the enemy's collider, before the view gets to the enemy's centre
    // at z 10.
    EXPECT_LT(view->GetTransform().Position().z, 10);
    // Longer than the 6 given to the flight, so a burst at the end of the flight would be counted
    // as a second one.
    Wait(7);
    EXPECT_EQ(bursts, 1);
    EXPECT_FALSE(view->IsTaken());
}

TEST_F(OldSpellViews, TheWindsConeReachesItsDistanceAndOpensToItsWidth) {
    const auto view = TakeView<legacy::WindSpellView>(Wind);
    // The reference is kept across the calls below, so Initialize has to reshape this same
    // collider.
    const engine::ConeCollider& cone = *view->Owner().GetInChildren<engine::ConeCollider>();
    const struct {
        float distance, width, halfAngle;
    } cases[] = {{4, 2, 14.036f}, {1, 2, 45}, {3, 0, 0}};
    for (const auto& [distance, width, halfAngle] : cases) {
        view->Initialize(distance, width);
        EXPECT_NEAR(cone.HalfAngle(), halfAngle, 0.001f) << distance << " by " << width;
        EXPECT_EQ(cone.Distance(), distance);
    }
}

TEST_F(OldSpellViews, AnIceBlockFitsItsRadiusAndStandsInTheWayFromItsFallUntilItMelts) {
    const auto view = TakeView<legacy::IceBlockView>(IceBlock);
    const engine::NavigationObstacle& obstacle = *view->Owner().GetInChildren<engine::NavigationObstacle>();
    view->StartSpellAnimation({1, 0, 8}, 3);
    EXPECT_EQ(view->GetTransform().Position(), engine::Vec3(1, 0, 8));
    EXPECT_EQ(view->Owner().Find("Zone")->Get<engine::Renderer>()->GetFloat("_Radius"), 3);
    // The snow spreads over nine tenths of the radius: 3 * 0.9 = 2.7.
    EXPECT_FLOAT_EQ(view->Owner().Find("Snow")->Get<engine::ParticleSystem>()->Settings().radius, 2.7f);
    EXPECT_EQ(view->Owner().Get<engine::SphereCollider>()->Radius(), 3);

    // It lands after 0.5 seconds, opens the way 0.5 seconds into its melting and is gone after 0.7.
    Wait(0.4);
    // The checks stand 0.1 seconds to either side of each moment: 0.4 and 0.6 around the landing,
    // 0.4 and 0.6 after Hide around the opening, 0.6 and 0.8 around the return.
    EXPECT_FALSE(obstacle.IsEnabled());
    Wait(0.2);
    EXPECT_TRUE(obstacle.IsEnabled());
    view->Hide();
    Wait(0.4);
    EXPECT_TRUE(obstacle.IsEnabled());
    Wait(0.2);
    EXPECT_FALSE(obstacle.IsEnabled());
    EXPECT_TRUE(view->IsTaken());
    Wait(0.2);
    EXPECT_FALSE(view->IsTaken());
}

TEST_F(OldSpellViews, AKatanaTurnsOnlyForAStepLongerThanItsThreshold) {
    const auto view = TakeView<legacy::KatanaSpellView>(Katana);
    const engine::Transform& blade = view->Owner().Find("Content")->GetTransform();
    const float yaw = engine::YawOf(blade.Forward());
    view->ChangedPosition({0, 0, 0}, {0.05f, 0, 0});
    EXPECT_EQ(engine::YawOf(blade.Forward()), yaw);

    // Its view turns it by at most 22 radians a second, so by a frame's worth here.
    view->ChangedPosition({0, 0, 0}, {0.06f, 0, 0});
    // 22 radians a second over 60 frames is about 21 degrees. The step along x asks for at least
    // that much, so the limit is what shows.
    EXPECT_NEAR(engine::YawOf(blade.Forward()) - yaw, 22 * engine::RadiansToDegrees / 60, 0.01f);
}

TEST_F(OldSpellViews, AManaCardShowsWhatItLacksAndItsCooldownUntilItIsReady) {
    Row(Wind).manaCost = 5;
    The<bonuses::ManaService>().ForceSetMana(3);
    EXPECT_FALSE(Card(Wind)->SpellReady());
    EXPECT_TRUE(IsShown("Shades/NoMana", Wind));
    EXPECT_TRUE(IsShown("Mana/ShortCost", Wind));
    EXPECT_FALSE(IsShown("Mana/Cost", Wind));

    The<bonuses::ManaService>().ForceSetMana(5);
    EXPECT_TRUE(Card(Wind)->SpellReady());
    EXPECT_FALSE(IsShown("Shades/NoMana", Wind));
    EXPECT_TRUE(IsShown("Mana/Cost", Wind));

    const ui::Image& cooldown = *Card(Wind)->Owner().Find("Shades/Cooldown")->Get<ui::Image>();
    // After paying 5 the pool still holds 15, so the card below is unready because of its cooldown
    // and not for lack of mana.
    The<bonuses::ManaService>().ForceSetMana(20);
    Row(Wind).cooldownTime = 2.25f;
    Card(Wind)->OnCasted();
    EXPECT_EQ(Mana(), 15);
    EXPECT_EQ(cooldown.Fill(), 1);
    EXPECT_TRUE(IsShown("Shades/Cooldown/Counter", Wind));
    const ui::Text& counter = *Card(Wind)->Owner().Find("Shades/Cooldown/Counter")->Get<ui::Text>();
    EXPECT_EQ(counter.GetText(), "2.25");
    EXPECT_FALSE(Card(Wind)->SpellReady());

    Wait(Row(Wind).cooldownTime / 2);
    EXPECT_NEAR(cooldown.Fill(), 0.5f, 0.02f);
    // Half of 2.25 leaves about 1.12 seconds, and the second decimal is optional in the pattern.
    EXPECT_THAT(counter.GetText(), testing::MatchesRegex(R"(1\.[0-9][0-9]?)"));
    EXPECT_TRUE(StepUntil([&] { return Card(Wind)->SpellReady(); }, Row(Wind).cooldownTime));
    EXPECT_EQ(cooldown.Fill(), 0);
    EXPECT_FALSE(IsShown("Shades/Cooldown/Counter", Wind));
}

}  // namespace
