/*
 * Builds the whole life of a dropped coin or gem as one sequence: bounces, a rest, the flight to
 * the counter's icon, and last Collect, which counts the loot. Landing starts from the position
 * set beforehand, and Flight needs the loot to pick the icon, so both must be in place before
 * Animate.
 */
#include "Game/Battlefield/Loot/UILootView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Scene/RectTransform.h"
#include "Game/Battlefield/Loot/LootCounter.h"
#include "Game/Battlefield/Loot/LootCounterView.h"
#include "Game/Common/Helpers/MathHelpers.h"

namespace battlefield {

ENGINE_REGISTER(LootViewConfig)
ENGINE_REGISTER(UILootView)

void UILootView::SetPosition(engine::Vec3 position) {
    contentCenter->SetAnchoredPosition(engine::Vec2(position));
}

void UILootView::Animate() {
    // A sequence still running from before would move the same content and reach a Collect of its
    // own.
    KillAnimation();
    contentCenter->SetLocalScale(0);
    const engine::Tween collection = engine::Tween::Call([this] { Collect(); });
    // Landing and Flight are both built here, before anything plays, so the icon's position is
    // read now and not when the flight begins.
    _sequence =
        engine::Tween::Sequence({Landing(), engine::Tween::Delay(config->delayHide), Flight(), collection})
            .Play(*this);
}

engine::Tween UILootView::Landing() const {
    const engine::Vec2 start = contentCenter->AnchoredPosition();
    const float duration = config->jumpAnimationDuration;
    const auto jumps = static_cast<float>(config->numJumps);

    std::vector<engine::Tween> bounces;
    for (int jump = 0; jump < config->numJumps; ++jump) {
        // Each bounce is lower and shorter than the one before. With 2 jumps, a power of 50 and a
        // duration of 1, the first rises 50 and takes 0.25 s each way, the second 25 and 0.125 s.
        // The bounces thus end after 0.75 s, while the sideways drift lasts the full second.
        const float strength = 1 - static_cast<float>(jump) / jumps;
        const float top = start.y + strength * static_cast<float>(config->jumpPower);
        const float seconds = duration / jumps * strength * 0.5f;
        bounces.push_back(engine::TweenAnchoredY(contentCenter, top, seconds).Eased(engine::Ease::OutQuad));
        bounces.push_back(
            engine::TweenAnchoredY(contentCenter, start.y, seconds).Eased(engine::Ease::InQuad));
    }

    const float side = common::MathHelpers::GetRandomPositiveOrNegative(static_cast<float>(config->jumpX));
    return engine::Tween::Together({engine::Tween::Sequence(bounces),
                                    engine::TweenAnchoredX(contentCenter, start.x + side, duration),
                                    engine::TweenLocalScale(contentCenter, engine::Vec3(1), duration / 3)});
}

engine::Tween UILootView::Flight() const {
    const engine::Ref<LootCounterView> counter = LootCounter()->View();
    const bool isGold = engine::Require(Loot(), "Loot").CurrencyType == boot::CurrencyType::Soft;
    const engine::Vec3 target = (isGold ? counter->GoldIconParent() : counter->GemIconParent())->Position();
    const float duration = config->moveToCounterAnimationDuration;
    // The content has shrunk to nothing at nine tenths of the way in time, just before it arrives.
    return engine::Tween::Together({engine::TweenPosition(contentCenter, target, duration),
                                    engine::TweenLocalScale(contentCenter, engine::Vec3(0), 0.9f * duration)
                                        .Eased(engine::Ease::InCubic)});
}

engine::Tween UILootView::Jump(engine::Ref<engine::Transform> target, engine::Vec3 endValue, float jumpPower,
                               int numJumps, float duration, engine::Ease easeType, bool snapping) {
    const auto begin = [=]() -> engine::Tween::Setter {
        // The start is read when begin runs, not when Jump is called, so a target moved in between
        // hops from its new place.
        return [=, start = target->Position()](float share) {
            // The part of the current hop that is done, 0 to 1. With 2 hops, a share of 0.25 gives
            // 0.5, where 4 * 0.5 * 0.5 is 1 and the target is a full jumpPower up. At a share of 1
            // it is 0 again, which lands exactly on endValue.
            const float hop = std::fmod(share * static_cast<float>(std::max(numJumps, 1)), 1.f);
            engine::Vec3 position = glm::mix(start, endValue, share);
            position.y = glm::mix(start.y, endValue.y, share * (2 - share)) + jumpPower * 4 * hop * (1 - hop);
            target->SetPosition(snapping ? glm::round(position) : position);
        };
    };
    return engine::Tween::Starting(duration, begin).Eased(easeType);
}

}  // namespace battlefield
