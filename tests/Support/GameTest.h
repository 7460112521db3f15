#pragma once

#include <gmock/gmock.h>

#include "Drive/Driver.h"
#include "Drive/Sight.h"
#include "Engine/Core/Registry.h"
#include "Support/MemoryFiles.h"

namespace support {

/// The fixture of tests that play the whole game: a fresh `Application` on a temporary data folder, with all
/// that a `drive::Driver` can do. A logged error that the test has not claimed or allowed fails it.
///
///     TEST_F(Settings, MutingOutlastsARestart) {
///         Open("Meta");
///         TapText("Sound");
///         Restart();
///         EXPECT_THAT(Record("player_data_1.1"), HasSubstr(R"("AudioMuted":true)"));
///     }
class GameTest : public testing::Test, public drive::Driver {
protected:
    GameTest();

    /// Launches the game as `--scene` does and waits for that scene, accepting the consent form on the way.
    /// `Launch()` starts it as a player does.
    void Open(const std::string& scene);

    /// Lays a file over the shipped assets, such as a scene of the test's own under "dev/".
    void AddFile(std::string path, std::string text) { _overlay->Add(std::move(path), std::move(text)); }
    /// Claims the logged errors that contain `text`, and tells how many there were.
    int TakeErrors(std::string_view text) { return log.TakeErrors(text); }

    void TearDown() override;

private:
    std::shared_ptr<MemoryFiles> _overlay = std::make_shared<MemoryFiles>();
};

}  // namespace support
