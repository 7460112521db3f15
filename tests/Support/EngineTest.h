#pragma once

#include <gmock/gmock.h>

#include "Support/TestEngine.h"

namespace support {

/// The fixture of tests that need the engine but not the whole game.
/// A logged error that the test has not claimed with `TakeErrors` fails it.
class EngineTest : public testing::Test, public TestEngine {
protected:
    void TearDown() override {
        runtime.Quit();
        EXPECT_THAT(log.UnclaimedErrors(), testing::IsEmpty());
    }
};

}  // namespace support
