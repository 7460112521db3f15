// The store's waits, which all count from a product's last purchase.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace store {

/// A daily limit lifts this long after the last purchase, not at midnight.
inline constexpr std::chrono::hours LimitPeriod{24};

/// None for a product that was never bought.
std::optional<std::chrono::milliseconds> TimeSincePurchase(const std::string& productId);

/// "01:05:09"; whole days are not shown.
std::string TimerText(std::chrono::milliseconds left);

}  // namespace store
