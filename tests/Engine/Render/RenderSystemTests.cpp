#include <fmt/format.h>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/CountingGraphics.h"
#include "Engine/Render/RenderSystem.h"
#include "Support/EngineTest.h"

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class RenderSystemTest : public support::EngineTest {
protected:
    RenderSystemTest() {
        Provide<IGraphics>(graphics);
        Screen::Resize({540, 960});
        Spawn(R"({"position": [0, 16, -12], "rotation": [53.13, 0, 0], "engine::Camera": {}})");
    }

    void SpawnSprite(std::string_view path, std::string_view layer = "Upright", float x = 0) {
        // Doubled braces are literal ones to fmt; the single pairs take x, path and layer.
        Spawn(fmt::format(
            R"({{"position": [{}, 0, 0], "engine::SpriteRenderer": {{"sprite": "{}", "layer": "{}"}}}})", x,
            path, layer));
    }

    const std::shared_ptr<CountingGraphics> graphics = std::make_shared<CountingGraphics>();
};

}  // namespace

TEST_F(RenderSystemTest, ACrowdTakesOneCallABlendAndWhatIsOffScreenCostsNothing) {
    for (int kind = 0; kind < 60; ++kind) {
        const std::string path = fmt::format("art/{}.svg", kind);
        AddFile(path, R"(<svg width="120" height="140"/>)");
        // Kinds 0 to 39 stand in view and the last 20 at x = 50, off screen. The 40 visible ones
        // give 80 triangles and 40 rasterizations, and although the two layers alternate, one draw
        // call for each blend.
        SpawnSprite(path, kind % 2 ? "Additive" : "Upright", kind < 40 ? 0 : 50);
    }
    Single<RenderSystem>().DrawFrame();
    EXPECT_EQ(graphics->DrawCalls(), 2);
    EXPECT_EQ(graphics->Triangles(), 80);
    EXPECT_EQ(graphics->Rasterizations(), 40);
}

TEST_F(RenderSystemTest, AMissingOrBrokenSpriteIsALoadError) {
    AddFile("art/cut.svg", R"(<svg width="4" height="4"><pa)");
    for (const char* path : {"art/cut.svg", "art/absent.svg"}) {
        // The error has to come from spawning, before a frame is drawn, and name both the field
        // and the file.
        EXPECT_THAT([&] { SpawnSprite(path); },
                    ThrowsMessage<LoadError>(AllOf(HasSubstr("SpriteRenderer.sprite"), HasSubstr(path))));
    }
}

TEST_F(RenderSystemTest, ASpriteThatCannotBePaintedIsReportedOnce) {
    struct Failing : CountingGraphics {
        Bitmap RasterizeSvg(std::string_view) override { throw Error("out of paint"); }
    };
    // Takes the place of the fixture's graphics before the first frame is drawn.
    Provide<IGraphics>(std::make_shared<Failing>());
    AddFile("art/odd.svg", R"(<svg width="120" height="140"/>)");
    SpawnSprite("art/odd.svg");
    // Two frames at one screen size and a third at another: neither a repeat nor a resize may
    // report the failure again.
    for (const float height : {960.f, 960.f, 200.f}) {
        Screen::Resize({540, height});
        Single<RenderSystem>().DrawFrame();
    }
    EXPECT_EQ(TakeErrors("art/odd.svg: out of paint"), 1);
}
