/*
 * Plays timelines on freshly spawned objects and compares the pieces, their renderers and the
 * signals heard with values worked out from the clip. The fixture builds the player and its
 * children from JSON, listens and starts it; the test then lets time pass or skips, stops or swaps
 * the clip. Most expected values are the authored one combined with the track's, and several tests
 * run two or more players at once to see that what they share does not mix.
 */
#include <array>
#include <cstdint>
#include <cstring>

#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Ui/Group.h"
#include "Engine/Ui/Image.h"
#include "Support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TimelineTest : public support::EngineTest {
protected:
    /// Plays `clip` on an object with these children.
    void Play(const std::string& clip, const std::string& children, const std::string& moreFields = "") {
        // The doubled braces are `fmt`'s way to write single ones. `clip` goes in as raw JSON,
        // either an object or a quoted file name, and `moreFields` must bring its own leading
        // comma.
        player = Spawn<TimelinePlayer>(
            fmt::format(R"({{"engine::TimelinePlayer": {{"timeline": {} {}}}, "children": [{}]}})", clip,
                        moreFields, children));
        // Listens before the start, so that no early signal is missed. Each player adds to the
        // same list, which makes the order among players visible.
        player->signalled.Subscribe(player.Get(), [this](const std::string& name) { heard.push_back(name); });
        player->Play();
    }

    // Dereferences what it finds, so the path must name an existing piece of the current player.
    SceneObject& Piece(std::string_view path) { return *player->Owner().Find(path); }

    // Only the latest player. Another call of `Play` replaces it here but leaves the earlier
    // object in the scene.
    Ref<TimelinePlayer> player;
    std::vector<std::string> heard;
};

TEST_F(TimelineTest, TracksAreRelativeToTheAuthoredPoseUnlessAbsolute) {
    // The comma names several pieces, the question mark lets Tail be missing, and the equals sign
    // makes x absolute. Arm is found by its bare name although it lies within Body.
    Play(
        R"({"tracks": {"Arm,Tail?.y": 1, "Arm.x=": 7, "Arm.angle": 30, "Arm.scale": 2, "Body/Arm.scaleY": 3}})",
        R"({"name": "Body", "children": [{"name": "Arm", "position": [1, 2, 3], "rotation": 10, "scale": 0.5}]})");
    const Transform& arm = Piece("Body/Arm").GetTransform();
    // No frame has run yet, so starting alone must show the pose: x is set to 7, y is 2 + 1, and z
    // stays. The angle is 10 + 30. Scale multiplies, 0.5 * 2 = 1, and scaleY makes that 3 on its
    // axis.
    EXPECT_EQ(arm.LocalPosition(), Vec3(7, 3, 3));
    EXPECT_NEAR(arm.LocalEuler().z, 40, 1e-3f);
    EXPECT_EQ(arm.LocalScale(), Vec3(1, 3, 1));
}

// The pieces of one track move alike, and the next track moves its own by its own curve.
TEST_F(TimelineTest, ATrackOnSeveralPiecesDrivesEachAlike) {
    Play(R"({"loop": true, "tracks": {"Arm,Leg.y": [0, 2], "Tail.y": [0, 4], "Arm,Leg.angle": [0, 90]}})",
         R"({"name": "Arm"}, {"name": "Leg"}, {"name": "Tail"})");
    for (int frame = 0; frame < 3; ++frame) {
        Step(1, 0.1f);
        const Transform& arm = Piece("Arm").GetTransform();
        const Transform& leg = Piece("Leg").GetTransform();
        EXPECT_GT(arm.LocalPosition().y, 0) << frame;
        EXPECT_EQ(leg.LocalPosition(), arm.LocalPosition()) << frame;
        // Exact equality is fair here, as Tail's curve is just twice that of the others. The angle
        // runs to 90 while y runs to 2, hence 45 degrees for each unit.
        EXPECT_EQ(Piece("Tail").GetTransform().LocalPosition().y, 2 * arm.LocalPosition().y) << frame;
        EXPECT_EQ(leg.LocalRotation(), arm.LocalRotation()) << frame;
        EXPECT_NEAR(arm.LocalEuler().z, 45 * arm.LocalPosition().y, 1e-3f) << frame;
    }
}

// A rig rolls a level piece without the product with its turn of pitch and yaw, and takes the sine and the
// cosine from one call, yet must turn it to the bit, zeros' signs included, as `FromEuler` does: either way
// round and past a whole turn.
TEST_F(TimelineTest, RollsALevelPieceExactlyAsEulerAnglesDo) {
    Play(R"({"length": 2, "tracks": {"Arm.angle": {"0": 0, "1 Linear": -700, "2 Linear": 700}}})",
         R"({"name": "Arm"})");
    const Transform& arm = Piece("Arm").GetTransform();
    // Compares the raw words because `==` on floats takes 0 and -0 for equal, and the signs of
    // zeros count here.
    const auto bits = [](Quat turn) {
        std::array<uint32_t, 4> words{};
        std::memcpy(words.data(), &turn, sizeof(words));
        return words;
    };
    for (int frame = 1; frame <= 32; ++frame) {
        Step(1, 0.0625f);
        // Sixteen frames to a second: -700 / 16 = -43.75 a frame on the way down, then 1400 / 16 =
        // 87.5 on the way up, which crosses zero at frame 24. These products are exact in a float.
        const float degrees = frame <= 16 ? -43.75f * frame : -700 + 87.5f * (frame - 16);
        EXPECT_EQ(bits(arm.LocalRotation()), bits(FromEuler(Vec3(0, 0, degrees)))) << frame;
    }
}

// A timeline samples its clip over the pose of its last frame, so another clip must start from rest.
TEST_F(TimelineTest, AnotherTimelineKeepsNothingOfTheLast) {
    AddFile("grow.json",
            R"({"type": "engine::AnimationClip", "loop": true, "tracks": {"Body.scale": [2, 2]}})");
    AddFile("squash.json",
            R"({"type": "engine::AnimationClip", "loop": true, "tracks": {"Body.scaleY": [0.5, 0.5]}})");
    Play(R"("grow.json")", R"({"name": "Body"})");
    Step(2, 0.1f);
    EXPECT_EQ(Piece("Body").GetTransform().LocalScale(), Vec3(2));
    // Squash drives only y, so x and z have to come back from 2 to the authored 1 by themselves.
    player->SetTimeline(LoadAsset<AnimationClip>("squash.json"));
    player->Play();
    for (int frame = 0; frame < 2; ++frame) {
        // Checked before the step, so the first round sees the pose that the start itself shows.
        EXPECT_EQ(Piece("Body").GetTransform().LocalScale(), Vec3(1, 0.5f, 1)) << frame;
        Step(1, 0.1f);
    }
}

TEST_F(TimelineTest, AMissingPieceIsReportedOnceAndTheRestPlays) {
    Play(R"({"tracks": {"Tail.y": 1, "Body.y": [0, 1]}})", R"({"name": "Body"})");
    // Runs past the end of the one-second clip, over many chances to report Tail again. Body has
    // then come to rest at the track's last value.
    Wait(1.1);
    EXPECT_EQ(TakeErrors("Tail"), 1);
    EXPECT_EQ(Piece("Body").GetTransform().LocalPosition().y, 1);
}

TEST_F(TimelineTest, LeavesOtherAxesToTheGameAndSurvivesADestroyedPiece) {
    Play(R"({"tracks": {"Body.y": [0, 1]}})", R"({"name": "Body"})");
    // The game writes x while the clip owns y. Writing back the whole position each frame would
    // undo the 5.
    Piece("Body").GetTransform().SetLocalX(5);
    Step(2);
    EXPECT_EQ(Piece("Body").GetTransform().LocalPosition().x, 5);
    // The player has already bound this piece, so the next frames meet a target that is gone.
    Piece("Body").Destroy();
    Step(2);
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(TimelineTest, DrivesRenderers) {
    for (const char* name : {"a.svg", "b.svg", "c.svg"}) {
        AddFile(name, R"(<svg width="10" height="10" viewBox="0 0 10 10"/>)");
    }
    // A path that starts with the dot means the player's own object, whose alpha is handed to what
    // lies below it. The name after the dollar sign is one of the renderer's own floats.
    Play(R"({"tracks": {".alpha": 0.5, "Eye.tint": "#FF000000", "Eye.sprite": ["b.svg", "c.svg"],
                        "Eye.flash": 1, "Eye.$_Radius": 4}})",
         R"({"name": "Eye", "engine::SpriteRenderer": {"sprite": "a.svg", "floats": [{"name": "_Radius"}]}},
            {"name": "Figure", "engine::SpriteGroup": {}, "children": [{"name": "Leg", "engine::SpriteRenderer": {}}]})");
    const Ref<SpriteRenderer> eye = Piece("Eye").Get<SpriteRenderer>();
    // The tint's own alpha is 0, so the 0.5 from above leaves it at 0.
    EXPECT_EQ(eye->GetColor(), (Color{1, 0, 0, 0}));
    EXPECT_EQ(eye->Flash(), 1);
    EXPECT_EQ(eye->GetFloat("_Radius"), 4);
    EXPECT_EQ(eye->GetSprite().Path(), "b.svg");
    // The group takes the 0.5 itself. Leg keeps 1, as it would otherwise be dimmed twice.
    EXPECT_EQ(Piece("Figure").Get<Renderer>()->GetColor().a, 0.5f);
    EXPECT_EQ(Piece("Figure/Leg").Get<Renderer>()->GetColor().a, 1) << "the group passes it down";
    Wait(0.6);
    // The second sprite has its turn before the clip's end and does not wait for the last moment.
    EXPECT_EQ(eye->GetSprite().Path(), "c.svg");

    // Switching the player off gives back the authored colour and sprite.
    player->SetEnabled(false);
    EXPECT_EQ(eye->GetColor(), White);
    EXPECT_EQ(eye->GetSprite().Path(), "a.svg");
}

TEST_F(TimelineTest, DrivesInterfaceElements) {
    Play(R"({"tracks": {"Card.y": 30, "Card.width": 20, "Card.alpha": 0.25, "Card.tint": "#0F0"}})",
         R"({"name": "Card", "rect": {"anchor": "center", "position": [5, 5], "size": [100, 50]},
             "ui::Group": {}, "ui::Image": {}})");
    // Position and width add to the authored rectangle, 5 + 30 and 100 + 20, unlike scale, which
    // multiplies.
    EXPECT_EQ(Piece("Card").GetRect().AnchoredPosition(), Vec2(5, 35));
    EXPECT_EQ(Piece("Card").GetRect().Size(), Vec2(120, 50));
    EXPECT_EQ(Piece("Card").Get<ui::Group>()->Alpha(), 0.25f);
    EXPECT_EQ(Piece("Card").Get<ui::Image>()->GetColor(), (Color{0, 1, 0, 1}));
}

TEST_F(TimelineTest, ASkipLeavesTheFinalLookAndFiresOnlyThePendingSignals) {
    Play(R"({"tracks": {"Card.x": [0, 4], "Glow.active": {"0.8": true}},
             "events": {"0.1": "First", "0.5": "Second", "1": "Last"}})",
         R"({"name": "Card", "position": [1, 0, 0]}, {"name": "Glow", "active": false})",
         R"(, "on": {"Last": [{"call": "Card.SetActive", "with": false}]})");
    // First at 0.1 s has been signalled by now, so the skip owes only Second and Last.
    Wait(0.2);
    EXPECT_FALSE(Piece("Glow").IsActive());
    player->SkipToEnd();
    // A second skip must add nothing, or Last would be heard twice.
    player->SkipToEnd();
    Wait(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(heard, ElementsAre("First", "Second", "Last"));
    // The final look is 1 + 4 = 5, and Glow is on although its key at 0.8 was never played
    // through. Card is off because the handler of Last did it, so signals take effect in a skip
    // too.
    EXPECT_EQ(Piece("Card").GetTransform().LocalPosition().x, 5);
    EXPECT_TRUE(Piece("Glow").IsActive());
    EXPECT_FALSE(Piece("Card").IsActive());

    player->Play();
    // Playing again starts from the authored pose: Card back at 1, Glow off.
    EXPECT_EQ(Piece("Card").GetTransform().LocalPosition().x, 1);
    EXPECT_FALSE(Piece("Glow").IsActive());
    Wait(0.2);
    // The fourth signal is First once more. Had the skip lingered, the other two would have
    // followed at once.
    EXPECT_EQ(heard.size(), 4u) << "plays on, as it did before the skip";
    player->Stop();
    Wait(1);
    EXPECT_EQ(heard.size(), 4u);
}

// Players of one clip bound alike resample into a pose they share. Each must still show its own time.
TEST_F(TimelineTest, PlayersOfOneClipEachShowTheirOwnTime) {
    AddFile("rise.json", R"({"type": "engine::AnimationClip", "length": 1, "tracks": {"Body.y": [0, 1]}})");
    Play(R"("rise.json")", R"({"name": "Body"})");
    // Stays valid after the second `Play`, which replaces the player but does not destroy its
    // object.
    const Transform& first = Piece("Body").GetTransform();
    Step(3, 0.1f);
    Play(R"("rise.json")", R"({"name": "Body"})");
    Step(2, 0.1f);
    // The first has run 0.3 s alone and 0.2 s beside the second, which shows only the 0.2.
    EXPECT_NEAR(first.LocalPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(Piece("Body").GetTransform().LocalPosition().y, 0.2f, 1e-4f);
}

// Players of one clip share it only where it found the same pieces in the same order: one that has played
// another clip before numbers its pieces otherwise.
TEST_F(TimelineTest, PlayersOfOneClipShareItOnlyWhereBoundAlike) {
    AddFile("lift.json", R"({"type": "engine::AnimationClip", "length": 1, "tracks": {"Body.y": [0, 1]}})");
    AddFile("wag.json", R"({"type": "engine::AnimationClip", "length": 1,
                            "tracks": {"Tail.y": [0, 1], "Body.y": [0, 2]}})");
    const std::string pieces = R"({"name": "Tail"}, {"name": "Body"})";
    Play(R"("wag.json")", pieces);
    const Ref<TimelinePlayer> first = player;
    // Lift makes this player meet Body first and Tail only with the next clip, while the first
    // player met Tail before Body. Sharing by the clip alone would swap the two pieces, and with
    // them 0.2 and 0.4.
    Play(R"("lift.json")", pieces);
    player->SetTimeline(LoadAsset<AnimationClip>("wag.json"));
    player->Play();
    Step(2, 0.1f);
    for (const Ref<TimelinePlayer>& each : {first, player}) {
        EXPECT_NEAR(each->Owner().Find("Tail")->GetTransform().LocalPosition().y, 0.2f, 1e-4f);
        EXPECT_NEAR(each->Owner().Find("Body")->GetTransform().LocalPosition().y, 0.4f, 1e-4f);
    }
}

TEST_F(TimelineTest, PlayersAdvanceInTheOrderTheyWereLastEnabled) {
    std::vector<Ref<TimelinePlayer>> players;
    for (const char* name : {"A", "B", "C"}) {
        Play(fmt::format(R"({{"tracks": {{}}, "events": {{"0.01": "{}"}}}})", name), "");
        players.push_back(player);
    }
    // A and B go off, and only A comes back. That puts it behind C, which has been on all along,
    // though A was spawned first.
    players[0]->Owner().SetActive(false);
    players[1]->Owner().SetActive(false);
    players[0]->Owner().SetActive(true);
    players[0]->Play();
    Step();
    EXPECT_THAT(heard, ElementsAre("C", "A"));
}

}  // namespace
