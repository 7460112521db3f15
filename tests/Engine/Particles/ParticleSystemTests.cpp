/*
 * Drives particle systems through frames of chosen length and checks how many particles live,
 * where they are and how they look. Systems are spawned from JSON settings; emission then comes
 * from bursts, from a rate over time or distance, or from a direct Emit, and stepping moves and
 * ages the particles. Other tests cover the controls, which pass down the object tree, and idle
 * systems, which must wake when given work. A few guard the storage: looks must stay matched to
 * particles, and the fields a step uses must stay close in memory.
 */
#include <cstdint>
#include <map>
#include <tuple>

#include "Engine/Core/Checked.h"
#include "Engine/Core/Time.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Particles/UiParticleSystem.h"
#include "Support/EngineTest.h"

using namespace engine;

namespace {

class ParticlesTest : public support::EngineTest {
protected:
    // The fields are pasted between the braces of a JSON object, so they must be comma-separated
    // members without braces of their own. An empty string leaves the defaults.
    Ref<ParticleSystem> Make(const std::string& fields, Ref<SceneObject> parent = {}) {
        return Spawn<ParticleSystem>(R"({"engine::ParticleSystem": {)" + fields + "}}", parent);
    }

    static int Live(Ref<ParticleEmitter> emitter) { return Count(emitter->Particles()); }
};

TEST_F(ParticlesTest, EmitsTheSameAtAnyFrameRate) {
    // The counts are those after two seconds, with a life of 9 so that none die. The loop of 0.03
    // seconds starts at 0 and again 66 times, and 67 bursts of 3 make 201. With 20 frames, several
    // of these loops fall into one frame.
    const std::pair<std::string, int> cases[] = {
        {R"("burst": 5, "bursts": {"0.5": 2, "1.5": 1})", 8},
        {R"("rate": 10.5, "delay": 0.55)", 10},
        {R"("burst": 3, "loop": true, "duration": 0.03)", 201},
        {R"("burst": 50, "maxParticles": 20)", 20},
        {R"("burst": 5, "playOnEnable": false)", 0},
    };
    for (const auto& [fields, count] : cases) {
        for (const int frames : {20, 240}) {
            const Ref<ParticleSystem> system = Make(fields + R"(, "life": 9)");
            Step(frames, 2.f / frames);
            EXPECT_EQ(Live(system), count) << fields << " in " << frames;
        }
    }
}

TEST_F(ParticlesTest, WithItsEmissionOffASystemPlaysOnWithoutGivingOffParticles) {
    const Ref<ParticleSystem> system = Make(R"("burst": 3, "rate": 10, "duration": 5, "life": 9)");
    system->SetEmissionEnabled(false);
    Step(20, 0.1f);
    EXPECT_TRUE(system->IsEmitting());
    EXPECT_EQ(Live(system), 0);
    // A direct emission ignores the switch.
    system->Emit(2);
    EXPECT_EQ(Live(system), 2);

    system->SetEmissionEnabled(true);
    Step(5, 0.1f);
    // Half a second at rate 10 adds five. The burst and the two seconds missed while emission was
    // off are not made up for.
    EXPECT_NEAR(Live(system), 2 + 5, 1);
}

TEST_F(ParticlesTest, APrewarmedLoopStartsFull) {
    const Ref<ParticleSystem> system = Make(R"("rate": 20, "life": 2, "loop": true, "prewarm": true)");
    Step();
    // Rate times life, 20 * 2, is the steady number, and it must be there after a single step.
    EXPECT_NEAR(Live(system), 40, 1);
}

TEST_F(ParticlesTest, ParticlesFlyUnderTheForceAndDie) {
    const Ref<ParticleSystem> system = Make(
        R"("shape": "Cone", "angle": 0, "direction": [0, 0, 1], "speed": 2, "force": [0, -4, 0], "life": 1.05)");
    system->GetTransform().SetPosition({1, 0, 0});
    // The turn points the cone's forward direction along x. After a second the particle has flown
    // from x 1 to 3 and fallen 4 / 2 = 2; moving the emitter to 50 after the birth must not drag
    // it along.
    system->GetTransform().SetRotation(FromYaw(90));
    system->Emit(1);
    system->GetTransform().SetPosition({50, 0, 0});
    Wait(1);
    EXPECT_LT(glm::distance(system->Particles()[0].position, Vec3(3, -2, 0)), 0.1f);
    Wait(0.1);
    EXPECT_EQ(Live(system), 0);
}

// A step emits before it moves the particles it had: one born in it is moved by its birth alone.
TEST_F(ParticlesTest, AStepMovesEachParticleOnce) {
    const Ref<ParticleSystem> system = Make(
        R"("burst": 1, "bursts": {"0.1": 1}, "shape": "Cone", "angle": 0, "direction": [0, 0, 1], "speed": 1)");
    Step(1, 0.1f);
    ASSERT_EQ(Live(system), 1);
    EXPECT_EQ(system->Particles()[0].age, 0);
    EXPECT_EQ(system->Particles()[0].position.z, 0);
    Step(1, 0.1f);
    // The burst due at 0.1 belongs to the step that starts there, not to the one that ends there,
    // and newcomers go behind the older particles.
    ASSERT_EQ(Live(system), 2);
    EXPECT_FLOAT_EQ(system->Particles()[0].position.z, 0.1f);
    EXPECT_EQ(system->Particles()[1].age, 0) << "born in this step";
}

TEST_F(ParticlesTest, ParticlesOrbitTheEmitterWhereItIsNow) {
    const Ref<ParticleSystem> system = Make(R"("playOnEnable": false, "orbit": 90, "life": 9)");
    system->Emit(1);
    system->GetTransform().SetPosition({2, 0, 0});
    Wait(1);
    const Vec3 position = system->Particles()[0].position;
    // The particle stays at the origin, two units from the moved emitter, and a quarter turn round
    // it leads to z 2 or -2. The absolute value leaves the sense of rotation open.
    EXPECT_NEAR(position.x, 2, 0.01f);
    EXPECT_NEAR(std::abs(position.z), 2, 0.01f);
}

TEST_F(ParticlesTest, ParticlesStartWithinTheirShape) {
    using Check = bool (*)(const Particle&);
    const std::pair<std::string, Check> cases[] = {
        {R"("shape": "Sphere")", [](const Particle& p) { return glm::length(p.position) <= 2.001f; }},
        {R"("shape": "Dome")", [](const Particle& p) { return p.velocity.y >= -1e-4f; }},
        {R"("shape": "Disc", "edge": true)",
         [](const Particle& p) {
             return p.position.y == 0 && std::abs(glm::length(p.position) - 2) < 1e-3f;
         }},
        {R"("shape": "Cone", "angle": 20)", [](const Particle& p) { return Angle(p.velocity, Up) <= 20.1f; }},
        {R"("shape": "Box", "box": [4, 0, 0])",
         [](const Particle& p) { return std::abs(p.position.x) <= 2; }},
    };
    for (const auto& [fields, check] : cases) {
        // The speed of 1 gives the velocities a direction, which the dome and cone checks read.
        const Ref<ParticleSystem> system = Make(fields + R"(, "speed": 1)");
        system->Settings().radius = 2;
        system->Emit(200);
        EXPECT_TRUE(std::ranges::all_of(system->Particles(), check)) << fields;
        // Guards against a shape that passes its check by putting the particles on one spot.
        EXPECT_NE(system->Particles()[0].position, system->Particles()[1].position) << fields;
    }
}

TEST_F(ParticlesTest, AFastEmitterLeavesNoGapsAndNoStreakFromItsLastUse) {
    const Ref<ParticleSystem> system = Make(R"("ratePerDistance": 1, "loop": true)");
    Step();
    // Switching the object off and on must forget the last position. Otherwise the jump to 100
    // would leave a trail of particles across the whole way.
    system->Owner().SetActive(false);
    system->Owner().SetActive(true);
    system->GetTransform().SetPosition({100, 0, 0});
    Step();
    system->GetTransform().SetPosition({104, 0, 0});
    Step();
    ASSERT_EQ(Live(system), 4);
    EXPECT_EQ(system->Particles()[0].position.x, 101);
    EXPECT_EQ(system->Particles()[3].position.x, 104);
}

TEST_F(ParticlesTest, AStreamSpreadsOverTheWayOnlyInTheWorldsSpace) {
    const std::pair<std::string, float> cases[] = {
        {R"("local": false)", 1},
        {R"("local": true)", 0},
    };
    for (const auto& [fields, firstX] : cases) {
        const Ref<ParticleSystem> system = Make(fields + R"(, "rate": 240, "loop": true, "life": 9)");
        Step(1, 1.f / 60);
        system->Clear();
        system->GetTransform().SetPosition({4, 0, 0});
        Step(1, 1.f / 60);
        // A rate of 240 gives four births in a sixtieth of a second. In the world's space they
        // spread over the four units just travelled, the first at x 1; in local space positions
        // are relative to the emitter, so the way doesn't show.
        ASSERT_EQ(Live(system), 4) << fields;
        EXPECT_FLOAT_EQ(system->Particles()[0].position.x, firstX) << fields;
    }
}

TEST_F(ParticlesTest, AStreamThatComesBackToCountingTheWayStartsItWhereItIsThen) {
    const Ref<ParticleSystem> system = Make(R"("ratePerDistance": 1, "loop": true, "life": 9)");
    Step();
    system->Settings().ratePerDistance = 0;
    system->GetTransform().SetPosition({100, 0, 0});
    Step();
    system->Settings().ratePerDistance = 1;
    // This step only takes 100 as the new starting point, from which the next one counts its four
    // units.
    Step();
    EXPECT_EQ(Live(system), 0) << "not the way from before the pause in counting";
    system->GetTransform().SetPosition({104, 0, 0});
    Step();
    ASSERT_EQ(Live(system), 4);
    EXPECT_EQ(system->Particles()[0].position.x, 101);
}

// The layout that keeps a step to few cache lines: the settings from `bursts` to `force` fill one, and the
// flags after them begin the next, which the emitter's state fills up to where the component starts.
TEST_F(ParticlesTest, AStepsFieldsShareTwoCacheLines) {
    const Ref<ParticleSystem> system = Make("");
    const auto line = [](const void* at) { return reinterpret_cast<std::uintptr_t>(at) / 64; };
    const ParticleSettings& settings = system->Settings();
    // Going through the base reference gives the address of the Component part, which need not be
    // that of the whole object.
    const Component& component = *system;
    // Measured on a spawned system, so this depends on how the object is allocated as well as on
    // the order of its fields.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&settings.bursts) % 64, 0u);
    EXPECT_EQ(line(&settings.force), line(&settings.bursts));
    EXPECT_EQ(line(&settings.prewarm), line(&component));
}

TEST_F(ParticlesTest, ControlsReachTheSystemsBelow) {
    const Ref<ParticleSystem> parent = Make(R"("burst": 1)");
    const Ref<ParticleSystem> child = Make(R"("burst": 2)", parent->Owner());
    Step();
    parent->Pause();
    Wait(3);
    parent->Play();
    Step();
    EXPECT_EQ(Live(child), 2) << "resumed, not restarted";
    // Playing a system that isn't paused starts it over: the child's burst of 2 comes again and
    // joins the two still alive.
    parent->Play();
    Step();
    EXPECT_EQ(Live(child), 4);

    // The false confines the call to the parent. The plain Stop further down reaches the child too
    // but leaves its particles alive, while deactivating the parent's object clears them.
    parent->StopWith(ParticleStop::StopEmittingAndClear, false);
    EXPECT_EQ(Live(parent), 0);
    EXPECT_TRUE(child->IsEmitting());
    parent->Stop();
    EXPECT_FALSE(child->IsEmitting());
    EXPECT_EQ(Live(child), 4);
    parent->Owner().SetActive(false);
    EXPECT_EQ(Live(child), 0);
}

// A particle's look lies in a list of its own, which must follow the particles as they grow and die.
TEST_F(ParticlesTest, EachParticleKeepsItsLookAsOthersComeAndGo) {
    const Ref<ParticleSystem> system = Make(
        R"("burst": 0, "life": [0.1, 3], "size": [1, 2], "palette": ["#FF0000", "#00FF00", "#0000FF"],
           "sprites": ["art/fx/puff.svg", "art/ui/white-sparkle.svg", "art/fx/puff.svg"])");
    // The life serves as a particle's identity, since its index may change when others die.
    std::map<float, std::tuple<float, Color, int>> lookOfLife;  // each life is drawn anew
    const auto note = [&] {
        for (size_t i = 0; i < system->Particles().size(); ++i) {
            const ParticleLook& look = system->Looks()[i];
            // Keeps the look first seen for a life, so a look that later slips to another particle
            // can't overwrite the record and hide the mistake.
            lookOfLife.try_emplace(system->Particles()[i].life, look.size, look.color, look.sprite);
        }
    };
    const auto check = [&](const char* when) {
        // A fatal failure leaves this lambda, so the loop below never indexes a looks list of
        // another length.
        ASSERT_EQ(system->Looks().size(), system->Particles().size()) << when;
        for (size_t i = 0; i < system->Particles().size(); ++i) {
            const ParticleLook& look = system->Looks()[i];
            EXPECT_EQ(lookOfLife.at(system->Particles()[i].life),
                      std::tuple(look.size, look.color, look.sprite))
                << when;
        }
    };
    for (const int count : {3, 40, 1, 100}) {
        system->Emit(count);  // grows the lists some of these times
        note();
        Wait(0.4);  // and some die
        check("after some died");
    }
    // All 3 + 40 + 1 + 100 particles were noted under distinct lives; two equal ones would have
    // merged.
    EXPECT_EQ(lookOfLife.size(), 144u);
    EXPECT_GT(Live(system), 0);
    EXPECT_LT(Live(system), 144);
}

// An idle system is left out of the frame until something gives it work again.
TEST_F(ParticlesTest, AnIdleSystemComesBackForEachWayOfGivingItWork) {
    const Ref<ParticleSystem> system = Make(R"("burst": 2, "life": 0.5)");
    // Waiting 0.6 outlasts the life of 0.5, so the system ends up empty and the next way of waking
    // it starts from rest.
    const auto livesItsTime = [&](int count, const char* how) {
        Step();
        EXPECT_EQ(Live(system), count) << how;
        Wait(0.6);
        EXPECT_EQ(Live(system), 0) << how;
    };
    livesItsTime(2, "the first play");
    system->Emit(3);
    livesItsTime(3, "an emission");
    system->Play();
    livesItsTime(2, "a play");
    system->Play();
    Step();
    system->Pause();
    Wait(1);
    // A second of pause is twice their life, yet they don't age.
    EXPECT_EQ(Live(system), 2) << "paused";
    system->Play();
    livesItsTime(2, "resumed");
    system->Owner().SetActive(false);
    system->Owner().SetActive(true);
    livesItsTime(2, "enabled again");
}

TEST_F(ParticlesTest, ControlsSkipInactiveObjectsBelowButNotTheirOwnSystems) {
    const Ref<ParticleSystem> parent = Make(R"("burst": 1)");
    const Ref<ParticleSystem> hidden = Make(R"("burst": 1)", parent->Owner());
    const Ref<ParticleSystem> below = Make(R"("burst": 1)", hidden->Owner());
    hidden->Owner().SetActive(false);
    // The call stops at the hidden object and so doesn't reach the one below it. Played directly,
    // the hidden system starts despite its inactive object and passes the call on.
    parent->Play();
    EXPECT_FALSE(hidden->IsEmitting());
    EXPECT_FALSE(below->IsEmitting());
    hidden->Play();
    EXPECT_TRUE(hidden->IsEmitting());
    EXPECT_TRUE(below->IsEmitting()) << "its own object is active";
}

TEST_F(ParticlesTest, InterfaceParticlesRunWhileTheGameIsPaused) {
    Time::SetScale(0);
    const Ref<ParticleSystem> world = Make(R"("rate": 20)");
    const auto onScreen =
        Spawn<UiParticleSystem>(R"({"rect": {}, "engine::UiParticleSystem": {"rate": 20, "speed": 100}})");
    Wait(0.52);
    EXPECT_EQ(Live(world), 0);
    // 0.52 seconds at rate 20 make 10.4, so ten whole particles. The first is born at about 0.05
    // and has flown some 0.47 seconds at speed 100, hence the 47.
    ASSERT_EQ(Live(onScreen), 10);
    EXPECT_NEAR(glm::length(Vec2(onScreen->Particles()[0].position)), 47, 4);
}

}  // namespace
