/*
 * Tests the life of routines, the coroutines a component starts: when their waits end, in which
 * order they go on, and what stopping, switching off, destroying or failing does to them. The
 * Actor's coroutines write notes as they pass certain points, so the list of notes shows what ran
 * and in which order. Step() and Wait() move time on, and TakeErrors() counts the logged errors
 * that match a text. Handles and the scheduler's count show whether an ended routine is really
 * gone.
 */
#include "Engine/Core/Checked.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Core/Time.h"
#include "Engine/Routines/RoutineScheduler.h"
#include "Engine/Routines/Workers.h"
#include "Support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Actor : Component {
    Routine Note(std::string text) {
        notes.push_back(text);
        co_return;
    }

    template <class Wait>
    Routine NoteAfter(Wait wait, std::string text) {
        co_await wait;
        notes.push_back(text);
    }

    // The co_await makes this a coroutine even when afterFrame is false, so the error comes out
    // when the routine runs and not from the call to Fail().
    Routine Fail(bool afterFrame) {
        if (afterFrame) {
            co_await NextFrame{};
        }
        throw InvalidOperationError("on purpose");
    }

    Routine Catch(Routine child) {
        try {
            co_await child;
            notes.push_back("ended");
        } catch (const InvalidOperationError&) {
            notes.push_back("caught");
        }
    }

    Routine EndWith(std::function<void()> ending, bool afterFrame) {
        // Notes "freed" when the coroutine's frame goes away, whether it ran to its end or was
        // stopped at a wait.
        const ScopeExit guard([this] { notes.push_back("freed"); });
        if (afterFrame) {
            co_await NextFrame{};
        }
        ending();
        // Code after the ending still runs up to the next wait; a note "resumed" would mean that a
        // stopped routine had gone on.
        notes.push_back("ran on");
        co_await NextFrame{};
        notes.push_back("resumed");
    }

    Routine Repeat(std::string text, int times) {
        for (int i = 0; i < times; ++i) {
            co_await NextFrame{};
            notes.push_back(text);
        }
    }

    template <class Wait>
    Routine AtFrameEndAfter(Wait wait, std::string text) {
        co_await wait;
        co_await EndOfFrame{};
        notes.push_back(text + " " + std::to_string(Time::Frame()));
    }

    Routine AtFrameEnds() {
        for (int i = 0; i < 2; ++i) {
            co_await EndOfFrame{};
            notes.push_back(std::to_string(Time::Frame()));
        }
    }

    Routine Compute(int divisor) {
        // An error thrown on the worker, such as the one for divisor 0, comes out of this
        // co_await, so nothing is noted then.
        notes.push_back(std::to_string(co_await RunOnWorker([divisor] { return Divide(6, divisor); })));
    }

    std::vector<std::string> notes;
};

class Routines : public support::EngineTest {
protected:
    static Ref<Actor> NewActor() { return SceneObject::Create("Actor")->Add<Actor>(); }

    Ref<Actor> actor = NewActor();
};

TEST_F(Routines, OneThatNeverWaitsEndsInsideItsStart) {
    // Made but not started, so its body must not run: "never" isn't among the notes.
    Routine unstarted = actor->Note("never");
    EXPECT_FALSE(actor->Start(actor->Catch(actor->Note("child"))).IsRunning());
    EXPECT_FALSE(actor->Start({}).IsRunning());
    EXPECT_THAT(actor->notes, ElementsAre("child", "ended"));
}

TEST_F(Routines, EveryWaitTakesAtLeastAFrame) {
    // All four waits are over before they begin, the last being on an empty handle, and still none
    // may go on inside Start().
    actor->Start(actor->NoteAfter(Seconds(0), "seconds"));
    actor->Start(actor->NoteAfter(Until([] { return true; }), "until"));
    actor->Start(actor->NoteAfter(While([] { return false; }), "while"));
    actor->Start(actor->NoteAfter(RoutineHandle(), "handle"));
    EXPECT_TRUE(actor->notes.empty());
    Step();
    EXPECT_THAT(actor->notes, ElementsAre("seconds", "until", "while", "handle"));
}

TEST_F(Routines, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    actor->Start(actor->NoteAfter(Seconds(1), "game"));
    actor->Start(actor->NoteAfter(RealSeconds(1), "real"));
    Time::SetScale(0);
    Step(60);
    EXPECT_THAT(actor->notes, ElementsAre("real"));
    Time::SetScale(2);
    // Game time stood still during the first 60 frames. At double speed a second takes 30 frames,
    // so after 29 it mustn't be over yet.
    Step(29);
    EXPECT_EQ(actor->notes.size(), 1u);
    Step();
    EXPECT_THAT(actor->notes, ElementsAre("real", "game"));
}

TEST_F(Routines, AFrameEndWaitEndsInItsFrameUnlessBegunThere) {
    actor->Start(actor->NoteAfter(NextFrame{}, "routines"));
    // The first wait begins outside a frame and ends with frame 1. The second begins at that very
    // frame end and so has to last until the end of frame 2.
    actor->Start(actor->AtFrameEnds());
    Step(3);
    EXPECT_THAT(actor->notes, ElementsAre("routines", "1", "2"));
}

TEST_F(Routines, AFrameEndWaitAfterAnotherWaitIsFoundAndAStoppedOneIsSkipped) {
    const RoutineHandle stopped = actor->Start(actor->NoteAfter(EndOfFrame{}, "stopped"));
    actor->Start(actor->AtFrameEndAfter(Seconds(0), "after seconds"));
    actor->Start(actor->AtFrameEndAfter(NextFrame{}, "after a frame"));
    // Stopped while its wait for the frame end is pending; the two that come to such a wait later
    // must still be found.
    stopped.Stop();
    Step(2);
    EXPECT_THAT(actor->notes, ElementsAre("after seconds 1", "after a frame 1"));
}

TEST_F(Routines, TheOthersKeepTheirStartOrderAndHandlesWhileEndedOnesAreFreed) {
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < 6; ++i) {
        // Odd numbers note once and even ones three times. Number 2 is stopped before its first
        // note, so the first step gives 0, 1, 3, 4, 5. With 4 stopped as well, 0 and "late" share
        // the next two steps in start order.
        handles.push_back(actor->Start(actor->Repeat(std::to_string(i), i % 2 == 1 ? 1 : 3)));
    }
    handles[2].Stop();
    Step();
    const RoutineHandle late = actor->Start(actor->Repeat("late", 2));
    EXPECT_FALSE(handles[1].IsRunning());
    EXPECT_TRUE(handles[4].IsRunning());
    handles[4].Stop();
    // Stopping twice must do no harm to the routines that remain.
    handles[4].Stop();
    Step(3);
    EXPECT_THAT(actor->notes, ElementsAre("0", "1", "3", "4", "5", "0", "late", "0", "late"));
    EXPECT_FALSE(late.IsRunning());
    EXPECT_EQ(Single<RoutineScheduler>().RunningCount(), 0u);
}

TEST_F(Routines, OneThatStopsItselfRunsToItsNextWait) {
    RoutineHandle handle;
    // Waits a frame first, so that the handle has been assigned by the time the routine stops
    // itself through it.
    handle = actor->Start(actor->EndWith([&] { handle.Stop(); }, true));
    Step(3);
    EXPECT_THAT(actor->notes, ElementsAre("ran on", "freed"));
}

TEST_F(Routines, SwitchingTheHostOffInsideTheStartEndsIt) {
    // The host goes inactive while Start() is still running the body. The routine gets to its next
    // wait, is freed there, and the handle comes back already ended.
    EXPECT_FALSE(actor->Start(actor->EndWith([&] { actor->Owner().SetActive(false); }, false)).IsRunning());
    EXPECT_FALSE(actor->Start(actor->Note("refused")).IsRunning());
    EXPECT_EQ(TakeErrors("cannot start on the inactive"), 1);
    actor->Owner().SetActive(true);
    Step(2);
    EXPECT_THAT(actor->notes, ElementsAre("ran on", "freed"));
    EXPECT_EQ(Single<RoutineScheduler>().RunningCount(), 0u);
}

TEST_F(Routines, AnErrorReachesWhoeverWaitsAndIsLoggedAtTheTop) {
    EXPECT_FALSE(actor->Start(actor->Fail(false)).IsRunning());
    // With nobody waiting, the error is logged instead of leaving Start().
    EXPECT_EQ(TakeErrors("InvalidOperationError: on purpose"), 1);

    actor->Start(actor->Catch(actor->Fail(true)));
    // This child was started on its own, so its error is logged as well as passed to the one who
    // joins it. The child awaited directly above is caught without a log entry, which is why one
    // error is counted at the end.
    actor->Start(actor->Catch(actor->Start(actor->Fail(true)).Join()));
    actor->Start(
        actor->Catch(actor->NoteAfter(Until([]() -> bool { throw InvalidOperationError("bad"); }), "no")));
    Step(2);
    EXPECT_THAT(actor->notes, ElementsAre("caught", "caught", "caught"));
    EXPECT_EQ(TakeErrors("on purpose"), 1);
}

TEST_F(Routines, AChildEndsWithItsParentButAStartedRoutineDoesNot) {
    const RoutineHandle own = actor->Start(actor->NoteAfter(Seconds(0.1), "own"));
    // Waiting on a handle doesn't take the routine over: stopping the waiter leaves "own" running.
    // The child that the parent awaits directly goes with it.
    const RoutineHandle waiter = actor->Start(actor->NoteAfter(own, "waiter"));
    const RoutineHandle parent = actor->Start(actor->Catch(actor->NoteAfter(Seconds(0.1), "child")));
    // A stopped routine counts as ended, so whoever waits for its handle goes on.
    actor->Start(actor->NoteAfter(parent, "after the stop"));
    waiter.Stop();
    parent.Stop();
    Wait(0.2);
    EXPECT_THAT(actor->notes, ElementsAre("after the stop", "own"));
}

TEST_F(Routines, OneOnAnotherHostOutlivesItsObject) {
    const Ref<Actor> visitor = NewActor();
    // Watches the memory without keeping it alive.
    const std::weak_ptr<Object> memory = visitor->weak_from_this();
    // The coroutine belongs to the visitor but runs on the actor, so destroying the visitor's
    // object doesn't stop it. It keeps the visitor's memory until it ends, although the Ref
    // already reads as empty.
    const RoutineHandle handle = actor->Start(visitor->NoteAfter(Seconds(0.1), "written to kept memory"));
    visitor->Owner().Destroy();
    Step();
    EXPECT_FALSE(visitor);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_FALSE(memory.expired());
    Wait(0.2);
    EXPECT_TRUE(memory.expired());
}

TEST_F(Routines, OneOfAnObjectThatNoSharedPointerOwnsIsRefused) {
    // With no shared pointer to hold on to, a coroutine couldn't keep this object alive. Awaited,
    // the refusal reaches the parent as an error; started, it is logged. Neither body runs.
    Actor onStack;
    actor->Start(actor->Catch(onStack.Note("awaited")));
    actor->Start(onStack.Note("started"));
    EXPECT_EQ(TakeErrors("needs an object that a std::shared_ptr already owns"), 1);
    EXPECT_THAT(actor->notes, ElementsAre("caught"));
    EXPECT_TRUE(onStack.notes.empty());
}

TEST_F(Routines, WorkerTasksFinishAtTheNextFrameInStartOrder) {
    // Dividing 6 by 1, 0 and 3 gives "6", an error and "2". The notes must come in this order,
    // whichever task is done first.
    for (int divisor : {1, 0, 3}) {
        actor->Start(actor->Compute(divisor));
    }
    PostToMainThread([&] { actor->notes.push_back("posted"); });
    EXPECT_TRUE(Single<Workers>().IsBusy());
    Step();
    EXPECT_THAT(actor->notes, ElementsAre("posted", "6", "2"));
    EXPECT_EQ(TakeErrors("DivideByZeroError"), 1);
    EXPECT_FALSE(Single<Workers>().IsBusy());
}

}  // namespace
