/*
 * Tests what lies under the tutorial's scenarios: checkpoints and resuming, the registering of
 * hosts and anchors, the mascot's messages and the two kinds of pointer. A small host turns a
 * mascot configuration into a mascot action and any other into a bare step that ends when a page
 * opens, and keeps the actions so that tests can reach them later. The fixture writes the steps to
 * a file and launches them on this host, and OpenPage moves them on through the scenario service.
 * The pointer tests leave the host idle and focus the pointers directly.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Screen.h"
#include "Engine/Scene/Template.h"
#include "Engine/Services/Haptics.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Game/Tutorial/HardPointer/SceneHardPointer.h"
#include "Game/Tutorial/HardPointer/UIHardPointer.h"
#include "Game/Tutorial/Scenario/Anchors/SceneAnchor.h"
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"
#include "Game/Tutorial/Scenario/Mascot/MascotAction.h"
#include "Game/Tutorial/Scenario/Mascot/MascotView.h"
#include "Game/Tutorial/Scenario/ScenarioService.h"
#include "Support/GameDataTest.h"
#include "Support/UiTest.h"

using namespace engine;
using namespace tutorial;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Completes when any page opens.
struct PageStep : ScenarioAction, boot::IPageListener {
    using ScenarioAction::ScenarioAction;
    // Only reports the start; the step then stays current until a page opens.
    void Launch() override { OnStart.Raise(); }
    void OnPageOpen(boot::PageType) override { OnComplete.Raise(); }
};

struct Host : ScenarioBase {
    boot::ScenarioId GetId() const override { return boot::ScenarioId::MainMetaScenario; }
    void Initialize() override {
        // Both branches return the element just added, a shared pointer to the base class, so the
        // lambda has a single return type. The scenario gets a copy of the pointer and shares the
        // action with "made".
        SetActions(BuildActions([this](ScenarioActionConfig& config, int index) {
            if (const auto* mascot = dynamic_cast<MascotActionConfig*>(&config)) {
                return made.emplace_back(std::make_shared<MascotAction>(*mascot, index, timer, view));
            }
            return made.emplace_back(std::make_shared<PageStep>(config, index));
        }));
    }

    // Grows with each launch unless a test clears it. It also keeps actions alive after the
    // scenario has dropped them.
    std::vector<std::shared_ptr<ScenarioAction>> made;
    // Handed to mascot actions as they are built, so a test has to change it before launching.
    MascotForceTimerController timer{true};
    Ref<MascotView> view;
};

class ScenarioEngine : public support::WithGameData<support::UiTest> {
protected:
    ScenarioEngine() {
        LoadData();
        // The pointer's and the owl's buttons ask for the feedback of a tap, of which this one has none.
        Provide<IVibrator>(std::make_shared<NoVibrator>());
        Spawn(R"({"boot::HapticController": {}})");
        // Set before any launch, since building a mascot action takes the view from the host.
        host->view = Template<MascotView>("templates/tutorial/Mascot.json").Instantiate();
        host->OnComplete.Subscribe(&listener, [this] { ++completions; });
    }

    static RectTransform& Hand(const UIHardPointer& pointer) {
        return pointer.Owner().Find("Mask/Hole/Hand")->GetRect();
    }

    void Launch(const std::string& actions) {
        const std::string path = "scenario" + std::to_string(++_launches) + ".json";
        // The number keeps a relaunch from meeting the steps of an earlier file under the same
        // path.
        AddFile(
            path,
            R"({"type": "tutorial::ScenarioConfig", "scenarioId": "MainMetaScenario", "scenarioActions": [)" +
                actions + "]}");
        host->Launch(LoadAsset<ScenarioConfig>(path));
    }

    // Passes the page type of value zero; which page it is makes no difference, because PageStep
    // ignores it.
    static void OpenPage() { ScenarioService::Instance().OnPageOpen({}); }
    std::string Message() const {
        return host->view->Owner().Find("Dialogue/Bubble/Message")->Get<ui::Text>()->GetText();
    }

    // Two messages, so the step takes two accepted taps to end.
    static constexpr const char* Speech =
        R"({"type": "tutorial::MascotActionConfig", "messages": ["One", "Two"]})";
    const Ref<Host> host = SceneObject::Create("Host")->Add<Host>();
    // Counts ends of the whole scenario, not of single steps.
    int completions = 0;

private:
    int _launches = 0;
};

TEST_F(ScenarioEngine, CheckpointsActAtTheOppositeMomentAndARelaunchResumesAfterThem) {
    const std::string steps =
        R"({"checkPointOnStart": true}, {"isEnabled": false, "actionName": "Old"}, {"checkPointOnComplete": true}, {})";
    Launch(steps);
    EXPECT_EQ(TakeErrors("Action 1:Old is disabled"), 1);
    // Step 0 has started, but its checkPointOnStart has stored nothing yet.
    EXPECT_TRUE(Data().Player().ScenarioCheckPointActionIndex().empty());
    // Ends step 0. The disabled step 1 is passed over and step 2 starts, and its
    // checkPointOnComplete stores index 2 now, before that step has completed.
    OpenPage();
    Step(2);
    EXPECT_THAT(Stored("player_data"), HasSubstr(R"({"MainMetaScenario":2})"));

    // Held here so that it survives the clearing of the list and can still be raised after the
    // relaunch.
    const auto leftOver = host->made.at(1);
    host->made.clear();
    Launch(steps);
    // The stored index is 2, so the scenario resumes at 3 and builds just the last of the four
    // steps.
    ASSERT_EQ(host->made.size(), 1u);
    // A completion from the abandoned launch must not end the step that is now current.
    leftOver->OnComplete.Raise();
    EXPECT_EQ(completions, 0);
    OpenPage();
    EXPECT_EQ(completions, 1);
}

TEST_F(ScenarioEngine, ASecondHostOfAnIdIsRefusedAndLeavesTheFirst) {
    // The second host has the same id and is destroyed at once. Its leaving must not remove the
    // entry of the first, and the step below lets the destruction take effect.
    SceneObject::Create("Second")->Add<Host>()->Owner().Destroy();
    Step();
    EXPECT_EQ(TakeErrors("already been added"), 1);
    EXPECT_EQ(ScenarioService::Instance().Scenarios().ValueOr(host->GetId()), host);
}

TEST_F(ScenarioEngine, TheMascotShowsEachMessageAndCanWaitBeforeTakingATap) {
    // With false, a message needs some time before it takes a tap: the tap after 1 second is
    // dropped, while those that come 1.1 seconds later are taken.
    host->timer = MascotForceTimerController(false);
    Launch(std::string(Speech) + "," + Speech);
    Wait(1);
    TapAt({500, 500});
    EXPECT_EQ(Message(), "One");
    // "One" appears again as the first message of the second step. That step has not ended, so the
    // scenario has not completed either.
    for (const char* expected : {"Two", "One"}) {
        Wait(1.1);
        TapAt({500, 500});
        EXPECT_EQ(Message(), expected);
    }
    EXPECT_EQ(completions, 0);
}

TEST_F(ScenarioEngine, AMessageCancelledInItsFirstFrameOrWithItsHostLeavesNoPanel) {
    Launch(Speech);
    // No frame has run since the launch, so the panel may not be up yet. The half second that
    // follows would reveal one that opens late.
    host->Cancel();
    Wait(0.5);
    EXPECT_EQ(host->view->Owner().Get<ui::Container>()->GetVisibility(), ui::Visibility::Hidden);

    Launch(Speech);
    Wait(0.5);
    // Copied because the host, which holds the other reference, is about to be destroyed. The view
    // sits on an object of its own and lives on.
    const Ref<MascotView> view = host->view;
    host->Owner().Destroy();
    Step();
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(completions, 0);
}

TEST_F(ScenarioEngine, TheNewestAnchorOfATypeOutlivesAnOlderOne) {
    // Records announcements in order, to show which registrations took effect.
    std::vector<UIAnchorType> announced;
    UIAnchorService::Instance().OnAnchorRegistered.Subscribe(
        &listener, [&](UIAnchorType type) { announced.push_back(type); });
    const auto older = Spawn<UIAnchor>(
        R"({"rect": {}, "tutorial::UIAnchor": {"anchorType": "ShopTab", "rectTransform": "."}})");
    const auto newer = Spawn<UIAnchor>(R"({"rect": {}, "tutorial::UIAnchor": {}})");
    // An anchor without a rectangle is refused with an error and is not announced.
    newer->SetUp(UIAnchorType::ShopTab, nullptr);
    EXPECT_EQ(TakeErrors("'rect'"), 1);
    newer->SetUp(UIAnchorType::ShopTab, newer->GetRect());
    // The newer anchor has taken over the type, so the removal of the older one must leave it
    // registered.
    older->Owner().Destroy();
    Step();
    EXPECT_EQ(UIAnchorService::Instance().Find(UIAnchorType::ShopTab), newer);
    // One entry is from the older anchor as it was spawned and one from the newer with its
    // rectangle.
    EXPECT_THAT(announced, ElementsAre(UIAnchorType::ShopTab, UIAnchorType::ShopTab));

    const auto point =
        Spawn<SceneAnchor>(R"({"tutorial::SceneAnchor": {"anchorType": "Tutorial_Spawn_Point_1"}})");
    // The point registered itself when it was spawned, so this is a second registration. Unlike
    // the interface's anchors above, scene anchors report that as an error.
    SceneAnchorService::Instance().Register(point);
    EXPECT_EQ(TakeErrors("Anchor with type Tutorial_Spawn_Point_1 is already registered"), 1);
}

TEST_F(ScenarioEngine, ThePointerLetsOnlyItsTargetBeTappedAndKeepsItsHandOnScreen) {
    // Each button destroys itself when clicked, so the number of children left on the canvas tells
    // which taps got through.
    Build(R"({"name": "Tab", "rect": {"anchor": "bottom-right"}, "ui::Button": {"clicked": ["Destroy"]}},
             {"name": "Other", "rect": {"anchor": "top"}, "ui::Button": {"clicked": ["Destroy"]}})");
    const auto pointer = Template<UIHardPointer>("templates/tutorial/Pointer.json").Instantiate();
    int tapsAnywhere = 0;
    pointer->OnHoverTap.Subscribe(&listener, [&] { ++tapsAnywhere; });
    for (bool anywhere : {true, false}) {
        pointer->Focus(Named("Tab").GetRect(), anywhere, false, false);
        Wait(0.5);
        EXPECT_TRUE(common::UIExtensions::IsFullyVisibleFrom(Hand(*pointer)));
        // Under a target in the corner, the hand is held 30 units inside the bottom and the right edge.
        const engine::Rect hand = Hand(*pointer).WorldRect();
        EXPECT_NEAR(hand.min.y, HandPadding.bottom, 0.5f);
        EXPECT_NEAR(hand.max.x, engine::Screen::Size().x - HandPadding.right, 0.5f);
        Tap("Other");
        Tap("Tab");
        // When a tap anywhere counts, both taps go to the pointer and both buttons remain.
        // Otherwise Other is shielded and Tab is hit, which leaves one.
        EXPECT_EQ(canvas->ChildCount(), anywhere ? 2 : 1);
        pointer->Unfocus();
    }
    // Both come from the first round; in the second the pointer reports no taps of its own.
    EXPECT_EQ(tapsAnywhere, 2);
}

TEST_F(ScenarioEngine, WithTheScreensEdgesIgnoredTheHandKeepsItsPlaceAtTheTarget) {
    Build(R"({"name": "Tab", "rect": {"anchor": "bottom-right", "size": [200, 100]}, "ui::Button": {}})");
    const auto pointer = Template<UIHardPointer>("templates/tutorial/Pointer.json").Instantiate();
    RectTransform& tab = Named("Tab").GetRect();
    // Laid out to point at the top left corner of the target, which leaves most of it below the screen.
    Hand(*pointer).SetAnchors({0, 1}, {0, 1});
    for (bool ignoreScreenBounds : {false, true}) {
        pointer->Focus(tab, false, false, ignoreScreenBounds);
        Wait(0.5);
        const Vec2 fingertip(Hand(*pointer).Position());
        const Rect target = ui::ScreenRect(tab);
        // So near the corner the hand cannot be both at its place and fully visible. Each round
        // expects one of the two: moved onto the screen, or left at the target and partly outside.
        EXPECT_EQ(glm::distance(fingertip, {target.min.x, target.max.y}) < 0.5f, ignoreScreenBounds);
        EXPECT_EQ(common::UIExtensions::IsFullyVisibleFrom(Hand(*pointer)), !ignoreScreenBounds);
        // Laid out in the hole, the hand goes where the target goes.
        tab.SetAnchoredPosition({-300, 200});
        Step();
        // The target moves by 300 and 200, about 360.6 units in a straight line, and the hand must
        // cover the same distance.
        EXPECT_NEAR(glm::distance(Vec2(Hand(*pointer).Position()), fingertip), glm::length(Vec2(300, 200)),
                    0.5f);
        // Back to the corner, so that both rounds begin with the same layout.
        tab.SetAnchoredPosition({});
        pointer->Unfocus();
    }
}

TEST_F(ScenarioEngine, ThePointersTargetCannotBeScrolledAway) {
    Build(R"({"name": "List", "ui::ScrollView": {"content": "Items"}, "children": [
               {"name": "Items", "rect": {"anchor": "fill-top", "size": [0, 5000]}, "children": [
                 {"name": "Card", "rect": {"anchor": "top", "position": [0, -800], "size": [300, 300]}, "ui::Button": {}}]}]})");
    const auto pointer = Template<UIHardPointer>("templates/tutorial/Pointer.json").Instantiate();
    // Tells whether a drag moved the list. A normalized position of 1 is the top, where the list
    // starts, so anything lower means it has scrolled. The drag begins on the card, the spot that
    // the pointer leaves open to touches.
    const auto scrolls = [&] {
        Wait(0.5);
        Drag({540, 970}, {540, 1800});
        return Named("List").Get<ui::ScrollView>()->NormalizedPosition().y < 1;
    };
    pointer->Focus(Named("Card").GetRect(), false, false, false);
    EXPECT_FALSE(scrolls());
    pointer->Unfocus();
    // The same drag works once the pointer is gone, so the first result was not due to a drag that
    // misses the list.
    EXPECT_TRUE(scrolls());
}

TEST_F(ScenarioEngine, TheScenePointerFollowsItsTargetAndChangesHandsAtTheEdge) {
    const auto pointer = Template<SceneHardPointer>("templates/tutorial/ScenePointer.json").Instantiate();
    const Ref<SceneObject> target = Spawn(R"({"engine::SpriteRenderer": {"sprite": "art/icons/lock.svg"}})");
    // There is no camera yet to place the target on the screen, so focusing throws.
    EXPECT_THROW(pointer->Focus(target, 0, 300, true), ArgumentNullError);

    Spawn(R"({"rotation": [53, 0, 0], "engine::Camera": {}})");
    pointer->Focus(target, 0, 300, true);
    const Ref<SceneObject> spot = pointer->Owner().Find("Area/Spot");
    // The hole was asked for at 300, so it reaches 150 to each side of its centre at 540, 960.
    EXPECT_THAT(spot->GetRect().WorldRect(), support::IsRect(390, 810, 690, 1110));
    EXPECT_TRUE(spot->Find("RightHand")->IsActive());
    // Moves the target without focusing again; the pointer follows because its last argument was
    // true.
    target->GetTransform().SetLocalX(4.5f);
    Step();
    EXPECT_TRUE(spot->Find("LeftHand")->IsActive());

    // The hole is as wide as the sprite is drawn, whatever the size of its art.
    pointer->Focus(Spawn(R"({"engine::SpriteRenderer": {"sprite": "art/icons/lock.svg", "size": [4, 1]}})"),
                   20, 0, false);
    EXPECT_NEAR(spot->GetRect().WorldRect().Width(), 420, 1);

    // Even with a size given, the target needs a SpriteRenderer. Without one the pointer logs a
    // single error and hides, though it was showing another target before.
    pointer->Focus(SceneObject::Create("Unseen"), 0, 300, false);
    EXPECT_EQ(TakeErrors("SpriteRenderer"), 1);
    EXPECT_EQ(pointer->Owner().Get<ui::Container>()->GetVisibility(), ui::Visibility::Hidden);
}

TEST_F(ScenarioEngine, ATrackingScenePointerThatLosesItsCameraOrItsTargetUnfocusesWithOneError) {
    const auto pointer = Template<SceneHardPointer>("templates/tutorial/ScenePointer.json").Instantiate();
    const auto container = pointer->Owner().Get<ui::Container>();
    for (const bool losesCamera : {true, false}) {
        const Ref<SceneObject> camera = Spawn(R"({"rotation": [53, 0, 0], "engine::Camera": {}})");
        const Ref<SceneObject> target =
            Spawn(R"({"engine::SpriteRenderer": {"sprite": "art/icons/lock.svg"}})");
        pointer->Focus(target, 0, 300, true);
        Step(2);
        // The pointer has to be up before the loss, or finding it hidden afterwards would prove
        // nothing.
        ASSERT_NE(container->GetVisibility(), ui::Visibility::Hidden);
        (losesCamera ? camera : target)->Destroy();
        // Several steps pass after the loss but one error is expected, so the pointer must stop
        // tracking at the first failure and not fail again in each step.
        Step(3);
        EXPECT_EQ(TakeErrors(losesCamera ? "CameraMain" : "SceneObject"), 1) << losesCamera;
        EXPECT_EQ(container->GetVisibility(), ui::Visibility::Hidden) << losesCamera;
        // The round that loses its target still has its camera, which is removed here so that no
        // round leaves one behind.
        if (!losesCamera) {
            camera->Destroy();
        }
    }
}

}  // namespace
