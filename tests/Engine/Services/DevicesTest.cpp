/*
 * Checks vibration and link opening against a fake phone that stands in for both services and
 * records what reaches it in one list, so a test can compare the calls in order.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Services/Haptics.h"
#include "Engine/Services/UrlOpener.h"
#include "Support/EngineTest.h"

using namespace engine;
using namespace testing;

namespace {

struct FakePhone final : IVibrator, IUrlOpener {
    // Refusing just this preset is what forces the fallback: Success arrives as "LightImpact".
    bool CanPlay(HapticPreset preset) const override { return preset != HapticPreset::Success; }
    void Play(HapticPreset preset) override { done.push_back(EnumName(preset)); }
    bool IsPlaying() const override { return false; }
    void Stop() override { done.push_back("stop"); }
    void Open(const std::string& url) override { done.push_back(url); }

    std::vector<std::string> done;
};

class Devices : public support::EngineTest {
protected:
    void SetUp() override {
        Provide<IVibrator>(phone);
        Provide<IUrlOpener>(phone);
    }

    std::shared_ptr<FakePhone> phone = std::make_shared<FakePhone>();
};

TEST_F(Devices, VibrationFallsBackAndObeysItsSwitch) {
    Haptics& haptics = Single<Haptics>();
    haptics.SetFallbackPreset(HapticPreset::LightImpact);
    haptics.Play(HapticPreset::HeavyImpact);
    haptics.Play(HapticPreset::Success);
    // Switching off sends "stop" even though the fake reports nothing playing, and the Tick after
    // it is dropped.
    haptics.SetEnabled(false);
    haptics.Play(HapticPreset::Tick);
    EXPECT_THAT(phone->done, ElementsAre("HeavyImpact", "LightImpact", "stop"));
}

TEST_F(Devices, OnlyWebAddressesAreOpened) {
    OpenUrl("HTTPS://example.org/a?b=c");
    OpenUrl("www.example.org");
    for (const char* url : {"", "https://", "file:///etc/passwd", "/bin/sh", "--help", "https://a\nb"}) {
        EXPECT_THROW(OpenUrl(url), ArgumentError) << url;
    }
    EXPECT_THAT(phone->done, ElementsAre("HTTPS://example.org/a?b=c", "https://www.example.org"));
}

}  // namespace
