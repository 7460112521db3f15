#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/Options.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Math.h"
#include "Platform/LocalServices/ServiceFaults.h"
#include "Support/LogRecorder.h"
#include "Support/TempFolder.h"

namespace app {
class Application;
}
namespace engine {
class IFiles;
class SteppedClock;
}  // namespace engine

namespace drive {

/// The game did not do what was expected of it.
class Failure final : public engine::Error {
public:
    using Error::Error;
};

/// Plays the real game without a window or devices, at a fixed 60 frames a second and as fast as it can.
/// Points are pixels of a shot, from its top left. Whatever cannot be done throws `Failure`.
class Driver {
public:
    static constexpr float FrameSeconds = 1.f / 60;
    /// How many seconds a wait for something lasts unless told otherwise.
    static constexpr double Patience = 60;

    Driver();
    ~Driver();

    /// Starts the game with `options` and runs its first frame.
    void Launch();
    /// Quits as a player would, which saves.
    void Quit();
    void Restart();
    bool IsRunning() const { return _application != nullptr; }
    /// The game has asked to be closed. Frames run on until it is.
    bool GameWantsToQuit() const;
    /// Takes the focus away and gives it back, which saves.
    void VisitBackground();

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until the condition holds. `what` ends the sentence "Waited 60 s for ...".
    void Until(const std::function<bool()>& condition, const std::string& what, double seconds = Patience);
    void UntilText(const std::string& text, double seconds = Patience);
    void UntilScene(const std::string& name, double seconds = Patience);
    /// Moves the UTC clock, either way.
    void MoveClock(double hours);
    /// Before the first launch: the clock starts at this moment, as that of a game started again after it
    /// was killed goes on from there.
    void StartClockAt(int64_t utcMs);

    void Tap(engine::Vec2 point);
    /// These choose their target as `PointOnText` and `PointOnObject` of Sight.h do.
    void TapText(const std::string& text);
    void TapObject(const std::string& path);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// Turns the scrolling list round the first such object until that is as near its middle as it can come.
    void ScrollTo(const std::string& path);
    void Type(const std::string& text);
    /// Presses the backspace key `count` times, as a player clears a field.
    void Erase(int count);

    void Resize(glm::ivec2 size);
    /// Saves the frame as a PNG file; a relative name goes under `shotFolder`.
    void Shot(const std::filesystem::path& file);

    /// Has the next launch start on a prepared save: a JSON object of the store's keys and their values.
    /// A text is stored as it is, a whole number as an integer, and anything else as its JSON.
    void PlantSave(std::string_view json);
    /// The same from the file "tests/saves/NAME.json".
    void PlantSaveFile(const std::string& name);
    /// What is stored under `key`, as text.
    std::string Record(const std::string& key) const;
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }
    /// Makes a step of a local service fail or work again, also after a restart.
    void SetFault(platform::ServiceStep step, bool fails);

    /// Tolerates logged errors that contain `text`, earlier ones too.
    void Allow(std::string text) { _allowed.push_back(std::move(text)); }
    bool IsAllowed(const std::string& error) const;

    /// Read at each launch. The seed is 1 and the data folder an empty, temporary one unless they are set.
    app::Options options;
    std::filesystem::path shotFolder;
    /// Runs at each launch, once the services exist and before the first frame.
    std::function<void()> beforeFirstFrame;
    support::LogRecorder log;

protected:
    /// Replaces the assets folder.
    std::shared_ptr<engine::IFiles> _files;

private:
    app::Application& Game() const;
    void Connect();
    void StorePlantedSave();

    support::TempFolder _temporaryData;
    std::shared_ptr<engine::SteppedClock> _clock;
    platform::ServiceFaults _faults;
    std::vector<std::string> _openedUrls;
    std::vector<std::string> _allowed;
    engine::Json::Members _plantedSave;
    std::unique_ptr<app::Application> _application;
};

}  // namespace drive
