#pragma once

#include "Game/Hero/Page/HeroInventoryView.h"

namespace hero {

class GearManagerView;
class Gem;
class GemList;

/// The tab with the bag of gems. Tapping one opens the gear manager on it.
class GemsTabView final : public TabView {
public:
    void Open() override { _isOpen = true; }
    /// Only while the main screen's services are there.
    void Refresh() override;
    void Close() override { _isOpen = false; }

private:
    void WhenEnabled() override;
    void OnGemTap(const Gem& gem);

    engine::Ref<GemList> gemList;
    engine::Ref<GearManagerView> gearManager;
    bool _isOpen = false;

    ENGINE_FIELDS(GemsTabView, gemList, gearManager)
};

}  // namespace hero
