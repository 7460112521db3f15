#pragma once

#include "Engine/Core/Enum.h"

namespace boot {

/// A window whose opening and closing is reported.
enum class WindowType { Undefined = 0, Rewards = 1, SpellBookDetails = 2, OfferPopup = 3 };
ENGINE_ENUM(WindowType, Undefined, Rewards, SpellBookDetails, OfferPopup)

enum class WindowEventType { OnOpen = 0, OnClose = 1 };
ENGINE_ENUM(WindowEventType, OnOpen, OnClose)

/// A popup of the match that counts as a page.
enum class DeathMatchPopUpType { Undefined = 0, BonusRoll = 1, SecondChance = 3 };
ENGINE_ENUM(DeathMatchPopUpType, Undefined, BonusRoll, SecondChance)

}  // namespace boot
