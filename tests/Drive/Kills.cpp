#include "Drive/Kills.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Drive/Driver.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/HitTest.h"
#include "Engine/Ui/Input.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Platform/Storage/SqliteKeyValueStore.h"

namespace drive {
namespace {

using boot::GameDataService;
using Seconds = std::chrono::duration<float>;

constexpr int FramesThatMayBeLost = 120;
/// An action is over by the next touch, or once nothing has changed for so many frames.
constexpr int FramesOfRest = 30;
/// Saves take a few frames, so most kills are aimed at so many frames after a change.
constexpr int FramesAfterChange = 12;
constexpr float ShareOfAimedKills = 0.75f;

/// The records of all that is paid, bought, won and collected, as they are in memory.
using Holdings = std::vector<std::string>;

/// The frames in which the holdings stayed the same.
struct Stretch {
    Holdings holdings;
    int first = 0;
    int last = 0;
    bool wasTouched = false;

    bool IsBetweenActions() const { return wasTouched || last - first >= FramesOfRest; }
};

template <class Record>
const Record& RecordOf(const boot::RecordModel<Record>& model) {
    struct Opened : boot::RecordModel<Record> {
        using boot::RecordModel<Record>::_data;
    };
    return model.*&Opened::_data;
}

template <class Record>
std::string TextOf(const boot::RecordModel<Record>& model) {
    return RecordOf(model).ToJsonText();
}

/// Empty piles of blueprints are left out: they are entered whenever they are counted, and need no saving.
std::string TextOf(const boot::PlayerResourcesModel& model) {
    boot::PlayerResourcesData record = RecordOf(model);
    std::erase_if(record.BluePrints, [](const auto& pile) { return pile.Count == 0; });
    return record.ToJsonText();
}

/// So are locked chests, which are entered whenever their stage is shown.
std::string TextOf(const boot::StageProgressModel& model) {
    std::string text;
    for (const auto& [stage, grade] : RecordOf(model).StageProgresses) {
        text += fmt::format("stage {} {}; ", stage, static_cast<int>(grade));
    }
    for (const auto& [stage, chests] : RecordOf(model).ChestStates) {
        for (const boot::ChestSlotState& chest : chests) {
            if (chest.state != boot::ChestViewState::Locked) {
                text += fmt::format("chest {}.{} {}; ", stage, chest.index, static_cast<int>(chest.state));
            }
        }
    }
    return text;
}

Holdings ReadHoldings() {
    const GameDataService& data = GameDataService::Instance();
    return {TextOf(data.PlayerResources()), TextOf(data.PlayerProgress()), TextOf(data.CardProgress()),
            TextOf(data.GearModel()),       TextOf(data.InventoryModel()), TextOf(data.StageProgressModel()),
            TextOf(data.Products()),        TextOf(data.PlayerTasks())};
}

/// Plays the session and calls back at the end of each frame, counting on through restarts.
void Watch(Driver& driver, const Session& session, const std::function<void(int frame)>& onFrame) {
    const auto listener = std::make_shared<engine::Object>();
    int frame = 0;
    driver.beforeFirstFrame = [&] {
        engine::FrameLoop::On(engine::Phase::Drawing).Subscribe(listener.get(), [&] { onFrame(frame++); });
    };
    session(driver);
    driver.beforeFirstFrame = nullptr;
}

/// `times` receives the UTC time of each frame.
std::vector<Stretch> Rehearse(const Session& session, std::vector<int64_t>& times) {
    std::vector<Stretch> history;
    bool wasDown = false;
    Driver driver;
    Watch(driver, session, [&](int frame) {
        times.push_back(engine::Time::UtcNowMs());
        if (!GameDataService::Instance().IsInitialized()) {
            return;
        }
        const bool isDown = engine::Single<ui::Input>().IsPointerDown();
        if (!std::exchange(wasDown, isDown) && isDown && !history.empty()) {
            history.back().wasTouched = true;
        }
        if (Holdings holdings = ReadHoldings(); history.empty() || holdings != history.back().holdings) {
            history.push_back({.holdings = std::move(holdings), .first = frame});
        }
        history.back().last = frame;
    });
    return history;
}

/// The first frames are left out: a prepared save is not on the disk by then.
int ChooseFrame(const std::vector<Stretch>& history, engine::Random& random) {
    const int first = std::ranges::find_if(history, &Stretch::IsBetweenActions)->first + FramesThatMayBeLost;
    const int last = history.back().last - FramesAfterChange;
    const int aimed = random.Pick(history).first + random.Range(0, FramesAfterChange);
    const bool isAimed = random.Value() < ShareOfAimedKills && aimed >= first && aimed < last;
    return isAimed ? aimed : random.Range(first, last);
}

bool IsSaving() {
    return !dynamic_cast<platform::SqliteKeyValueStore&>(engine::Service<engine::IKeyValueStore>()).IsSaved();
}

/// The kill comes from another thread, `delay` after that frame, so that it can strike anywhere.
void PlayUntilKilled(Driver& driver, const Session& session, int killFrame, Seconds delay) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        std::ignore = std::freopen("/dev/null", "w", stdout);
        const auto onFrame = [&](int frame) {
            if (frame == killFrame) {
                std::thread([delay] {
                    std::this_thread::sleep_for(delay);
                    kill(getpid(), SIGKILL);
                }).detach();
            }
            // The disk works in real time, so the game must not run ahead of it in the frames that count.
            if (frame > killFrame || (frame >= killFrame - FramesThatMayBeLost && IsSaving())) {
                std::this_thread::sleep_for(Seconds(Driver::FrameSeconds));
            }
        };
        try {
            Watch(driver, session, onFrame);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        _exit(1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFSIGNALED(status) ||
        WTERMSIG(status) != SIGKILL) {
        throw Failure("The game ended before it was killed.");
    }
}

/// Returns the holdings as they were loaded.
Holdings StartAgain(Driver& driver) {
    driver.Launch();
    driver.Until([] { return GameDataService::Instance().IsInitialized(); }, "the saved game");
    const Holdings holdings = ReadHoldings();
    driver.Until([] { return engine::Scenes::ActiveName() != "Loader" && !ui::ReachableControls().empty(); },
                 "something to touch");
    driver.Wait(1);
    driver.Quit();
    if (!driver.log.UnclaimedErrors().empty()) {
        throw Failure("Logged: " + driver.log.UnclaimedErrors().front());
    }
    return holdings;
}

std::string Differences(const Holdings& found, const Holdings& expected) {
    std::string text;
    for (size_t i = 0; i < found.size(); ++i) {
        if (found[i] != expected[i]) {
            text += fmt::format("\n    found    {}\n    expected {}", found[i], expected[i]);
        }
    }
    return text;
}

/// Throws for holdings that are half-way or too old.
int FramesLost(const Holdings& found, const std::vector<Stretch>& history, int killFrame) {
    const Stretch* latest = nullptr;
    for (const Stretch& stretch : history) {
        if (!stretch.IsBetweenActions() || stretch.last < killFrame - FramesThatMayBeLost) {
            continue;
        }
        if (stretch.first > killFrame + FramesAfterChange) {
            break;
        }
        if (stretch.holdings == found) {
            return std::max(killFrame - stretch.last, 0);
        }
        latest = &stretch;
    }
    throw Failure("The player owns what he did at no rest of the last two seconds." +
                  (latest ? Differences(found, latest->holdings) : ""));
}

}  // namespace

void PlayWithKills(const Session& session, int kills) {
    std::vector<int64_t> times;
    const std::vector<Stretch> history = Rehearse(session, times);
    if (std::ranges::none_of(history, &Stretch::IsBetweenActions)) {
        throw Failure("The session never comes to rest with a saved game.");
    }
    engine::Random random(kills);
    int mostLost = 0;
    for (int left = kills; left > 0; --left) {
        const int frame = ChooseFrame(history, random);
        try {
            Driver driver;
            PlayUntilKilled(driver, session, frame, Seconds(random.Range(0.f, Driver::FrameSeconds)));
            // Time goes on through a kill: the clock of the script is not set back.
            driver.StartClockAt(times.at(frame));
            mostLost = std::max(mostLost, FramesLost(StartAgain(driver), history, frame));
        } catch (const Failure& failure) {
            throw Failure(fmt::format("Killed in frame {}: {}", frame, failure.what()));
        }
    }
    fmt::print("{} kills in {} frames with {} changes of the holdings: at most {:.2f} s lost\n", kills,
               history.back().last, history.size() - 1, mostLost * Driver::FrameSeconds);
}

}  // namespace drive
