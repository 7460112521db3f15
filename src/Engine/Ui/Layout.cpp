/*
 * Connects components whose size depends on their contents with the layout queue. A changed
 * preferred size queues the object, and a rebuild on demand queues the surroundings and flushes
 * them at once. The queue then asks each fit for its length, one axis at a time.
 */
#include "Engine/Ui/Layout.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Registry.h"
#include "Engine/Ui/LayoutGroup.h"
#include "Engine/Ui/LayoutQueue.h"

namespace ui {
namespace {

// Queues nested layouts one by one, because a layout under a plain object is not reached by a
// rebuild from above.
void QueueSubtree(engine::SceneObject& object) {
    if (FindEnabled<LayoutGroup>(object) || FindEnabled<Fit>(object)) {
        engine::Single<LayoutQueue>().Add(object);
    }
    for (const auto& child : object.ChildList()) {
        if (child->IsActiveSelf()) {
            QueueSubtree(*child);
        }
    }
}

}  // namespace

ENGINE_REGISTER(Fit)
ENGINE_REGISTER(LayoutItem)

void PreferredSizeChanged(const engine::Component& component) {
    if (FindEnabled<Fit>(component.Owner())) {
        engine::Single<LayoutQueue>().Add(component.Owner());
    }
}

void RebuildLayout(engine::RectTransform& rect) {
    engine::Single<LayoutQueue>().Add(rect.Owner());
    QueueSubtree(rect.Owner());
    engine::Single<LayoutQueue>().FlushAround(rect.Owner());
}

std::optional<float> Fit::Length(int axis) const {
    // A layout speaks before the image that is its background.
    ILayoutSize* contents = FindEnabled<LayoutGroup>(Owner());
    contents = contents ? contents : FindEnabled<ILayoutSize>(Owner());
    if (!contents || !(axis == 0 ? width : height)) {
        return std::nullopt;
    }
    // The height is asked for at the present width, so the width has to be settled first.
    const float wanted =
        axis == 0 ? contents->PreferredWidth() : contents->PreferredHeight(GetRect().Size().x);
    // The minimum wins over the maximum: with 50 and 40, any wanted length gives 50.
    return std::max(min[axis], max[axis] > 0 ? std::min(wanted, max[axis]) : wanted);
}

}  // namespace ui
