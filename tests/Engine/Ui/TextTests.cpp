/*
 * Spawns text and text fields on a small screen, steps and draws them, and checks when glyphs are
 * measured, how a fitted rectangle grows and how typing edits a field. Some tests replace the
 * glyph service with block glyphs, whose counter and simple widths make the results predictable;
 * they do so before they spawn the text. Text set on a component takes effect when it is laid out
 * or drawn, so the tests step before they look.
 */
#include <random>

#include "../Text/BlockGlyphs.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextField.h"
#include "Platform/Sdl/OffscreenGraphics.h"
#include "Support/EngineTest.h"

namespace {

using namespace engine;

class UiText : public support::EngineTest {
protected:
    UiText() {
        Screen::Resize({135, 240});
        Provide<IGraphics>(std::make_shared<platform::OffscreenGraphics>());
    }

    template <class T>
    Ref<T> OnScreen(const std::string& node) {
        return Spawn<T>(R"({"style": "Screen", "children": [)" + node + "]}");
    }

    // The step brings the layout up to date, and the drawing then uses the text; a count of
    // measured glyphs needs both.
    void StepAndDraw() {
        Step();
        Single<RenderSystem>().DrawFrame();
    }
};

TEST_F(UiText, ShapesOnlyAChangedTextThatIsSeen) {
    const auto glyphs = std::make_shared<BlockGlyphs>();
    Provide<IGlyphs>(glyphs);
    const auto text = OnScreen<ui::Text>(R"({"ui::Text": {"text": "abc"}, "ui::Container": {}})");
    StepAndDraw();
    // The container starts hidden, so its text has not cost a single measurement.
    EXPECT_EQ(glyphs->measured, 0);

    text->Owner().Get<ui::Container>()->ShowAtOnce();
    StepAndDraw();
    text->SetText("abc");
    text->SetFontSize(60);
    text->GetRect().SetSize({300, 100});
    StepAndDraw();
    // One for each letter of "abc": the same text set again, a new font size and a new rectangle
    // all reuse the shaping.
    EXPECT_EQ(glyphs->measured, 3);

    text->SetText("ab");
    StepAndDraw();
    // Only the two letters of the new text are added, 3 + 2.
    EXPECT_EQ(glyphs->measured, 5);
}

TEST_F(UiText, AFittedRectangleFollowsItsText) {
    Provide<IGlyphs>(std::make_shared<BlockGlyphs>());
    const auto text = OnScreen<ui::Text>(R"({"rect": {"size": [100, 0]}, "ui::Fit": {"height": true},
                                             "ui::Text": {"size": 40, "wrap": true, "lineHeight": 1}})");
    Step();
    text->SetText("one two six");
    Step();
    // Letters are 20 wide at size 40, so a word takes 60 and two with a space 140, more than 100.
    // That makes three lines of 40.
    EXPECT_EQ(text->GetRect().Size(), Vec2(100, 120));
    EXPECT_EQ(text->Layout().size, 40);
}

TEST_F(UiText, DrawsAnyJumbleOfTagsAndBytes) {
    // Whole tags, pieces of tags and broken bytes, so that random joins form nearly valid markup
    // as well. The braces around the zero byte make a string of one character; written as a
    // literal it would be empty.
    const std::vector<std::string> pieces{"<",
                                          ">",
                                          "\"",
                                          "=",
                                          " ",
                                          "<br>",
                                          "<u>",
                                          "<b>",
                                          "link",
                                          "#f00",
                                          "\xE2",
                                          "\xFF",
                                          "</color>",
                                          "color",
                                          "一",
                                          "Wj",
                                          {'\0'},
                                          "\u200B",
                                          "<sprite=\"currencies\" index=1>"};
    const auto text = OnScreen<ui::Text>(R"({"style": "Title", "ui::Text": {"wrap": true}})");
    // The fixed seed gives the same series on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        std::string markup;
        for (int count = round % 30; count > 0; --count) {
            markup += pieces[random() % pieces.size()];
        }
        text->SetText(markup);
        // Includes widths and heights of 0, where nothing may fit.
        text->GetRect().SetSize(Vec2(random() % 400, random() % 200));
        StepAndDraw();
    }

    text->SetText("<sprite=\"currencies\" index=99><sprite=\"nothing\" index=0>");
    StepAndDraw();
    StepAndDraw();
    // Two missing sprites over two drawn frames make two errors, so each is reported once and not
    // again every frame.
    EXPECT_EQ(TakeErrors("no text sprite"), 2);
}

TEST_F(UiText, AFieldEditsWholeCharactersUpToItsLimit) {
    const auto field = OnScreen<ui::TextField>(
        R"({"style": "TextField", "ui::TextField": {"text": "Zoë", "characterLimit": 6}})");
    auto& input = Single<ui::Input>();
    field->Focus();
    // Takes the whole ë, though it is two bytes long. The Backspace after Home then has nothing
    // before it to remove.
    input.PressKey(ui::Key::Backspace);
    input.PressKey(ui::Key::Home);
    input.PressKey(ui::Key::Backspace);
    input.PressKey(ui::Key::Right);
    // "Zo" leaves room for 4 of 6 characters: the line break is dropped, "<b>é" goes in after the
    // Z and the rest is refused. Delete then removes the o behind the caret.
    input.TypeText("<b>\néxcess");
    input.PressKey(ui::Key::Delete);
    Step();
    EXPECT_EQ(field->GetText(), "Z<b>é");
    // The field shows typed tags as they stand instead of applying them.
    EXPECT_EQ(field->Owner().GetInChildren<ui::Text>()->VisibleText(), "Z<b>é");

    field->SetInteractable(false);
    // Gives the field the chance to lose its focus before more is typed.
    Step();
    input.TypeText("x");
    Step();
    EXPECT_FALSE(input.WantsText());
    EXPECT_EQ(field->GetText(), "Z<b>é");
}

}  // namespace
