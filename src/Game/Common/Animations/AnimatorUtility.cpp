/*
 * Checks that an animator has a parameter before touching it, so an absent one is skipped or read
 * as the default. Names become ids through a shared table, and NameOf turns an id back into the
 * name that the animator's own setters and getters take.
 */
#include "Game/Common/Animations/AnimatorUtility.h"

#include <unordered_map>

#include "Engine/Core/Registry.h"

namespace common {

namespace {

struct ParameterNameHashes {
    std::unordered_map<std::string, int> parameterNameToHash;
};

}  // namespace

int AnimatorUtility::GetParameterNameHash(std::string_view name) {
    auto& known = engine::Single<ParameterNameHashes>().parameterNameToHash;
    // One lookup both finds the entry and reserves it. The 0 is a placeholder, replaced just below
    // when the name is new.
    const auto [entry, isNew] = known.try_emplace(std::string(name), 0);
    if (isNew) {
        entry->second = engine::ParameterId(name);
    }
    return entry->second;
}

// Works out the id of one parameter name after another until one matches, so the cost grows with
// the animator's parameter count. The callers here use the pointer at once and do not keep it.
const std::string* AnimatorUtility::NameOf(const engine::Animator& animator, int id) {
    for (const engine::AnimatorParameter& parameter : animator.Parameters()) {
        if (engine::ParameterId(parameter.name) == id) {
            return &parameter.name;
        }
    }
    return nullptr;
}

// Integers, flags and triggers arrive here as floats too: true as 1, and a reset trigger as 0.
void AnimatorUtility::SetFloatSafe(engine::Animator& animator, int id, float value) {
    if (const std::string* name = NameOf(animator, id)) {
        animator.SetFloat(*name, value);
    }
}

float AnimatorUtility::GetFloatSafe(const engine::Animator& animator, int id, float defaultValue) {
    const std::string* name = NameOf(animator, id);
    return name ? animator.GetFloat(*name) : defaultValue;
}

int AnimatorUtility::GetIntegerSafe(const engine::Animator& animator, int id, int defaultValue) {
    const std::string* name = NameOf(animator, id);
    return name ? animator.GetInteger(*name) : defaultValue;
}

bool AnimatorUtility::GetBoolSafe(const engine::Animator& animator, int id, bool defaultValue) {
    const std::string* name = NameOf(animator, id);
    return name ? animator.GetBool(*name) : defaultValue;
}

}  // namespace common
