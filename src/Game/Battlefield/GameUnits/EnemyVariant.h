/*
 * Names the enemy kinds by which pools and configs are looked up, and lists them for the engine's
 * enum support.
 */
#pragma once

#include "Engine/Core/Enum.h"

namespace battlefield {

/// The kind of an enemy.
enum class EnemyVariant {
    Undefined = 0,
    RatAssassin = 1,
    NagarWizard = 2,
    Orc = 3,
    ChestMonster = 4,
    Spider = 5,
    Skeleton = 6,
    Bat = 7,
    Salamander = 8,
    TutorialSkeleton = 9,
    SlimeSmall = 10,
    SlimeBig = 11,
    SlimeNormal = 12,
    // The numbering jumps from 12 to 15 here, and later from 26 to 1001, so a value cannot index a
    // dense table. An elite has no fixed distance from its plain kind either: 1 goes with 16, but
    // 6 with 15.
    SkeletonElite = 15,
    RatAssassinElite = 16,
    NagarWizardElite = 17,
    OrcElite = 18,
    ChestMonsterElite = 19,
    SpiderElite = 20,
    BatElite = 21,
    SalamanderElite = 22,
    SlimeNormalElite = 23,
    SlimeSmallElite = 24,
    SlimeBigElite = 25,
    TutorialSkeletonElite = 26,
    CreativeSmall = 1001,
    CreativeBig = 1002,
    CreativeElite = 1003
};
// Names each enumerator again, so a kind added above has to be added here too.
ENGINE_ENUM(EnemyVariant, Undefined, RatAssassin, NagarWizard, Orc, ChestMonster, Spider, Skeleton, Bat,
            Salamander, TutorialSkeleton, SlimeSmall, SlimeBig, SlimeNormal, SkeletonElite, RatAssassinElite,
            NagarWizardElite, OrcElite, ChestMonsterElite, SpiderElite, BatElite, SalamanderElite,
            SlimeNormalElite, SlimeSmallElite, SlimeBigElite, TutorialSkeletonElite, CreativeSmall,
            CreativeBig, CreativeElite)

}  // namespace battlefield
