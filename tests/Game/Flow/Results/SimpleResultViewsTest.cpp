/*
 * Builds a panel that carries both the win and the lose view and checks the texts they write.
 */
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Text.h"
#include "Game/Flow/Results/SimpleResultViews.h"
#include "Support/UiTest.h"

namespace {

using SimpleResultViews = support::UiTest;

TEST_F(SimpleResultViews, ShowTheWavesAndWhyTheMatchWasLost) {
    Build(R"({"name": "Panel", "ui::Container": {},
        "flow::WinView": {"uiContainer": ".", "progressText": "Waves"},
        "flow::LoseView": {"uiContainer": ".", "progressText": "Waves", "reasonText": "Reason"},
        "children": [{"name": "Waves", "ui::Text": {}}, {"name": "Reason", "ui::Text": {}}]})");

    // Both views share the container and the wave text, so the later 10/10 must replace this 4/10.
    // The win view takes one number, which serves as both passed and total.
    The<flow::LoseView>("Panel").ShowView(battlefield::GameOverReason::TimeOver, 4, 10);
    EXPECT_TRUE(The<ui::Container>("Panel").IsShown());
    EXPECT_EQ(The<ui::Text>("Waves").VisibleText(), "4/10");
    EXPECT_EQ(The<ui::Text>("Reason").VisibleText(), "Time Over");

    The<flow::WinView>("Panel").ShowView(10);
    EXPECT_EQ(The<ui::Text>("Waves").VisibleText(), "10/10");
}

}  // namespace
