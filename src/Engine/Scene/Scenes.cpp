/*
 * Fills a table of scenes on first use and swaps the active one from within the frame loop. Load
 * only records a request; Advance, run in the Posted phase, builds the objects, waits for
 * permission, then clears the old scene and adds the new one. The caller's handle and `_load`
 * share one SceneLoad, which carries permission in and progress out.
 */
#include "Engine/Scene/Scenes.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Files.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/World.h"

namespace engine {

Scenes::Scenes() {
    FrameLoop::On(Phase::Posted).Subscribe(this, &Scenes::Advance);
}

int Scenes::Count() {
    return engine::Count(Single<Scenes>().Entries());
}

const std::string& Scenes::NameOf(int index) {
    return At(Single<Scenes>().Entries(), index).name;
}

const std::string& Scenes::PathOf(int index) {
    return At(Single<Scenes>().Entries(), index).path;
}

std::optional<int> Scenes::IndexOf(std::string_view name) {
    for (int index = 0; index < Count(); ++index) {
        if (NameOf(index) == name) {
            return index;
        }
    }
    return std::nullopt;
}

int Scenes::ActiveIndex() {
    return Single<Scenes>()._activeIndex;
}

std::string Scenes::ActiveName() {
    return ActiveIndex() < 0 ? "" : NameOf(ActiveIndex());
}

std::shared_ptr<SceneLoad> Scenes::Load(int index, bool allowActivation) {
    Scenes& scenes = Single<Scenes>();
    At(scenes.Entries(), index);
    if (scenes._load) {
        scenes._load->_isDone = true;
        scenes._load->_roots.clear();
    }
    scenes._load = std::make_shared<SceneLoad>();
    scenes._load->_index = index;
    scenes._load->_mayActivate = allowActivation;
    return scenes._load;
}

Event<>& Scenes::Unloaded() {
    return Single<Scenes>()._unloaded;
}

Event<int>& Scenes::Loaded() {
    return Single<Scenes>()._loaded;
}

const std::vector<Scenes::Entry>& Scenes::Entries() {
    if (_entries.empty()) {
        for (const auto& name :
             Read<std::vector<std::string>>(Single<AssetLibrary>().Open("settings/scenes.json"))) {
            _entries.push_back({name, "scenes/" + name + ".json"});
        }
        constexpr std::string_view Folder = "dev/";
        constexpr std::string_view Extension = ".json";
        for (const std::string& path : Service<IFiles>().List("dev")) {
            // Takes direct children only: "dev/arena.json" gives "arena", the 14 - 4 - 5 = 5
            // characters from index 4, while "dev/a/b.json" has a second slash and is skipped.
            if (path.ends_with(Extension) && path.find('/', Folder.size()) == std::string::npos) {
                _entries.push_back(
                    {path.substr(Folder.size(), path.size() - Folder.size() - Extension.size()), path});
            }
        }
    }
    return _entries;
}

void Scenes::Advance() {
    const std::shared_ptr<SceneLoad> load = _load;
    if (!load) {
        return;
    }
    // Zero progress means not built yet. A failed build leaves it at zero but skips the wait
    // below, so it is dropped in this same call and not tried again.
    if (load->_progress == 0) {
        load->_hasFailed =
            !Guarded([&] { load->_roots = Single<Blueprints>().Get(PathOf(load->_index)).Build(); });
        load->_progress = load->_hasFailed ? 0 : SceneLoad::ReadyProgress;
    }
    if (!load->_hasFailed && !load->_mayActivate) {
        return;
    }
    // Cleared before the hooks and events, so that a Load called from one of them is kept as the
    // next request.
    _load = nullptr;
    load->_isDone = true;
    if (!load->_hasFailed) {
        load->_progress = 1;
        Single<World>().ClearScene();
        _unloaded.RaiseGuarded();
        // Set between the two events: handlers of `_unloaded` still see the old index, the new
        // scene's hooks the new one.
        _activeIndex = load->_index;
        Single<World>().AddScene(std::exchange(load->_roots, {}));
        _loaded.RaiseGuarded(load->_index);
    }
}

}  // namespace engine
