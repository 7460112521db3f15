/*
 * Drives the switchers that flip a view between two looks, between enum states or between indexed
 * objects. Scenes are written in JSON, where a switcher names its targets and values, and the
 * tests read the result from the targets themselves. Two-way switchers are handled through their
 * common base, enum switchers through the base for their enum. Slots left out of the JSON keep
 * their defaults, and several expectations rest on that.
 */
#include "Engine/Assets/Register.h"
#include "Game/Common/Switchers/EnumSwitcher.h"
#include "Game/Common/Switchers/IndexSceneObjectSwitcher.h"
#include "Game/Common/Switchers/Switchers.h"
#include "Support/EngineTest.h"

using namespace common;
using namespace engine;

namespace {

enum class Mood { Calm, Angry, Asleep };
// Makes the enumerators known by name, so that the JSON pairs can say "Angry".
ENGINE_ENUM(Mood, Calm, Angry, Asleep)

class MoodColor final : public ColorEnumSwitcher<Mood> {};
// A template has no single name to register, so each use needs a concrete type like this one, even
// with an empty body.
class MoodImage final : public ImageEnumSwitcher<Mood> {};
class MoodBehaviour final : public BehaviourEnumSwitcher<Mood> {};
ENGINE_REGISTER(MoodColor)
ENGINE_REGISTER(MoodImage)
ENGINE_REGISTER(MoodBehaviour)

using Switchers = support::EngineTest;

TEST_F(Switchers, OneFlagDrivesEveryKind) {
    const Ref<SceneObject> view = Spawn(R"({"rect": {}, "ui::Image": {}, "ui::Text": {}, "ui::Animation": {},
        "common::SceneObjectSwitcher": {"sceneObject1": "A", "sceneObject2": "B"},
        "common::BehaviourSwitcher": {"behaviour2": "A"},
        "common::ColorSwitcher": {"graphic": ".", "color1": "#000"},
        "common::TextColorSwitcher": {"text": ".", "color2": "#000"},
        "common::SpriteImageSwitcher": {"image": ".", "sprite1": "art/icons/lock.svg"},
        "common::TextSwitcher": {"text": ".", "text1": "On", "text2": "Off"},
        "common::RectAnchorsSwitcher": {"rectTransform": "A", "secondAnchorMax": [1, 1]},
        "common::UIAnimatorSwitcher": {"uiAnimator": "."},
        "children": [{"name": "A", "ui::Image": {}}, {"name": "B"}]})");
    const Ref<SceneObject> a = view->Find("A");
    // The return to true matters: it shows that the second look is fully undone, not just that the
    // first can be set on a fresh view.
    for (bool first : {true, false, true}) {
        SwitchAll(view->GetAll<AbstractSwitcher>(), first);
        EXPECT_EQ(a->IsActive(), first);
        EXPECT_EQ(view->Find("B")->IsActive(), !first);
        EXPECT_EQ(a->Get<ui::Image>()->IsEnabled(), !first);
        EXPECT_EQ(a->GetRect().AnchorMax(), Vec2(first ? 0 : 1));
        // Only color1 is given, so the second look falls back to white. The text is the mirror
        // image: only color2 is given, and its first look is white.
        EXPECT_EQ(view->Get<ui::Image>()->GetColor(), first ? Black : White);
        // No second sprite is set, so switching to the second look clears the image.
        EXPECT_EQ(static_cast<bool>(view->Get<ui::Image>()->GetSprite()), first);
        EXPECT_EQ(view->Get<ui::Text>()->GetColor(), first ? White : Black);
        EXPECT_EQ(view->Get<ui::Text>()->GetText(), first ? "On" : "Off");
        EXPECT_EQ(view->Get<ui::Animation>()->IsPlaying(), first);
    }
}

TEST_F(Switchers, AnAnimationStartsAgainAsTheFirstLookAndComesBackAsAuthoredAsTheSecond) {
    // Two switchers share one animation and differ only in the reset flag, so the loop puts both
    // through the same steps.
    const Ref<SceneObject> view = Spawn(R"({"rect": {}, "ui::Animation": {"effect": "Slide", "duration": 1},
        "common::UIAnimatorSwitcher": {"uiAnimator": "."},
        "common::UIAnimatorSwitcher#2": {"uiAnimator": ".", "resetAnimationOnSwitch": true}})");
    auto& animation = *view->Get<ui::Animation>();
    const auto switchers = view->GetAll<AbstractSwitcher>();
    const auto alpha = [&] { return ui::AppearanceOf(*view).tint.a; };
    for (const auto& switcher : switchers) {
        switcher->SetFirst();
        Wait(0.6f);
        // Restarts the animation in mid-run. 0.6 + 0.6 = 1.2 is longer than its duration of 1, so
        // it can still be playing only if this call began it anew.
        switcher->SetFirst();
        Wait(0.6f);
        EXPECT_TRUE(animation.IsPlaying());
        animation.SetDelay(5);
        switcher->SetSecond();
        EXPECT_FALSE(animation.IsPlaying());
        EXPECT_EQ(animation.Duration(), 1);
    }
    // The resetting switcher came last and leaves the view at the invisible start of the entrance.
    // The plain one then brings back the authored look, with alpha 1.
    EXPECT_EQ(alpha(), 0) << "held where the entrance begins";
    switchers[0]->SetSecond();
    EXPECT_EQ(alpha(), 1);
}

TEST_F(Switchers, AnIndexShowsOneObjectOrNone) {
    const auto switcher = Spawn<IndexSceneObjectSwitcher>(R"({"children": [{"name": "A"}, {"name": "B"}],
        "common::IndexSceneObjectSwitcher": {"sceneObjects": ["A", "B"]}})");
    // Both 2 and -1 lie outside the list of two, and each hides both objects instead of failing.
    for (int index : {1, 0, 2, -1}) {
        switcher->SetSceneObject(index);
        EXPECT_EQ(switcher->Owner().Child(0)->IsActive(), index == 0);
        EXPECT_EQ(switcher->Owner().Child(1)->IsActive(), index == 1);
    }
}

TEST_F(Switchers, ABrokenEntryEndsTheIndexPassAndOneObjectInBothSlotsEndsHidden) {
    const auto switcher =
        Spawn<IndexSceneObjectSwitcher>(R"({"children": [{"name": "A"}, {"name": "B"}, {"name": "C"}],
        "common::IndexSceneObjectSwitcher": {"sceneObjects": ["A", "B", "C"]}})");
    const Ref<SceneObject> a = switcher->Owner().Child(0);
    const Ref<SceneObject> c = switcher->Owner().Child(2);
    // Hidden beforehand, so that if the pass did reach C, the chosen index 2 would visibly switch
    // it on.
    c->SetActive(false);
    switcher->Owner().Child(1)->Destroy();
    Step();
    switcher->SetSceneObject(2);
    EXPECT_EQ(TakeErrors("has been destroyed"), 1);
    // A comes before the broken entry and was still handled; the pass does not undo what it has
    // done.
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(c->IsActive()) << "the pass ended at the broken entry";

    const Ref<SceneObject> view =
        Spawn(R"({"common::SceneObjectSwitcher": {"sceneObject1": "A", "sceneObject2": "A"},
        "children": [{"name": "A"}]})");
    view->Get<SceneObjectSwitcher>()->SetFirst();
    // With one object in both slots, the first slot shows it and the second then hides it, so the
    // order of the two writes decides.
    EXPECT_FALSE(view->Find("A")->IsActive());
}

// Angry is listed twice for the colour and the later pair, black, wins. Asleep has no pair: colour
// and sprite stay as Angry left them, but the behaviour is switched off, since it is enabled only
// while its own state is set. Angry must therefore come first, to leave a look that can be kept.
TEST_F(Switchers, TheLastMatchingPairWinsAndAnUnknownStateKeepsTheLook) {
    const Ref<SceneObject> view = Spawn(R"({"rect": {}, "ui::Image": {}, "ui::Text": {},
        "MoodColor": {"graphic": ".", "pairs": [{"state": "Angry", "object": "#F00"}, {"state": "Angry", "object": "#000"}]},
        "MoodImage": {"image": ".", "pairs": [{"state": "Angry", "object": "art/icons/lock.svg"}]},
        "MoodBehaviour": {"pairs": [{"state": "Angry", "object": ".:ui::Text"}]}})");
    for (Mood mood : {Mood::Angry, Mood::Asleep}) {
        for (const auto& switcher : view->GetAll<EnumSwitcher<Mood>>()) {
            switcher->SetState(mood);
        }
        EXPECT_EQ(view->Get<ui::Image>()->GetColor(), Black);
        EXPECT_TRUE(view->Get<ui::Image>()->GetSprite());
        EXPECT_EQ(view->Get<ui::Text>()->IsEnabled(), mood == Mood::Angry);
    }
}

}  // namespace
