/*
 * Listens to a page's visibility and, on the two showing states, runs the page's adjustments in
 * list order, so that one may build on the results of those before it.
 */
#include "Game/Common/Adaptive/PageAdaptiveUIPipeline.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Container.h"

namespace common {

ENGINE_REGISTER(PageAdaptiveUIPipeline)

void PageAdaptiveUIPipeline::WhenEnabled() {
    pageView->visibilityChanged.SubscribeWhileEnabled(this, [this](ui::Visibility now) {
        if (now == ui::Visibility::Visible || now == ui::Visibility::IsShowing) {
            for (const engine::Ref<AdaptiveUIPipelineElement>& element : elements) {
                element->PreformAction();
            }
        }
    });
}

}  // namespace common
