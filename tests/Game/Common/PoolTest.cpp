/*
 * Covers the pools that hand out scene objects and take them back. A Spark counts its hooks, so
 * tests can tell a fresh object from a reused one and see where it stood when it was switched on.
 * Objects may come back by a call, by being switched off or with their parent; what exceeds the
 * pool's limit is destroyed, which shows only after a step.
 */
#include <tuple>

#include "Engine/Assets/Register.h"
#include "Game/Common/Pools/ObjectPool.h"
#include "Game/Common/Pools/ObjectsPool.h"
#include "Support/EngineTest.h"

using namespace common;
using namespace engine;

namespace {

struct Spark : PoolObject {
    void WhenCreated() override { ++created; }
    void WhenEnabled() override {
        ++enabled;
        // Keeps the position as it is at this moment, which shows that the pool places an object
        // before switching it on.
        enabledAt = GetTransform().Position();
    }
    void WhenSwitchedOff() override { ++switchedOff; }

    /// How often each hook has run: created, enabled, switched off.
    std::tuple<int, int, int> Hooks() const { return {created, enabled, switchedOff}; }

    int created = 0;
    int enabled = 0;
    int switchedOff = 0;
    Vec3 enabledAt;
};
ENGINE_REGISTER(Spark)

class Pools : public support::EngineTest {
protected:
    // Members are initialised before this body runs, so both pool and template exist before their
    // file does. That works only as long as the file is not read until an object is asked for.
    Pools() {
        AddFile("spark.json", R"({"name": "Spark", "scale": 2, "Spark": {}})");
        AddFile("cell.json", R"({"common::UIPoolObject": {"autoReturnToPoolWhenDisable": false}})");
    }

    const Template<Spark> spark{"spark.json"};
    // Declared after the template because it is built from it. The last number is the limit on
    // stored objects.
    ObjectsPool pool{spark, 1, 2};
};

TEST_F(Pools, ReusesTheLastReleasedAndDestroysBeyondTheLimit) {
    const Ref<PoolObject> objects[] = {pool.GetObject(), pool.GetObject(), pool.GetObject()};
    objects[0]->ReturnToPool();
    // A second return through the object is ignored, whereas releasing it straight to the pool, as
    // below, throws.
    objects[0]->ReturnToPool();
    objects[1]->Owner().SetActive(false);
    // Two objects are already stored and the limit is 2, so this one is destroyed at the next
    // step.
    objects[2]->ReturnToPool();
    EXPECT_THROW(pool.ReleaseObject(objects[0]), InvalidOperationError);
    Step();
    EXPECT_FALSE(objects[2]);
    EXPECT_EQ(pool.TakenCount(), 0);

    const Ref<Spark> reused = pool.GetObject(Vec3(1, 2, 3)).Cast<Spark>();
    // The object stored last comes out first: objects[1], then objects[0].
    EXPECT_EQ(reused, objects[1]);
    EXPECT_EQ(reused->enabledAt, Vec3(1, 2, 3));
    EXPECT_EQ(pool.GetObject(), objects[0]);
}

TEST_F(Pools, ANewObjectIsSwitchedOnOnlyAsItIsHandedOut) {
    const Ref<Spark> made = pool.GetObject(Vec3(4, 5, 6)).Cast<Spark>();
    // A new object sees no switched-off call before its first use. After one return and reuse the
    // counts are 1, 2, 1: still created once.
    EXPECT_EQ(made->Hooks(), std::tuple(1, 1, 0));
    EXPECT_EQ(made->enabledAt, Vec3(4, 5, 6));
    made->ReturnToPool();
    EXPECT_EQ(pool.GetObject(), made);
    EXPECT_EQ(made->Hooks(), std::tuple(1, 2, 1));
}

TEST_F(Pools, AnObjectReturnsWithItsParentUnlessItOptsOut) {
    const Ref<SceneObject> screen = SceneObject::Create("Screen");
    ObjectsPool cells(Template<PoolObject>("cell.json"), 1, 2);
    pool.SetDefaultParent(screen);
    cells.SetDefaultParent(screen);
    const Ref<PoolObject> returned = pool.GetObject();
    const Ref<PoolObject> kept = cells.GetObject();
    screen->SetActive(false);
    // Switching the parent on again must not revive the returned object, while the one that opted
    // out becomes active again with it.
    screen->SetActive(true);
    EXPECT_FALSE(returned->IsTaken() || returned->Owner().IsActive());
    EXPECT_TRUE(kept->IsTaken() && kept->Owner().IsActive());
    kept->ReturnToPool();
}

TEST_F(Pools, FailuresAreLoggedAndLeaveNothingHalfDone) {
    const Ref<PoolObject> stored = pool.GetObject();
    stored->ReturnToPool();
    stored->Owner().Destroy();
    Step();
    // The stored object was destroyed behind the pool's back, so the request yields null and an
    // error. An empty template ends the same way, which makes two errors.
    EXPECT_FALSE(pool.GetObject());
    EXPECT_FALSE(ObjectsPool({}, 1, 1).GetObject());
    EXPECT_EQ(TakeErrors("[ObjectsPool] PoolObject is null"), 2);

    // The temporary pool is gone at the end of this statement. The object then has nowhere to
    // return to and is destroyed instead.
    const Ref<PoolObject> orphan = ObjectsPool(spark, 1, 1).GetObject();
    orphan->ReturnToPool();
    Step();
    EXPECT_FALSE(orphan);
    EXPECT_EQ(TakeErrors("[Spark] Failed to return object to pool: Spark"), 1);
    EXPECT_EQ(TakeErrors("'_pool'"), 1);

    UniversalObjectPool<Spark> typed;
    EXPECT_FALSE(typed.CreateOrGet());
    EXPECT_EQ(TakeErrors("ArgumentNullError"), 1);
    typed.Initialize(spark, 1, 1);
    EXPECT_TRUE(typed.CreateOrGet());
    runtime.Quit();
}

TEST_F(Pools, ThePlainPoolReplacesTheDestroyedAndReusesTheSwitchedOff) {
    ObjectPool<Spark> plain(spark, nullptr, 2);
    const Ref<Spark> first = plain.Get();
    const Ref<Spark> second = plain.Get();
    // The template has scale 2, so this pool sets the scale back to 1.
    EXPECT_EQ(first->GetTransform().LocalScale(), Vec3(1));
    first->Owner().Destroy();
    Step();
    plain.ReleaseAll();
    // The destroyed first entry is replaced by a new object before the switched-off second one is
    // reused.
    EXPECT_NE(plain.Get(), second);
    EXPECT_EQ(plain.Get(), second);
    EXPECT_TRUE(second->Owner().IsActive());
}

}  // namespace
