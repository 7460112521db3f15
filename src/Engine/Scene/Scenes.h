#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"

namespace engine {

class SceneObject;

/// A scene load under way.
class SceneLoad {
public:
    /// Where the progress holds until activation is allowed.
    static constexpr float ReadyProgress = 0.9f;

    float Progress() const { return _progress; }
    /// True once the scene is active, or the load has failed or was replaced by another.
    bool IsDone() const { return _isDone; }
    /// The scene's file is broken. The error is logged and the old scene stays.
    bool HasFailed() const { return _hasFailed; }
    void AllowActivation(bool allowed) { _mayActivate = allowed; }

private:
    friend class Scenes;

    int _index = 0;
    float _progress = 0;
    bool _mayActivate = true;
    bool _isDone = false;
    bool _hasFailed = false;
    std::vector<std::shared_ptr<SceneObject>> _roots;
};

/// The scenes by build index: those of "settings/scenes.json", then the developer scenes of "dev/" by name.
class Scenes final : public Object {
public:
    Scenes();

    static int Count();
    static const std::string& NameOf(int index);
    static const std::string& PathOf(int index);
    static std::optional<int> IndexOf(std::string_view name);

    /// -1 and "" before the first scene.
    static int ActiveIndex();
    static std::string ActiveName();

    /// Replaces the scene at the start of the next frame, or of the first frame after that in which
    /// activation is allowed. A load that is still under way is dropped.
    static std::shared_ptr<SceneLoad> Load(int index, bool allowActivation = true);

    /// Raised once the old scene is gone, before the new one is created.
    static Event<>& Unloaded();
    /// Raised with the build index after the new scene's "enabled" hooks.
    static Event<int>& Loaded();

private:
    struct Entry {
        std::string name;
        std::string path;
    };

    const std::vector<Entry>& Entries();
    void Advance();

    std::vector<Entry> _entries;
    int _activeIndex = -1;
    std::shared_ptr<SceneLoad> _load;
    Event<> _unloaded;
    Event<int> _loaded;
};

}  // namespace engine
