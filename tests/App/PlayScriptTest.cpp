/*
 * Runs short play scripts against a small scene and checks that each passes or fails with the
 * expected message. The scene's buttons call the methods of a test component, which log an error,
 * open an address or write to the store, so that the scripts have something to observe. Each case
 * gets a freshly opened scene, and its script is parsed and run as a user's would be.
 */
#include <sstream>

#include "Drive/Script.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Component.h"
#include "Engine/Services/IAdvertisingService.h"
#include "Engine/Services/IKeyValueStore.h"
#include "Engine/Services/UrlOpener.h"
#include "Support/GameTest.h"

using namespace testing;

namespace play_test {

// The scene names this type as "play_test::Actions", so renaming it or its namespace means
// changing the JSON too.
class Actions final : public engine::Component {
public:
    void Break() { engine::Log::Error("it broke"); }
    void Browse() { engine::OpenUrl("www.example.org/help"); }
    // Whole hours since the epoch, reduced to the hour of the day in UTC: 111,600,000 ms gives 31,
    // and 31 % 24 is 7.
    void Stamp() { Store().SetInt("hour", engine::Time::UtcNowMs() / 3'600'000 % 24); }
    void StartAds() {
        const auto onStarted = [](std::optional<engine::AdAdapterStates> states) {
            Store().SetString("ads", states ? "up" : "down");
        };
        engine::Service<engine::IAdvertisingService>().Start({this, onStarted});
    }

private:
    static engine::IKeyValueStore& Store() { return engine::Service<engine::IKeyValueStore>(); }

    ENGINE_FIELDS(Actions)
};

// A button's "clicked" entry such as "Break" refers to a method listed here.
ENGINE_REGISTER(Actions, &Actions::Break, &Actions::Browse, &Actions::Stamp, &Actions::StartAds)

constexpr const char* Scene = R"({"objects": [{
    "name": "Canvas", "rect": {}, "ui::Canvas": {}, "play_test::Actions": {}, "children": [
    {"name": "Hint", "rect": {"anchor": "bottom", "size": [900, 200]}, "ui::Text": {"text": "Open <b>#1</b>"}},
    {"name": "Opener", "rect": {"anchor": "top-left", "size": [400, 200]}, "ui::Text": {"text": "Open it"},
     "ui::Button": {"clicked": ["Window.Show"]}},
    {"name": "Breaker", "rect": {"size": [400, 200]}, "ui::Button": {"clicked": ["Break"]}},
    {"name": "Link", "rect": {"anchor": "right", "size": [200, 200]}, "ui::Button": {"clicked": ["Browse", "Stamp"]}},
    {"name": "Ads", "rect": {"anchor": "left", "size": [200, 200]}, "ui::Button": {"clicked": ["StartAds"]}},
    {"name": "Window", "ui::Container": {}, "ui::Solid": {"takesTouches": true}, "ui::Text": {"text": "Inside"}}]}]})";

struct Case {
    const char* script;
    const char* complaint;  // empty for a script that passes
};

// The scripts also pin down finer rules. An error may be allowed before it is logged or on the
// line after; otherwise the line that caused it is blamed, not a later wait. A fault outlasts a
// restart until it is mended. The canvas appears at half size: the 400 by 200 Opener in the top
// left corner has its centre at 200, 100 on the canvas and so at 100, 50 on screen.
const Case Cases[] = {
    {"expect \"Open #1\" # tags are not read\n\nexpect-no \"Inside\"", ""},
    {"tap \"Open\"\nuntil \"Inside\" 1\nrestart\nuntil-scene Test\nexpect-no \"Inside\"", ""},
    {"tap 100 50\nuntil \"Inside\" 1", ""},
    {"tap Canvas/Link\nexpect-url \"https://www.example.org\"", ""},
    {"clock -5\nrestart\ntap Link\nrestart\nexpect-record hour 7", ""},
    {"fail AdStart\nrestart\ntap Ads\nwait 1\nexpect-record ads down\n"
     "mend AdStart\ntap Ads\nwait 1\nexpect-record ads up",
     ""},
    {"tap Breaker\nallow \"broke\"", ""},
    {"allow \"broke\"\nmonkey 50", ""},
    {"tap Breaker\nwait 1", "test:1: tap Breaker\n    Logged: it broke"},
    {"tap Opener\nwait 1\ntap \"Open it\"", "test:3: tap \"Open it\"\n    \"Open it\" is covered"},
    {"tap Window", "hidden"},
    {"expect \"Inside\"", R"({"path":"Canvas/Opener","x":100,"y":50})"},
    {"until \"Inside\" 2", "Waited 2 s"},
    {"type \"Merlin\"", "Nothing is waiting"},
    {"record gold", "Nothing is stored"},
    {"jump", "no command jump"},
    {"wait soon", "not a number"},
    {"wait 1 2", "too many"},
    {"expect \"Open", "not closed"},
};

class PlayScript : public support::GameTest, public WithParamInterface<Case> {};

TEST_P(PlayScript, PassesOrSaysWhyNot) {
    AddFile("dev/Test.json", Scene);
    Open("Test");
    std::istringstream input(GetParam().script);
    std::ostringstream errors;
    const bool passed = drive::Script(input, "test").Run(*this, errors);

    SCOPED_TRACE(GetParam().script);
    // Needed beside the next check, because every text contains the empty complaint of a passing
    // case.
    EXPECT_EQ(passed, *GetParam().complaint == '\0') << errors.str();
    EXPECT_THAT(errors.str(), HasSubstr(GetParam().complaint));
    TakeErrors("it broke");
}

// GoogleTest finds this through the namespace of Case. Without it, a parameter would be printed as
// raw bytes.
void PrintTo(const Case& test, std::ostream* out) {
    *out << (*test.complaint ? "fails" : "passes");
}

INSTANTIATE_TEST_SUITE_P(Scripts, PlayScript, ValuesIn(Cases));

}  // namespace play_test
