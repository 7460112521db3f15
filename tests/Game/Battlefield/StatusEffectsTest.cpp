/*
 * Applies damage, speed and push effects to a dummy enemy and checks what they do to its health,
 * speed and position, and how they leave its container. Apply builds an effect, dresses it in a
 * view taken from the shared provider and hands it to the container. From then on time drives it,
 * or the test ends it by hand. The provider's taken count shows whether views were given back, and
 * selfEnded counts the endings the container reported.
 */
#include <algorithm>
#include <functional>

#include "Engine/Render/Renderer.h"
#include "Game/Battlefield/Effects/ContinuesDamageEffect.h"
#include "Game/Battlefield/Effects/DelayedDamageEffect.h"
#include "Game/Battlefield/Effects/DisplacementEffect.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/Effects/EffectsViewContainer.h"
#include "Game/Battlefield/Effects/PeriodDamageEffect.h"
#include "Game/Battlefield/Effects/SlownessEffect.h"
#include "Game/Battlefield/Effects/StunEnemyEffect.h"
#include "Game/Battlefield/GameUnits/Modifiers/FloatParameterController.h"
#include "Game/Battlefield/GameUnits/Movement/PushingObject.h"
#include "Support/GameBattleTest.h"

using namespace battlefield;

namespace {

// Counts the calls a delayed damage effect makes to its view, so a test can tell a hit or an
// ending that came twice from one that came once.
struct CountingView : IDelayedDamageHitsView {
    void PlayHitVFX() override { ++hits; }
    void EffectEnded() override { ++ends; }

    int hits = 0;
    int ends = 0;
};

class StatusEffects : public support::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enemy = Dummy({0, 0, 8});
        Container().effectSelfEnded.Subscribe(&listener, [this] { ++selfEnded; });
    }

    // Looks the container up through the current enemy at every call, so a test that replaces the
    // enemy talks to the new one's container from then on.
    EffectsContainer& Container() const { return *enemy->EffectsContainer(); }
    float SpeedFactor() const { return enemy->SpeedModifiersController()->GetModificator(); }
    static EffectProvider& Provider() { return *Context().EffectProvider(); }

    /// Applies a new effect that wears a view.
    template <class T, class... Args>
    std::shared_ptr<T> Apply(Args... args) {
        const auto effect = std::make_shared<T>(args...);
        effect->AddVFXView(Provider().CreateOrGet<EffectVFXViewInstance>(VfxEffectVariant::Freeze));
        // Acceptance is expected even of an effect that ends while it is being applied, such as
        // instant damage or a first hit that kills.
        EXPECT_TRUE(Container().TryApplyEffect(effect));
        return effect;
    }

    EnemyRef enemy;
    engine::Object listener;
    int selfEnded = 0;
};

// The arguments are duration 3 s, damage 2.1 and interval 1 s. Hits fall at 0, 1 and 2 s; the one
// due at 3 s is no longer below the duration. Each 2.1 costs 3 whole points, which makes 9.
TEST_F(StatusEffects, PeriodDamageHitsAtOnceAndThenBelowItsDuration) {
    Apply<PeriodDamageEffect>(3.f, 2.1f, 1.f, DamageType::Fire);
    EXPECT_EQ(DamageTaken(enemy), 3);
    Wait(3.5f);
    EXPECT_EQ(DamageTaken(enemy), 9);
    EXPECT_EQ(selfEnded, 1);
    EXPECT_EQ(Provider().TakenCount(), 0);
}

TEST_F(StatusEffects, ContinuousDamageAddsUpAndHoldsWhilePaused) {
    const auto effect = Apply<ContinuesDamageEffect>(enemy, 1.f, 90.f, DamageType::Air);
    effect->PauseDamage();
    const int before = DamageTaken(enemy);
    // The pause is longer than the effect's whole duration of 1 s. If paused time counted, the
    // effect would be over by now and resuming it could not deal the 90 points.
    Wait(2);
    EXPECT_EQ(DamageTaken(enemy), before);
    effect->ResumeDamage();
    Wait(2);
    // Damage arrives in small shares frame by frame, so the total may be off by a point or two.
    EXPECT_NEAR(DamageTaken(enemy), 90, 2);
    EXPECT_TRUE(effect->IsEnded());
}

// Three hits of 4 points are due at 1, 1.5 and 2 s. The checks at 0.9 s and 1.7 s therefore see 0
// and 2 hits, and by 2.7 s the damage is 12.
TEST_F(StatusEffects, DelayedHitsKeepTheirTimesAndEndTheirViewOnce) {
    const auto view = std::make_shared<CountingView>();
    const auto effect = Apply<DelayedDamageEffect>(1.f, 4, DamageType::Ice, 3, 0.5f, view);
    Wait(0.9f);
    EXPECT_EQ(view->hits, 0);
    Wait(0.8f);
    EXPECT_EQ(view->hits, 2);
    Wait(1);
    // The effect has already run out by itself, so this late call must not end the view a second
    // time.
    effect->ForceEnd();
    EXPECT_EQ(DamageTaken(enemy), 12);
    EXPECT_EQ(view->ends, 1);
}

// Two slows give 0.5 * 0.5 = 0.25, and a stun multiplies by 0. Ending the long slow and the long
// stun leaves the 2 s slow and the 1 s stun, so the factor stays 0 until that stun runs out, then
// is 0.5, and returns to 1 after the slow.
TEST_F(StatusEffects, SpeedEffectsMultiplyAndEachTakesBackOnlyItsOwn) {
    const auto first = Apply<SlownessEffect>(0.5f, 9.f, ModificatorType::Default);
    Apply<SlownessEffect>(0.5f, 2.f, ModificatorType::Default);
    EXPECT_FLOAT_EQ(SpeedFactor(), 0.25f);
    const auto stun = Apply<StunEnemyEffect>(9.f, ModificatorType::Default);
    Apply<StunEnemyEffect>(1.f, ModificatorType::Default);
    // The second round repeats ForceEnd on effects that have ended. It must neither report them
    // again nor divide their factor out twice, hence the count of 2 below.
    for (int i = 0; i < 2; ++i) {
        first->ForceEnd();
        stun->ForceEnd();
    }
    Step();
    EXPECT_EQ(selfEnded, 2);
    EXPECT_EQ(SpeedFactor(), 0);
    Wait(1.2f);
    EXPECT_FLOAT_EQ(SpeedFactor(), 0.5f);
    Wait(1);
    EXPECT_FLOAT_EQ(SpeedFactor(), 1);
}

TEST_F(StatusEffects, APushSlowsDownAndLetsGo) {
    const auto pushed = enemy->Owner().Get<PhysicsAgentPushingObject>();
    const auto push = Apply<DisplacementEffect>(pushed, engine::Forward, enemy->GetPosition(), 4.f, 1.f);
    ASSERT_TRUE(StepUntil([&] { return push->IsEnded(); }));
    // The push decays exponentially: of 4 units, 1 - 1/e, about 0.632, is covered in its 1 s, so
    // the enemy goes from z = 8 to about 10.53.
    EXPECT_NEAR(enemy->GetPosition().z, 8 + 4 * (1 - std::exp(-1.f)), 0.15f);
    EXPECT_FALSE(pushed->IsPushing());
}

// The first hit lands inside TryApplyEffect and takes the full health, so the enemy dies while the
// effect is still being added. The effect must not stay in the list or keep its view, and the dead
// enemy's container refuses new effects.
TEST_F(StatusEffects, AFirstHitThatKillsLeavesNothingForTheNextLife) {
    const auto burn = Apply<PeriodDamageEffect>(9.f, 1.f * DummyHealth, 1.f, DamageType::Fire);
    EXPECT_TRUE(burn->IsEnded());
    EXPECT_TRUE(Container().Effects().empty());
    EXPECT_EQ(Provider().TakenCount(), 0);
    EXPECT_FALSE(Container().TryApplyEffect(std::make_shared<InstantDamageEffect>(1, DamageType::Fire)));
}

TEST_F(StatusEffects, AKillInsideTheUpdateClearsEveryEffectAndItsCoat) {
    const engine::Renderer& figure = *Container().EffectsViewContainer()->Meshes().front();
    // The lethal hit is due at 0.5 s and so comes from within the container's own update, while
    // the slow applied next is still in its list.
    Apply<DelayedDamageEffect>(0.5f, DummyHealth, DamageType::Ice, std::make_shared<EmptyView>());
    const auto slowness = Apply<SlownessEffect>(0.5f, 9.f, ModificatorType::Default);
    Wait(0.3f);
    EXPECT_NE(figure.GetLook().tint, engine::White);
    Wait(0.3f);
    EXPECT_TRUE(slowness->IsEnded());
    // Effects cleared by death do not count as having ended by themselves, so nothing is reported,
    // not even the one that killed.
    EXPECT_EQ(selfEnded, 0);
    EXPECT_EQ(Provider().TakenCount(), 0);
    EXPECT_EQ(figure.GetLook().tint, engine::White);
}

// However an effect ends, the container drops and reports it by its next update, in the order they began,
// also when no effect is left that acts every frame.
TEST_F(StatusEffects, EndedEffectsLeaveInTheirOrderByTheNextUpdate) {
    using Effects = std::vector<std::shared_ptr<Effect>>;
    struct Case {
        const char* name;
        std::function<Effects()> apply;
        std::vector<int> ends;  // which of them are reported, in this order
    };
    const Case cases[] = {
        {"through their routines",
         [this]() -> Effects {
             return {Apply<SlownessEffect>(0.5f, 0.2f, ModificatorType::Default),
                     Apply<SlownessEffect>(0.5f, 9.f, ModificatorType::Default),
                     Apply<StunEnemyEffect>(0.2f, ModificatorType::Default)};
         },
         {0, 2}},
        {"as they begin",
         [this]() -> Effects {
             return {Apply<SlownessEffect>(0.5f, 9.f, ModificatorType::Default),
                     Apply<InstantDamageEffect>(1.f, DamageType::Fire)};
         },
         {1}},
        {"forced between updates",
         [this]() -> Effects {
             const Effects effects{Apply<PeriodDamageEffect>(9.f, 1.f, 1.f, DamageType::Fire),
                                   Apply<SlownessEffect>(0.5f, 9.f, ModificatorType::Default),
                                   Apply<StunEnemyEffect>(9.f, ModificatorType::Default)};
             // Forced in the order 2, 0 but expected as 0, 2: the report follows the container's
             // list and not the order of the calls.
             effects[2]->ForceEnd();
             effects[0]->ForceEnd();
             return effects;
         },
         {0, 2}},
        {"behind the walk, by the last effect that acts every frame",
         [this]() -> Effects {
             const Effects effects{
                 Apply<SlownessEffect>(0.5f, 9.f, ModificatorType::Default),
                 Apply<DelayedDamageEffect>(0.1f, 1, DamageType::Ice, std::make_shared<EmptyView>())};
             // The slow stands before the delayed hit in the list, so the update has already
             // passed it when the hit ends it. It is picked up one update later and reported
             // second, though by then no effect that acts every frame remains.
             std::static_pointer_cast<DamageEffect>(effects[1])
                 ->HitAction.Subscribe(&listener, [first = effects[0]] { first->ForceEnd(); });
             return effects;
         },
         {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh enemy gives every case an empty container, so survivors of the previous case
        // cannot show up in the lists compared below.
        enemy = Dummy({0, 0, 8});
        std::vector<Effect*> reported;
        Container().effectSelfEnded.Subscribe(&listener,
                                              [&](engine::Ref<EffectsContainer>, engine::Ref<Effect> effect) {
                                                  reported.push_back(effect.Get());
                                              });
        const Effects effects = c.apply();
        ASSERT_TRUE(StepUntil(
            [&] { return std::ranges::all_of(c.ends, [&](int end) { return effects[end]->IsEnded(); }); }));
        // An effect may have ended outside the container's update or behind its walk; this step is
        // the next update, by which it has to be dropped and reported.
        Step();

        std::vector<Effect*> ended;
        std::vector<Effect*> left;
        for (int end : c.ends) {
            ended.push_back(effects[end].get());
        }
        for (int i = 0; i < static_cast<int>(effects.size()); ++i) {
            if (std::ranges::find(c.ends, i) == c.ends.end()) {
                left.push_back(effects[i].get());
            }
        }
        // Comparing raw pointers works because the effects vector still owns the effects after the
        // container has let them go.
        EXPECT_EQ(reported, ended);
        std::vector<Effect*> listed;
        for (const auto& effect : Container().Effects()) {
            listed.push_back(effect.get());
        }
        EXPECT_EQ(listed, left);
        // The handler refers to the local list of reports, so it has to go before that list does.
        Container().effectSelfEnded.Unsubscribe(&listener);
    }
}

TEST_F(StatusEffects, AnEffectThatIsNotSetUpCannotBegin) {
    EXPECT_THROW(InstantDamageEffect(1, DamageType::Fire).Begin(), engine::InvalidOperationError);
}

}  // namespace
