/*
 * Checks the key-value store against real database files: what survives a restart, when changes
 * are committed, and what happens on a full disk, a damaged file, a second store or a kill.
 * Changes gather in memory until Flush writes them at once or EndFrame, called frame after frame,
 * finds them settled and saves them. The fixture reads the file through a database object of its
 * own, so a test can tell committed state from pending state.
 */
#include <climits>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Storage/DiskDataFolder.h"
#include "Platform/Storage/SqliteKeyValueStore.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

/// While it lives, no file of this process can grow beyond `bytes`.
class FullDisk {
public:
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. Ignored, the
    // signal leaves the write to fail with an error.
    explicit FullDisk(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops. The hard one stays, since an ordinary process could not raise
        // it again in the destructor.
        const rlimit small{bytes, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit{};
    void (*_handler)(int);
};

class SqliteStore : public support::EngineTest {
protected:
    Prefs OnDisk() const { return PrefsDatabase(folder.Path() / "prefs.db").ReadAll(); }

    static void RunUntil(SqliteKeyValueStore& store, const std::function<bool()>& done) {
        for (int frame = 0; frame < 60'000 && !done(); ++frame) {
            store.EndFrame(false);
            std::this_thread::sleep_for(1ms);
        }
        // A failed assertion leaves only this function, so the calling test goes on after it.
        ASSERT_TRUE(done());
    }

    support::TempFolder folder;
    DiskDataFolder disk{folder.Path()};
};

TEST_F(SqliteStore, KeepsTypesApartAcrossARestart) {
    // The length is given because the text holds a null byte, at which a plain literal would end.
    // The quote and the invalid UTF-8 byte test how keys and values are passed to SQL.
    const std::string awkward("'); DROP TABLE prefs; \0\xff", 24);
    {
        SqliteKeyValueStore store(folder.Path());
        store.SetString(awkward, awkward);
        store.SetString("digits", "12");
        store.SetString("empty", "");
        store.SetInt("int", INT_MIN);
        store.SetFloat("whole", 2);
        store.SetFloat("tenth", 0.1f);
        store.SetInt("deleted", 1);
        // Flushed first, so that the deletion below has to remove a stored row and not just a
        // pending change.
        store.Flush();
        store.DeleteKey("deleted");
        store.Flush();
    }
    SqliteKeyValueStore store(folder.Path());
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_EQ(store.GetString("digits"), "12");
    // A value read as another type counts as absent and gives the fallback.
    EXPECT_EQ(store.GetInt("digits", -1), -1);
    EXPECT_EQ(store.GetString("empty", "absent"), "");
    EXPECT_EQ(store.GetInt("int"), INT_MIN);
    EXPECT_EQ(store.GetFloat("whole"), 2);
    EXPECT_EQ(store.GetInt("whole", -1), -1);
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    EXPECT_FALSE(store.HasKey("deleted"));

    store.DeleteAll();
    store.Flush();
    EXPECT_TRUE(OnDisk().empty());
}

TEST_F(SqliteStore, CommitsByItselfOnlyOnceTheWholeActionIsIn) {
    SqliteKeyValueStore store(folder.Path());
    store.SetInt("gold", 0);
    // Neither three quiet frames in a row nor two after frames with workers may settle the store.
    for (const bool workersRan : {false, false, false, true, true, false, false}) {
        store.EndFrame(workersRan);
        EXPECT_FALSE(store.IsSettled());
    }
    EXPECT_TRUE(OnDisk().empty());

    store.SetInt("swords", 1);
    RunUntil(store, [&] { return store.IsSaved(); });
    EXPECT_EQ(OnDisk(), (Prefs{{"gold", 0}, {"swords", 1}}));
}

TEST_F(SqliteStore, AFullDiskKeepsTheOldStateAndIsRetried) {
    SqliteKeyValueStore store(folder.Path());
    store.SetInt("gold", 5);
    store.Flush();
    const std::string large(500'000, 'x');
    {
        FullDisk full(50'000);
        store.SetInt("gold", 6);
        store.SetString("large", large);
        // An explicit flush reports the failure by throwing, while a save begun by EndFrame logs
        // it.
        EXPECT_THROW(store.Flush(), DatabaseError);
        RunUntil(store, [&] { return !log.UnclaimedErrors().empty(); });
        EXPECT_EQ(TakeErrors("could not be saved"), 1);
        EXPECT_EQ(OnDisk(), (Prefs{{"gold", 5}}));
    }
    // Nothing is set again here: the failed changes must still be pending and go through once
    // there is room.
    RunUntil(store, [&] { return store.IsSaved(); });
    EXPECT_TRUE(OnDisk() == (Prefs{{"gold", 6}, {"large", large}}));
}

TEST_F(SqliteStore, SetsEachDamagedFileAsideUntouched) {
    PrefsDatabase(folder.Path() / "whole.db").Write({{"record", std::string(40'000, 'x')}});
    const std::string whole = *disk.Read("whole.db");
    // In turn: bytes that are no database, a file cut in half, and one of full length with 8192
    // bytes overwritten from offset 4096.
    const std::string damaged[] = {std::string(300, 'g'), whole.substr(0, whole.size() / 2),
                                   std::string(whole).replace(4096, 8192, 8192, '\xff')};
    for (int number = 1; const std::string& bytes : damaged) {
        disk.Write("prefs.db", bytes);
        SqliteKeyValueStore store(folder.Path());
        EXPECT_FALSE(store.HasKey("record"));
        store.SetInt("gold", 1);
        store.Flush();
        // Each round must use the next free number, damaged-1 to damaged-3, without touching the
        // earlier copies.
        EXPECT_TRUE(disk.Read("prefs.db.damaged-" + std::to_string(number++)) == bytes);
    }
}

TEST_F(SqliteStore, RefusesASecondCopyUntilTheFirstHasGone) {
    {
        SqliteKeyValueStore first(folder.Path());
        EXPECT_THROW(SqliteKeyValueStore{folder.Path()}, std::runtime_error);
    }
    EXPECT_NO_THROW(SqliteKeyValueStore{folder.Path()});
}

constexpr int Records = 6;

// Length and letter both follow from the generation, so records of different saves cannot pass for
// each other. Generation 9 gives "9" and then 3000 + 2 * 4000 = 11000 times 'j'.
std::string RecordOf(int generation) {
    return std::to_string(generation) + std::string(3000 + generation % 7 * 4000, 'a' + generation % 26);
}

/// Saves generation after generation, a record a frame, and writes to `progress` after each explicit flush.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int progress) {
    SqliteKeyValueStore store(folder);
    for (int generation = store.GetInt("generation") + 1;; ++generation) {
        store.SetInt("generation", generation);
        for (int record = 0; record < Records; ++record) {
            // Every other frame reports workers, so no two quiet frames meet and a half-written
            // generation does not settle.
            store.EndFrame(record % 2 == 0);
            store.SetString(std::to_string(record), RecordOf(generation));
        }
        while (!store.IsSettled()) {
            store.EndFrame(false);
        }
        if (generation % 3 == 0) {
            store.Flush();
            // Sent only after Flush has returned, so every number in the pipe stands for a
            // generation that must survive the kill.
            std::ignore = write(progress, &generation, sizeof generation);
        }
    }
}

TEST_F(SqliteStore, AKillAtAnyMomentLeavesOneWholeState) {
    // The fixed seed gives the same delays in each run.
    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveUntilKilled(folder.Path(), progress[1]);
        }
        // While the parent held a writing end, the draining loop below would never see the end of
        // the pipe.
        close(progress[1]);
        int flushed = 0;
        // Blocks until the child's first explicit flush, so the kill never comes before there is
        // something to check.
        EXPECT_GT(read(progress[0], &flushed, sizeof flushed), 0);
        std::this_thread::sleep_for(random() % 20'000 * 1us);
        kill(child, SIGKILL);
        // The child must be gone before the store below opens the same folder, which admits one
        // store at a time.
        waitpid(child, nullptr, 0);
        // Drains the pipe, leaving the last reported generation in `flushed`; the final read
        // returns 0 and changes nothing.
        while (read(progress[0], &flushed, sizeof flushed) > 0) {
        }
        close(progress[0]);

        const SqliteKeyValueStore store(folder.Path());
        const int generation = store.GetInt("generation");
        // It may be later than the last one reported, because generations between explicit flushes
        // are saved by EndFrame too. All the records must then belong to that same generation.
        ASSERT_GE(generation, flushed);
        for (int record = 0; record < Records; ++record) {
            ASSERT_TRUE(store.GetString(std::to_string(record)) == RecordOf(generation)) << "round " << round;
        }
    }
}

}  // namespace
