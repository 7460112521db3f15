#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace ui {
class Container;
}

namespace common {

/// One adjustment of a page to the screen. Running it again must do no harm.
class AdaptiveUIPipelineElement : public engine::Component {
public:
    virtual void PreformAction() = 0;
};

/// Runs a page's adjustments when it starts to show, and again once it is visible.
class PageAdaptiveUIPipeline final : public engine::Component {
private:
    void WhenEnabled() override;

    engine::Ref<ui::Container> pageView;
    std::vector<engine::Ref<AdaptiveUIPipelineElement>> elements;

    ENGINE_FIELDS(PageAdaptiveUIPipeline, pageView, elements)
};

}  // namespace common
