/*
 * Pins down the arithmetic of modifiers: a product over a base value, or sums that start from one.
 */
#include <gmock/gmock.h>

#include "Game/Battlefield/GameUnits/Modifiers/FloatParameterController.h"

namespace {

using namespace battlefield;
using enum ModificatorType;

TEST(Modifiers, MultiplyAndAreRemovedOneAtATimeByTypeAndValue) {
    int changes = 0;
    FloatParameterController speed(10, [&] { ++changes; });
    speed.AddModificator(0.5f, Default);
    speed.AddModificator(0.5f, Default);
    speed.AddModificator(0.8f, AffectAnimationSpeed);
    EXPECT_FLOAT_EQ(speed.GetValue(), 2);
    EXPECT_FLOAT_EQ(speed.GetModificator(AffectAnimationSpeed), 0.8f);

    // No modifier has both this value and this type, so nothing goes; 0.5004 is close enough to
    // 0.5 and removes one of the two, leaving 10 * 0.5 * 0.8 = 4.
    speed.RemoveModificator(0.8f, Default);
    speed.RemoveModificator(0.5004f, Default);
    EXPECT_THAT(speed.Debug_GetModifiers(), testing::ElementsAre(0.5f, 0.8f));
    EXPECT_FLOAT_EQ(speed.GetValue(), 4);

    speed.Clear();
    EXPECT_EQ(speed.GetValue(), 10);
    EXPECT_EQ(speed.GetModificator(AffectAnimationSpeed), 1);
    EXPECT_EQ(changes, 6);
}

TEST(Modifiers, AreSummedFromOneWithinEachTypeAndAgainOverTheTypes) {
    FloatModifiersContainer sum(ModifierType::Sum);
    sum.AddModificator(0.5f, Default);
    sum.AddModificator(0.25f, Default);

    EXPECT_EQ(sum.GetModificator(Default), 1.75f);
    // The one is added at both levels: 1 + 0.5 + 0.25 = 1.75 for the type, then 1 + 1.75 for the
    // total.
    EXPECT_EQ(sum.GetTotalModificator(), 2.75f);
}

}  // namespace
