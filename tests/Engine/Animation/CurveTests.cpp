/*
 * Checks eases at their ends and at known points, then curves and gradients read from JSON or
 * built from keys. JSON goes through one strict reader, so a malformed key surfaces as a load
 * error. Expected values follow from the formulas.
 */
#include "Engine/Animation/Curve.h"
#include "Engine/Animation/Gradient.h"
#include "Engine/Assets/Codec.h"
#include "Support/EngineTest.h"

using namespace engine;

namespace {

// Strict reading is what makes the malformed keys below throw.
template <class T = Curve>
T Parse(std::string_view json) {
    return FromJsonText<T>(json, "curve.json", ReadMode::Strict);
}

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        SCOPED_TRACE(EnumName(ease));
        EXPECT_EQ(Evaluate(ease, -1), 0);
        EXPECT_EQ(Evaluate(ease, 1), 1);
        // Step is a jump by design, so only its ends are checked.
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i) {
            ASSERT_NEAR(Evaluate(ease, i / 1000.f), Evaluate(ease, (i + 1) / 1000.f), 0.03f) << i;
        }
    }
}

TEST(Ease, NamesMatchTheirShapes) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    // (1 - cos(45°)) / 2 = 0.14645.
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.25f), 0.14645f, 1e-4f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 4.f / 11), 1, 1e-4f);
}

TEST(Curve, ReadsEveryForm) {
    // Times outside the keys hold the end values. Keys may stand out of order: InQuad half way
    // from 0 to 2 gives 0.25 * 8 = 2.
    const std::tuple<const char*, float, float> cases[] = {
        {"3", 0.4f, 3},
        {R"("InQuad")", 0.5f, 0.25f},
        {"[1, 0]", 0.25f, 0.75f},
        {"[0, 4, 0]", 0.5f, 4},
        {"[2, 4]", -1, 2},
        {"[2, 4]", 9, 4},
        {R"({"2 InQuad": 8, "0": 0})", 1, 2},
        {R"({"0": 1, "1 Step": 5})", 0.99f, 1},
    };
    for (const auto& [json, time, value] : cases) {
        EXPECT_FLOAT_EQ(Parse(json).Evaluate(time), value) << json;
    }
    EXPECT_EQ(Parse<Gradient>(R"(["#F00", "#0000FF00"])").Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
}

TEST(Curve, RefusesMalformedKeys) {
    for (const char* json :
         {"[]", R"("Wobble")", R"({"soon": 1})", R"({"1 Wobble": 1})", R"({"nan": 1})", "[true]"}) {
        EXPECT_THROW(Parse(json), LoadError) << json;
    }
}

TEST(Curve, SmoothKeysAreNeverOvershot) {
    // An ordinary smooth spline could bulge past the level pair of 1s.
    const Curve curve = Parse("[0, 0.02, 1, 1, 0.9, 0]");
    for (int i = 0; i <= 200; ++i) {
        ASSERT_THAT(curve.Evaluate(i / 200.f), testing::AllOf(testing::Ge(0), testing::Le(1))) << i;
    }
}

TEST(Curve, FollowsGivenTangents) {
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    // Slopes 0 and 4 at times 0 and 2 make the cubic exactly t * t.
    const Curve square(std::vector<Keyframe>{{0, 0, 0, 0}, {2, 4, 4, 4}});
    EXPECT_FLOAT_EQ(square.Evaluate(1.5f), 2.25f);
}

}  // namespace
