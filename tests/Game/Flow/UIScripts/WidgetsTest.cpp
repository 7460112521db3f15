/*
 * Checks small interface widgets, each built from a JSON snippet: links in texts, pinning to the
 * safe area, fitting a card panel beside its target and finding the board under a rectangle. The
 * expected rectangles and points follow from the sizes in the snippets.
 */
#include <gmock/gmock.h>

#include "Engine/Services/UrlOpener.h"
#include "Engine/Ui/Text.h"
#include "Game/Flow/UIScripts/Widgets/RichTextHyperlink.h"
#include "Game/Flow/UIScripts/Widgets/UICardsHeightFitter.h"
#include "Game/Flow/UIScripts/Widgets/UIChessBoardRaycaster.h"
#include "Support/UiTest.h"

using namespace flow;
using support::IsRect;

namespace {

using Widgets = support::UiTest;

// Keeps the addresses in the order they were opened instead of opening them.
struct RecordingOpener final : engine::IUrlOpener {
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

TEST_F(Widgets, EachAddressBecomesOneLinkAndLongOnesAreShortened) {
    Build(R"({"name": "Note", "flow::RichTextHyperlink": {"textMessage": "."},
              "ui::Text": {"text": "www.a.example or www.a.example!"}})");
    const std::string link = R"(<#7f7fe5><u><link="www.a.example">www.a.example</link></u></color>)";
    // The same address appears twice, and each place must be wrapped once. The exclamation mark
    // stays outside the link.
    EXPECT_EQ(The<ui::Text>("Note").GetText(), link + " or " + link + "!");
    // These 28 characters are shown whole. With one more, the text becomes the first 9, three dots
    // and the last 16, which is 28 again.
    EXPECT_THAT(RichTextHyperlink::ShortLink("https://a.example/0123456789"),
                testing::HasSubstr(">https://a.example/0123456789<"));
    EXPECT_THAT(RichTextHyperlink::ShortLink("https://a.example/0123456789x"),
                testing::HasSubstr(">https://a...mple/0123456789x<"));
}

TEST_F(Widgets, TapsOpenLinksAndNothingElse) {
    const auto opener = std::make_shared<RecordingOpener>();
    // Taps are meant to end in this recorder, so it is provided before the widgets are built.
    engine::Provide<engine::IUrlOpener>(opener);
    Build(R"({"name": "Note", "flow::RichTextHyperlink": {"textMessage": "."},
              "ui::Text": {"text": "https://a.example", "takesTouches": true}},
             {"name": "Site", "rect": {"anchor": "top", "size": [200, 100]}, "ui::Button": {"clicked": ["OnTap"]},
              "flow::OpenHyperlink": {"link": "https://b.example"}})");
    // This point lies on the note but not on its link, so nothing may open.
    TapAt({20, 20});
    Tap("Note");
    Tap("Site");
    EXPECT_THAT(opener->opened, testing::ElementsAre("https://a.example", "https://b.example"));
}

TEST_F(Widgets, PinningFollowsTheSafeAreaAtAnyCanvasScale) {
    engine::Screen::Resize({540, 960}, {{10, 20}, {530, 900}});
    Build(R"({"name": "All", "flow::PinToSafeArea": {}},
             {"name": "Low", "rect": {"margin": 8}, "flow::PinToSafeArea": {"pinTop": false}})");
    EXPECT_THAT(RectOf("All"), IsRect(10, 20, 530, 900));
    // The top is not pinned and keeps its margin: 8 canvas units are 4 pixels at this scale, so
    // 960 becomes 956. The other edges follow the safe area.
    EXPECT_THAT(RectOf("Low"), IsRect(10, 20, 530, 956));
}

TEST_F(Widgets, TheCardPanelFitsBesideItsTarget) {
    struct Case {
        std::string fit;
        float bottom;
        float top;
    };
    // The target spans 1600..1700, the cards 760..1160, and the margin is 96.
    for (const Case& expected :
         std::vector<Case>{{R"("fitType": "TopBorder")", 898, 1022},
                           {R"("fitType": "BottomBorder")", 816, 1104},
                           {R"("fitMode": "Move")", 1278, 1678},
                           {R"("fitType": "BottomBorder", "fitMode": "Move")", 932, 1332}}) {
        Build(R"({"name": "Target", "rect": {"size": [100, 100], "position": [0, 690]}},
                 {"name": "Cards", "rect": {"size": [80, 400]}, "flow::UICardsHeightFitter":
                  {"cardsPanel": ".", "mainScreen": "..", "targetPanel": "Target", "yMarginPercent": 0.05, )" +
              expected.fit + "}}");
        The<UICardsHeightFitter>("Cards").FitUpdate();
        EXPECT_THAT(RectOf("Cards"), IsRect(500, expected.bottom, 580, expected.top)) << expected.fit;
    }
}

TEST_F(Widgets, TheRaycasterFindsTheBoardBehindOtherColliders) {
    Spawn(R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "engine::Camera": {}})");
    // Lies between the camera and the board but has no catcher, so the points must come from the
    // board's top at height 1 and not from this box.
    Spawn(R"({"position": [0, 5, 0], "engine::BoxCollider": {"size": [8, 1, 8]}})");
    Spawn(R"({"engine::BoxCollider": {"size": [8, 2, 8]}, "flow::BoardClickCatcher": {}})");
    Build(
        R"({"rect": {"size": [400, 600], "position": [0, 200]}, "flow::UIChessBoardRaycaster": {"rectTransform": "."}})");
    const common::SquarePoints points = UIChessBoardRaycaster::GetInstance()->GetBoardUIAnchors();
    // A hundred units of the rectangle span one unit of the board. Its sides at -200 and 200 give
    // x of -2 and 2, its centre at 200 gives z of 2, and its bottom at -100 gives z of -1.
    EXPECT_LT(glm::distance(points.Left(), {-2, 1, 2}), 0.01f);
    EXPECT_LT(glm::distance(points.Right(), {2, 1, 2}), 0.01f);
    EXPECT_LT(glm::distance(points.Bottom(), {0, 1, -1}), 0.01f);
    // The top edge at 500 would be at z of 5, past the board's end at 4. The miss is reported once
    // and leaves the point at zero.
    EXPECT_EQ(points.Top(), engine::Vec3(0));
    EXPECT_EQ(TakeErrors("No hits"), 1);
}

}  // namespace
