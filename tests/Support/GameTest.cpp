/*
 * Starts the game in a chosen scene and, when the test ends, shuts it down and fails the test on
 * errors that nobody claimed or allowed. The driver shares the overlay, so files added later are
 * visible to it too.
 */
#include "Support/GameTest.h"

#include "Engine/Scene/Scenes.h"

namespace support {

GameTest::GameTest() {
    _files = _overlay;
    shotFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "shots";
}

void GameTest::Open(const std::string& scene) {
    options.scene = scene;
    Launch();
    const auto hasArrived = [&] {
        // Looked for at each poll, because the form may appear at some moment before the scene
        // does.
        if (const auto accept = drive::PointOnObject("ConsentAnswers/Accept")) {
            Tap(*accept);
        }
        return engine::Scenes::ActiveName() == scene;
    };
    Until(hasArrived, "the scene " + scene);
}

void GameTest::TearDown() {
    if (HasFailure() && IsRunning()) {
        std::cout << drive::DescribeScreen() << '\n';
    }
    // Quitting comes before the errors are gathered, so those logged during shutdown count as
    // well. The screen has to be described earlier, while the game still runs.
    Quit();
    std::vector<std::string> errors = log.UnclaimedErrors();
    std::erase_if(errors, [this](const std::string& error) { return IsAllowed(error); });
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace support
