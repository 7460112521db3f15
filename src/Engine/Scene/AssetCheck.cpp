/*
 * Loads the JSON files and scenes, builds what can be built and gathers the errors as single
 * lines. The steps run in order: loading fills the list of buildable files and the shared
 * blueprints, building shows which templates are used where, and each use is then checked against
 * the template's top object. Each step runs inside Try, so one failure doesn't hide the next.
 */
#include "Engine/Scene/AssetCheck.h"

#include <sstream>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Files.h"
#include "Engine/Core/Checked.h"
#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Template.h"

namespace engine {
namespace {

class Checker {
public:
    std::vector<std::string> Run() {
        std::vector<std::string> buildable;
        for (const std::string& path : Service<IFiles>().List("")) {
            if (path.ends_with(".json")) {
                Try([&] { Load(path, buildable); });
            }
        }
        // The outer Try catches a failure of the scene count itself, the inner one keeps a bad
        // scene from ending the loop.
        Try([&] {
            for (int index = 0; index < Scenes::Count(); ++index) {
                Try([&] { _library.Open(Scenes::PathOf(index)); });
            }
        });
        for (const std::string& path : buildable) {
            // Asked only after the loading loop, so a base noted by a file late in the listing is
            // skipped too.
            if (!_blueprints.IsBase(path)) {
                Try([&] { _blueprints.Get(path).Build(); });
            }
        }
        // By index: building a template may show further uses.
        for (size_t i = 0; i < _blueprints.Uses().size(); ++i) {
            Try([&] { CheckUse(_blueprints.Uses()[i]); });
        }
        return _errors;
    }

private:
    void Load(const std::string& path, std::vector<std::string>& buildable) {
        const Reader file = _library.Open(path);
        if (path == ThemePath) {
            for (const Json::Member& style : file.Members()) {
                Try([&] { CheckStyle(file.Member(style)); });
            }
        } else if (file.Has("type")) {
            _library.Load(path, WantedType::Of<Asset>());
        } else if (file.Value().IsObject()) {
            // If this throws, the path isn't added, so the build loop doesn't try a file that has
            // already failed.
            _blueprints.Get(path);
            buildable.push_back(path);
        }
    }

    /// A style that overrides the children of whichever came before it is checked where it is used.
    static void CheckStyle(const Reader& style) {
        if (!style.Has("overrides") || style.Has("style") || style.Has("template")) {
            Blueprint{style};
        }
    }

    // Taken by value, since building the prototype may add uses and move the vector's elements.
    void CheckUse(Blueprints::Use use) {
        SceneObject& top = _blueprints.Prototype(use.path);
        try {
            TemplatePart(top, use.path, use.wanted.type, use.wanted.accepts);
        } catch (const LoadError& error) {
            throw LoadError(use.place + error.what());
        }
    }

    template <class Step>
    void Try(Step step) {
        try {
            step();
        } catch (const std::exception& error) {
            // An error can hold several lines, and each is kept once: if "b" is already listed, an
            // error of "a" and "b" adds only "a".
            std::istringstream lines(error.what());
            for (std::string line; std::getline(lines, line);) {
                if (!Contains(_errors, line)) {
                    _errors.push_back(line);
                }
            }
        }
    }

    AssetLibrary& _library = Single<AssetLibrary>();
    Blueprints& _blueprints = Single<Blueprints>();
    std::vector<std::string> _errors;
};

}  // namespace

std::vector<std::string> CheckAssets() {
    return Checker().Run();
}

}  // namespace engine
