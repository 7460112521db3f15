#include "Drive/Kills.h"

#include <chrono>
#include <csignal>
#include <limits>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Drive/Driver.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/HitTest.h"
#include "Engine/Ui/Input.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Records/RecordRepairs.h"
#include "Game/Quests/PlayerTaskManager.h"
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

using SectionStarts = engine::OrderedMap<boot::PlayerTaskSectionType, int64_t>;
/// Stands for a section start that the game replaces with the moment of loading.
constexpr int64_t StartsAnew = std::numeric_limits<int64_t>::min();

/// The records of all that is paid, bought, won and collected, as they are in memory.
struct Holdings {
    std::vector<std::string> records;
    /// Those of the task sections are apart: they are judged by what the game makes of them.
    SectionStarts sectionStarts;

    bool operator==(const Holdings&) const = default;
};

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

std::string TextOf(const boot::PlayerTaskModel& model) {
    boot::PlayerTasksData record = RecordOf(model);
    record.ChallengeActivationTime = {};
    return record.ToJsonText();
}

Holdings ReadHoldings() {
    const GameDataService& data = GameDataService::Instance();
    return {
        .records = {TextOf(data.PlayerResources()), TextOf(data.PlayerProgress()),
                    TextOf(data.CardProgress()), TextOf(data.GearModel()), TextOf(data.InventoryModel()),
                    TextOf(data.StageProgressModel()), TextOf(data.Products()), TextOf(data.PlayerTasks())},
        .sectionStarts = RecordOf(data.PlayerTasks()).ChallengeActivationTime};
}

/// The holdings as the game takes them when it loads them now: a section start that the record reader finds
/// too far ahead is made due, and a due one has the task manager start the section anew from now, so that
/// its value no longer counts. Any other start counts to the millisecond.
Holdings Settled(Holdings holdings) {
    const engine::Ref<quests::PlayerTaskManager> manager = quests::PlayerTaskManager::Instance();
    if (!manager) {
        return holdings;
    }
    boot::PlayerTasksData record;
    record.ChallengeActivationTime = std::move(holdings.sectionStarts);
    std::ignore = boot::RecordRepairs(GameDataService::Instance()).Mend(record);
    const int64_t now = engine::Time::UtcNowMs();
    for (auto& [section, start] : record.ChallengeActivationTime) {
        const std::optional<int64_t> period = manager->PeriodMs(section);
        if (period && now >= engine::SaturatingAdd(start, *period)) {
            start = StartsAnew;
        }
    }
    holdings.sectionStarts = std::move(record.ChallengeActivationTime);
    return holdings;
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
    Driver driver;
    Watch(driver, session, [&](int frame) {
        times.push_back(engine::Time::UtcNowMs());
        if (!GameDataService::Instance().IsInitialized()) {
            return;
        }
        // Counted, not seen: a tap may land and lift within one frame.
        if (engine::Single<ui::Input>().PressesThisFrame() > 0 && !history.empty()) {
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

/// The records, and the section starts after them.
std::vector<std::string> TextsOf(const Holdings& holdings) {
    std::vector<std::string> texts = holdings.records;
    std::string& starts = texts.emplace_back("section starts:");
    for (const auto& [section, start] : holdings.sectionStarts) {
        starts += start == StartsAnew ? fmt::format(" {} anew", engine::EnumName(section))
                                      : fmt::format(" {} {}", engine::EnumName(section), start);
    }
    return texts;
}

std::string Differences(const Holdings& found, const Holdings& expected) {
    const std::vector<std::string> foundTexts = TextsOf(found);
    const std::vector<std::string> expectedTexts = TextsOf(expected);
    std::string text;
    for (size_t i = 0; i < foundTexts.size(); ++i) {
        if (foundTexts[i] != expectedTexts[i]) {
            text += fmt::format("\n    found    {}\n    expected {}", foundTexts[i], expectedTexts[i]);
        }
    }
    return text;
}

/// Throws for holdings that are half-way or too old. Both sides are settled now, as the game loads them.
int FramesLost(const Holdings& loaded, const std::vector<Stretch>& history, int killFrame) {
    const Holdings found = Settled(loaded);
    std::optional<Holdings> latest;
    for (const Stretch& stretch : history) {
        if (!stretch.IsBetweenActions() || stretch.last < killFrame - FramesThatMayBeLost) {
            continue;
        }
        if (stretch.first > killFrame + FramesAfterChange) {
            break;
        }
        latest = Settled(stretch.holdings);
        if (*latest == found) {
            return std::max(killFrame - stretch.last, 0);
        }
    }
    throw Failure("The player owns what he did at no rest of the last two seconds." +
                  (latest ? Differences(found, *latest) : ""));
}

/// Returns the frames lost. The holdings are judged as soon as they are loaded, while the game that tells
/// what it makes of them runs, and at the moment that it does.
int StartAgain(Driver& driver, const std::vector<Stretch>& history, int killFrame) {
    driver.Launch();
    driver.Until([] { return GameDataService::Instance().IsInitialized(); }, "the saved game");
    const int lost = FramesLost(ReadHoldings(), history, killFrame);
    driver.Until([] { return engine::Scenes::ActiveName() != "Loader" && !ui::ReachableControls().empty(); },
                 "something to touch");
    driver.Wait(1);
    driver.Quit();
    if (!driver.log.UnclaimedErrors().empty()) {
        throw Failure("Logged: " + driver.log.UnclaimedErrors().front());
    }
    return lost;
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
            mostLost = std::max(mostLost, StartAgain(driver, history, frame));
        } catch (const Failure& failure) {
            throw Failure(fmt::format("Killed in frame {}: {}", frame, failure.what()));
        }
    }
    fmt::print("{} kills in {} frames with {} changes of the holdings: at most {:.2f} s lost\n", kills,
               history.back().last, history.size() - 1, mostLost * Driver::FrameSeconds);
}

}  // namespace drive
