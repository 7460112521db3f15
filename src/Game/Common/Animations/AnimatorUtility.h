#pragma once

#include <string>
#include <string_view>

#include "Engine/Animation/Animator.h"

namespace common {

/// Reaches parameters that a state machine may lack: setting one then does nothing, and reading it gives
/// the default. A parameter is named by its text or by the id of that text, which callers can look up once.
class AnimatorUtility {
public:
    /// The engine's id of a parameter's name, remembered from its first use.
    static int GetParameterNameHash(std::string_view name);

    static bool HasParameter(const engine::Animator& animator, std::string_view name) {
        return HasParameter(animator, GetParameterNameHash(name));
    }
    static bool HasParameter(const engine::Animator& animator, int id) { return NameOf(animator, id); }

    static void SetFloatSafe(engine::Animator& animator, int id, float value);
    static void SetIntegerSafe(engine::Animator& animator, int id, int value) {
        SetFloatSafe(animator, id, static_cast<float>(value));
    }
    static void SetBoolSafe(engine::Animator& animator, int id, bool value) {
        SetFloatSafe(animator, id, value ? 1 : 0);
    }
    static void SetTriggerSafe(engine::Animator& animator, int id) { SetBoolSafe(animator, id, true); }
    static void ResetTriggerSafe(engine::Animator& animator, int id) { SetBoolSafe(animator, id, false); }

    static float GetFloatSafe(const engine::Animator& animator, int id, float defaultValue = 0);
    static int GetIntegerSafe(const engine::Animator& animator, int id, int defaultValue = 0);
    static bool GetBoolSafe(const engine::Animator& animator, int id, bool defaultValue = false);

    static void SetFloatSafe(engine::Animator& animator, std::string_view name, float value) {
        SetFloatSafe(animator, GetParameterNameHash(name), value);
    }
    static void SetIntegerSafe(engine::Animator& animator, std::string_view name, int value) {
        SetIntegerSafe(animator, GetParameterNameHash(name), value);
    }
    static void SetBoolSafe(engine::Animator& animator, std::string_view name, bool value) {
        SetBoolSafe(animator, GetParameterNameHash(name), value);
    }
    static void SetTriggerSafe(engine::Animator& animator, std::string_view name) {
        SetTriggerSafe(animator, GetParameterNameHash(name));
    }
    static void ResetTriggerSafe(engine::Animator& animator, std::string_view name) {
        ResetTriggerSafe(animator, GetParameterNameHash(name));
    }

    static float GetFloatSafe(const engine::Animator& animator, std::string_view name,
                              float defaultValue = 0) {
        return GetFloatSafe(animator, GetParameterNameHash(name), defaultValue);
    }
    static int GetIntegerSafe(const engine::Animator& animator, std::string_view name, int defaultValue = 0) {
        return GetIntegerSafe(animator, GetParameterNameHash(name), defaultValue);
    }
    static bool GetBoolSafe(const engine::Animator& animator, std::string_view name,
                            bool defaultValue = false) {
        return GetBoolSafe(animator, GetParameterNameHash(name), defaultValue);
    }

private:
    /// The name of the parameter with that id, or null.
    static const std::string* NameOf(const engine::Animator& animator, int id);
};

}  // namespace common
