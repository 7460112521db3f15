/*
 * Runs the application in lockstep, one fixed frame for each Step, with offscreen graphics and
 * silent audio for devices. Launch creates the application, writes the planted save and plays the
 * first frame; touches then go to the input as a single finger, and the waits are loops over Step.
 * The clock, the faults, the opened addresses and the temporary folder belong to the driver and
 * not to the application, so they carry over a restart. Whatever reaches the application through
 * Game fails when none is running.
 */
#include "Drive/Driver.h"

#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include "App/Application.h"
#include "Drive/Sight.h"
#include "Engine/Audio/SilentAudioDevice.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/Haptics.h"
#include "Engine/Services/IKeyValueStore.h"
#include "Engine/Services/UrlOpener.h"
#include "Engine/Ui/Input.h"
#include "Engine/Ui/ScrollView.h"
#include "Platform/Sdl/OffscreenGraphics.h"
#include "Platform/Storage/DiskFiles.h"
#include "Platform/System/ConsoleLog.h"
#include "Platform/System/SystemClock.h"
#include "Support/TestEngine.h"

namespace drive {
namespace {

constexpr int Finger = 0;
constexpr int TapFrames = 2;
// A drag takes a quarter of a second to cross its distance.
constexpr int DragFrames = 15;

// Writes into the driver's own list, which therefore keeps growing through restarts and must
// outlive the application.
class UrlRecorder final : public engine::IUrlOpener {
public:
    explicit UrlRecorder(std::vector<std::string>& urls) : _urls(urls) {}
    void Open(const std::string& url) override { _urls.push_back(url); }

private:
    std::vector<std::string>& _urls;
};

ui::Input& Input() {
    return engine::Single<ui::Input>();
}

/// The input, once a control waits for text.
ui::Input& TextInput() {
    // Asked at every use, so Erase fails midway if the control stops waiting between two presses.
    if (!Input().WantsText()) {
        throw Failure("Nothing is waiting for text.");
    }
    return Input();
}

}  // namespace

Driver::Driver() {
    options.dataFolder = _temporaryData.Path();
    options.seed = 1;
}

// Defined here, where Application is a complete type, as the unique_ptr needs that to destroy it.
Driver::~Driver() = default;

void Driver::Launch() {
    // A restart keeps the clock it has, and StartClockAt may have made one before the first
    // launch.
    if (!_clock) {
        // A folder of the caller's may hold earlier runs, whose identifiers came from the clock and must not
        // repeat. An empty one always starts at the same moment, so that runs repeat exactly.
        const bool isFresh = options.dataFolder == _temporaryData.Path();
        _clock = std::make_shared<engine::SteppedClock>(isFresh ? support::TestEngine::StartUtcMs
                                                                : platform::SystemClock().UtcNowMs());
    }
    const app::Host host{
        .clock = _clock, .files = _files, .lockstep = true, .connect = [this] { Connect(); }};
    _application = std::make_unique<app::Application>(options, host);
    // Must come after the application exists, since it needs the key-value store, and before the
    // first frame, so that the game starts on these values.
    StorePlantedSave();
    if (beforeFirstFrame) {
        beforeFirstFrame();
    }
    Step();
}

void Driver::Connect() {
    log.Listen();
    engine::Single<platform::ConsoleLog>();
    // Hands the faults set so far to the new run; SetFault keeps both sides alike from then on.
    engine::Single<platform::ServiceFaults>() = _faults;
    engine::Provide<engine::IGraphics>(std::make_shared<platform::OffscreenGraphics>());
    engine::Provide<engine::IAudioDevice>(std::make_shared<engine::SilentAudioDevice>());
    engine::Provide<engine::IVibrator>(std::make_shared<engine::NoVibrator>());
    engine::Provide<engine::IUrlOpener>(std::make_shared<UrlRecorder>(_openedUrls));
}

void Driver::PlantSave(std::string_view json) {
    const engine::Json save = engine::Json::Parse(json, "the prepared save");
    // Appends, so several plants before one launch add up, and for a repeated key the later value
    // is written last.
    std::ranges::copy(save.AsObject(), std::back_inserter(_plantedSave));
}

void Driver::PlantSaveFile(const std::string& name) {
    // The folder is found beside the program itself, whatever the working folder is. The link is a
    // Linux one.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    PlantSave(platform::DiskFiles(programFolder / "saves").Read(name + ".json"));
}

void Driver::StorePlantedSave() {
    auto& store = engine::Service<engine::IKeyValueStore>();
    // The exchange empties the list, so that a restart does not write the planted values over what
    // the game has saved since.
    for (const auto& [key, value] : std::exchange(_plantedSave, {})) {
        if (value.IsInteger()) {
            store.SetInt(key, static_cast<int>(value.AsInteger()));
        } else {
            store.SetString(key, value.IsString() ? value.AsString() : value.Dump());
        }
    }
}

void Driver::Quit() {
    _application.reset();
}

void Driver::Restart() {
    // The old game must be gone first: Launch builds the new application before its assignment
    // would destroy the old one, and the two would overlap.
    Quit();
    Launch();
}

app::Application& Driver::Game() const {
    if (!_application) {
        throw Failure("The game is not running.");
    }
    return *_application;
}

bool Driver::GameWantsToQuit() const {
    return Game().IsQuitRequested();
}

void Driver::VisitBackground() {
    // Ends a touch that is still down, so that none lasts through the loss of focus.
    Input().CancelPointers();
    Game().SetFocus(false);
    Game().SetFocus(true);
    Step();
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Game().Step(FrameSeconds);
    }
}

void Driver::Wait(double seconds) {
    if (seconds < 0) {
        throw Failure("A wait cannot be negative.");
    }
    // Rounds to whole frames: 0.51 s is 30.6 frames and plays 31, while 0.005 s plays none. The
    // count is a double, so a long wait cannot overflow an int.
    for (double frames = std::round(seconds / FrameSeconds); frames > 0; --frames) {
        Step();
    }
}

void Driver::Until(const std::function<bool()>& condition, const std::string& what, double seconds) {
    // The condition is asked before the first frame, so one that already holds costs no time, and
    // once more after the last frame before giving up. A limit of 0.05 s allows three frames.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= seconds) {
            throw Failure(fmt::format("Waited {} s for {}.", seconds, what));
        }
        Step();
    }
}

void Driver::UntilText(const std::string& text, double seconds) {
    Until([&] { return Sees(text); }, "\"" + text + "\"", seconds);
}

void Driver::UntilScene(const std::string& name, double seconds) {
    // Checked up front, so that a misspelt name fails at once and not after the whole wait.
    if (!engine::Scenes::IndexOf(name)) {
        throw Failure("There is no scene " + name);
    }
    Until([&] { return engine::Scenes::ActiveName() == name; }, "the scene " + name, seconds);
}

void Driver::MoveClock(double hours) {
    // The clock advances in seconds: 24 hours become 86400, and a negative number goes back. There
    // must be a clock by now, from Launch or StartClockAt.
    _clock->Advance(hours * 3600);
}

void Driver::StartClockAt(int64_t utcMs) {
    // Has no effect once a clock exists. One made here keeps Launch from choosing its own start.
    if (!_clock) {
        _clock = std::make_shared<engine::SteppedClock>(utcMs);
    }
}

void Driver::Tap(engine::Vec2 point) {
    Input().PointerDown(Finger, FlipY(point));
    Step(TapFrames);
    Input().PointerUp(Finger, FlipY(point));
    // One more frame, in which the game can act on the release.
    Step();
}

void Driver::TapText(const std::string& text) {
    const auto point = PointOnText(text);
    if (!point) {
        // The second look only words the failure: text that is seen but has no free point must be
        // covered.
        throw Failure(fmt::format("\"{}\" is {}.", text, Sees(text) ? "covered" : "not on screen"));
    }
    Tap(*point);
}

void Driver::TapObject(const std::string& path) {
    const auto point = PointOnObject(path);
    if (!point) {
        throw Failure(path + " is missing, hidden or covered.");
    }
    Tap(*point);
}

void Driver::Drag(engine::Vec2 from, engine::Vec2 to) {
    Input().PointerDown(Finger, FlipY(from));
    // The press gets a frame of its own before the finger moves. The last of the moves lands
    // exactly on the end point, as its share is 15/15.
    Step();
    for (int frame = 1; frame <= DragFrames; ++frame) {
        Input().PointerMove(Finger, FlipY(glm::mix(from, to, static_cast<float>(frame) / DragFrames)));
        Step();
    }
    Input().PointerUp(Finger, FlipY(to));
    Step();
}

void Driver::ScrollTo(const std::string& path) {
    for (const auto& object : ObjectsAt(path)) {
        const auto list = object->GetInParents<ui::ScrollView>();
        // Objects outside a list, or not visible, are passed over; the first that fits decides.
        if (list && ui::AppearanceOf(*object).visible) {
            const engine::Rect content = ui::ScreenRect(list->Content());
            const engine::Vec2 viewSize = ui::ScreenRect(list->Viewport()).Size();
            // How far the view's lower corner must lie from the content's to put the object in the
            // middle.
            const engine::Vec2 offset =
                ui::ScreenRect(object->GetRect()).Center() - content.min - viewSize / 2.f;
            // The position is a share of the spare length. With content of 2000, a view of 800 and
            // the object's centre at 1000, it is 600 / 1200 = 0.5. Objects near an end are clamped
            // to it, and the lower bound of 1 avoids dividing by zero when the content just fits.
            list->SetNormalizedPosition(
                glm::clamp(offset / glm::max(content.Size() - viewSize, 1.f), 0.f, 1.f));
            Step();
            return;
        }
    }
    throw Failure(fmt::format("No list on screen holds {}.", path));
}

void Driver::Type(const std::string& text) {
    TextInput().TypeText(text);
    Step();
}

void Driver::Erase(int count) {
    // All the presses fall within one frame, as the step comes after the loop.
    for (int press = 0; press < count; ++press) {
        TextInput().PressKey(ui::Key::Backspace);
    }
    Step();
}

void Driver::Resize(glm::ivec2 size) {
    // Kept in the options as well, so that the next launch opens at this size.
    options.width = size.x;
    options.height = size.y;
    engine::Screen::Resize(size);
    Step();
}

void Driver::Shot(const std::filesystem::path& file) {
    const std::filesystem::path path = std::filesystem::absolute(shotFolder / file);
    std::filesystem::create_directories(path.parent_path());
    // Flushed inside the condition, so that a write that fails only when the buffer empties is
    // noticed too.
    if (!(std::ofstream(path, std::ios::binary)
          << engine::Single<engine::RenderSystem>().CapturePng() << std::flush)) {
        throw Failure("Cannot write " + path.string());
    }
}

// Tries whole number, then float, then text. For a key that holds text, GetInt returns its
// fallbacks 0 and 1, which differ, so the search moves on.
std::string Driver::Record(const std::string& key) const {
    const auto& store = engine::Service<engine::IKeyValueStore>();
    if (!store.HasKey(key)) {
        throw Failure("Nothing is stored under " + key);
    }
    // A getter gives the same answer for two fallbacks only when the key holds its type.
    if (store.GetInt(key, 0) == store.GetInt(key, 1)) {
        return fmt::to_string(store.GetInt(key));
    }
    if (store.GetFloat(key, 0) == store.GetFloat(key, 1)) {
        return fmt::to_string(store.GetFloat(key));
    }
    return store.GetString(key);
}

void Driver::SetFault(platform::ServiceStep step, bool fails) {
    _faults.Set(step, fails);
    // The stored copy serves later launches; a running game has its own, which must change as
    // well.
    if (IsRunning()) {
        engine::Single<platform::ServiceFaults>().Set(step, fails);
    }
}

bool Driver::IsAllowed(const std::string& error) const {
    return std::ranges::any_of(_allowed,
                               [&](const auto& text) { return error.find(text) != std::string::npos; });
}

}  // namespace drive
