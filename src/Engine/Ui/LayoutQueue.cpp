#include "Engine/Ui/LayoutQueue.h"

#include <map>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/LayoutGroup.h"

namespace ui {
namespace {

int DepthOf(const engine::SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

/// Fits lengths to contents, from the inside out.
void Measure(engine::RectTransform& rect, int axis, bool isSizedByParent) {
    if (const auto* group = FindEnabled<LayoutGroup>(rect.Owner())) {
        for (const auto& item : group->GetItems()) {
            LayoutGroup::Pin(*item);
            Measure(*item, axis, group->Sizes(*item, axis));
        }
    }
    const auto* fit = isSizedByParent ? nullptr : FindEnabled<Fit>(rect.Owner());
    if (const std::optional<float> length = fit ? fit->Length(axis) : std::nullopt) {
        engine::Vec2 sizeDelta = rect.SizeDelta();
        sizeDelta[axis] = *length - (rect.Size()[axis] - sizeDelta[axis]);
        rect.SetSizeDelta(sizeDelta);
    }
}

/// Places children, from the outside in.
void Arrange(engine::RectTransform& rect, int axis) {
    if (auto* group = FindEnabled<LayoutGroup>(rect.Owner())) {
        const LayoutGroup::Items items = group->GetItems();
        group->Arrange(items, axis);
        for (const auto& item : items) {
            Arrange(*item, axis);
        }
    }
}

}  // namespace

LayoutQueue::LayoutQueue() {
    engine::FrameLoop::On(engine::Phase::Layout).Subscribe(this, &LayoutQueue::FlushShown);
    // Again after the frame's destructions, so that the gaps they leave are never drawn.
    engine::FrameLoop::On(engine::Phase::Destruction).Subscribe(this, &LayoutQueue::FlushShown);
}

void LayoutQueue::Add(engine::SceneObject& object) {
    const engine::Ref<engine::SceneObject>& parent = object.Parent();
    if (parent && FindEnabled<LayoutGroup>(*parent) && LayoutGroup::Places(object)) {
        Add(*parent);
    } else if (_queued.emplace(object).second) {
        _entries.push_back({.root = object});
    }
}

void LayoutQueue::FlushAround(const engine::SceneObject& object) {
    Flush([&](const Entry& entry) { return entry.root->IsWithin(object) || object.IsWithin(*entry.root); });
}

bool LayoutQueue::IsHidden(Entry& entry) {
    if (entry.hiddenBy && entry.hiddenBy->IsHidden() && entry.root->IsWithin(entry.hiddenBy->Owner())) {
        return true;
    }
    for (engine::Ref<engine::SceneObject> above = entry.root; above; above = above->Parent()) {
        if (auto* container = FindEnabled<Container>(*above); container && container->IsHidden()) {
            entry.hiddenBy = container;
            return true;
        }
    }
    return false;
}

void LayoutQueue::FlushShown() {
    Flush([](Entry& entry) { return !IsHidden(entry); });
}

// A rebuild can only queue layouts further in, so the rounds come to an end.
template <class IsDue>
void LayoutQueue::Flush(IsDue isDue) {
    while (true) {
        std::multimap<int, engine::Ref<engine::SceneObject>> dueByDepth;
        std::erase_if(_entries, [&](Entry& entry) {
            if (!entry.root) {
                _queued.erase(entry.root);
                return true;
            }
            const bool due = isDue(entry);
            if (due) {
                dueByDepth.emplace(DepthOf(*entry.root), entry.root);
            }
            return due;
        });
        if (dueByDepth.empty()) {
            return;
        }
        for (const auto& [depth, root] : dueByDepth) {
            engine::Guarded([&] { Rebuild(*root); });
            // It counts as queued until now, so that the changes it makes itself do not queue it again.
            _queued.erase(root);
        }
    }
}

void LayoutQueue::Rebuild(engine::SceneObject& root) {
    ++_rebuildCount;
    // Widths come first, because the height of a text or a grid depends on its width.
    for (const int axis : {0, 1}) {
        Measure(root.GetRect(), axis, false);
        Arrange(root.GetRect(), axis);
    }
}

}  // namespace ui
