/*
 * Defines a switcher that forwards a scheme to others of its own base type, and the colour and
 * image switchers that it can drive.
 */
#pragma once

#include <vector>

#include "Game/Common/Switchers/EnumSwitcher.h"

namespace store {

// `ENGINE_ENUM` repeats the names, so a new scheme has to be added to both lines.
enum class OfferUIArtType { Orange = 0, Green = 1, Purple = 2 };
ENGINE_ENUM(OfferUIArtType, Orange, Green, Purple)

/// Gives an offer's screen one of the colour schemes.
class OfferUIArtSwitcher final : public common::EnumSwitcher<OfferUIArtType> {
public:
    void SetState(OfferUIArtType value) override;
    void SetOrange() { SetState(OfferUIArtType::Orange); }
    void SetGreen() { SetState(OfferUIArtType::Green); }
    void SetPurple() { SetState(OfferUIArtType::Purple); }
    void Debug_SetState(OfferUIArtType value) { SetState(value); }

private:
    // Applies the configured scheme at creation. Later calls to `SetState` leave `artType` as it
    // was.
    void WhenCreated() override { SetState(artType); }

    std::vector<engine::Ref<common::EnumSwitcher<OfferUIArtType>>> switchers;
    OfferUIArtType artType = OfferUIArtType::Orange;  // the scheme that it starts in

    ENGINE_FIELDS(OfferUIArtSwitcher, switchers, artType)
};

// These two add no behaviour: they give the template bases a concrete type that can be registered.
class ColorOfferSwitcher final : public common::ColorEnumSwitcher<OfferUIArtType> {};
class ImageOfferSwitcher final : public common::ImageEnumSwitcher<OfferUIArtType> {};

}  // namespace store
