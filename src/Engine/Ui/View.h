#pragma once

#include <string>
#include <string_view>

#include "Engine/Ui/Container.h"

namespace ui {

/// A container that is found by its `id` from anywhere in the scene. Showing one hides the others of its
/// `group`, which is how pages replace each other.
class View final : public Container {
public:
    /// Throws if there is no such view in the scene.
    static engine::Ref<View> Named(std::string_view id);

    const std::string& Id() const { return id; }

private:
    void WhenVisibilityChanged(Visibility visibility) override;

    std::string id;
    std::string group;

    ENGINE_FIELDS(View, id, group)
};

}  // namespace ui
