#pragma once

#include <string_view>

#include "Engine/Animation/Animator.h"

namespace common {

/// Reaches parameters that a state machine may lack: setting one then does nothing, and reading it gives
/// the default. A parameter's name is its id.
class AnimatorUtility {
public:
    static void SetFloatSafe(engine::Animator& animator, std::string_view name, float value) {
        if (animator.HasParameter(name)) {
            animator.SetFloat(name, value);
        }
    }

    static void SetIntegerSafe(engine::Animator& animator, std::string_view name, int value) {
        SetFloatSafe(animator, name, static_cast<float>(value));
    }
    static void SetBoolSafe(engine::Animator& animator, std::string_view name, bool value) {
        SetFloatSafe(animator, name, value ? 1 : 0);
    }
    static void SetTriggerSafe(engine::Animator& animator, std::string_view name) {
        SetBoolSafe(animator, name, true);
    }
    static void ResetTriggerSafe(engine::Animator& animator, std::string_view name) {
        SetBoolSafe(animator, name, false);
    }

    static float GetFloatSafe(const engine::Animator& animator, std::string_view name,
                              float defaultValue = 0) {
        return animator.HasParameter(name) ? animator.GetFloat(name) : defaultValue;
    }

    static int GetIntegerSafe(const engine::Animator& animator, std::string_view name, int defaultValue = 0) {
        return animator.HasParameter(name) ? animator.GetInteger(name) : defaultValue;
    }

    static bool GetBoolSafe(const engine::Animator& animator, std::string_view name,
                            bool defaultValue = false) {
        return animator.HasParameter(name) ? animator.GetBool(name) : defaultValue;
    }
};

}  // namespace common
