/*
 * Keeps a link to one provider that the static calls share, and through it the data a match starts
 * with. A provider puts itself in the link when it is created, and Instance searches the scene
 * only when the link is empty. SetUpMatchData has to run before CurrentMatch, which throws without
 * data.
 */
#include "Game/Battlefield/MatchData/MatchDataProvider.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Scene/World.h"

namespace battlefield {
namespace {

struct CurrentProvider {
    engine::Ref<MatchDataProvider> link;
};

engine::Ref<MatchDataProvider>& Current() {
    return engine::Single<CurrentProvider>().link;
}

}  // namespace

ENGINE_REGISTER(MatchDataProvider)

MatchDataProvider& MatchDataProvider::Instance() {
    if (!Current()) {
        Current() = engine::FindInScene<MatchDataProvider>();
    }
    if (!Current()) {
        throw engine::InvalidOperationError("No MatchService found");
    }
    return *Current();
}

bool MatchDataProvider::IsExist() {
    // Looks at the link alone and, unlike Instance, does not search the scene.
    return static_cast<bool>(Current());
}

MatchDataProvider& MatchDataProvider::Create() {
    const engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("MatchDataProvider");
    object->KeepAcrossScenes();
    return *object->Add<MatchDataProvider>();
}

const MatchStartupData& MatchDataProvider::CurrentMatch() {
    return engine::Require(Instance().MatchData(), "MatchData");
}

void MatchDataProvider::SetUpMatchData(MatchStartupData startupData) {
    // A new object replaces the old one, so whoever shares the earlier data keeps it unchanged.
    _matchData = std::make_shared<MatchStartupData>(std::move(startupData));
}

void MatchDataProvider::SetMatchOvered() {
    // Only objects at the top of the scene are kept, so an ordinary parent takes this one with it.
    if (!Owner().Parent()) {
        // A second call finds this parent and does nothing.
        Owner().SetParent(engine::SceneObject::Create("EndedMatch"));
    }
}

void MatchDataProvider::WhenCreated() {
    Current() = this;
}

}  // namespace battlefield
