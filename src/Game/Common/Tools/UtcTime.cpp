/*
 * Converts calendar moments to and from their JSON text, and takes the present moment from the
 * engine's clock in milliseconds.
 */
#include "Game/Common/Tools/UtcTime.h"

#include <cstdio>

#include "Engine/Assets/Reader.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"

namespace common {

UtcTime UtcNow() {
    return UtcTime(std::chrono::milliseconds(engine::Time::UtcNowMs()));
}

}  // namespace common

namespace engine {

namespace chrono = std::chrono;

void Codec<common::UtcTime>::Read(const Reader& reader, common::UtcTime& time) {
    const std::string text = reader.Text();
    unsigned year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
    const int found = std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u.%3u", &year, &month, &day, &hours,
                                  &minutes, &seconds, &milliseconds);
    const chrono::year_month_day date{chrono::year(static_cast<int>(year)), chrono::month(month),
                                      chrono::day(day)};
    // Six fields are enough: "2026-01-05T12:00:00Z" has no fraction, so milliseconds stays 0. The
    // date check turns away days that do not exist, such as 30 February.
    if (found < 6 || !date.ok()) {
        reader.Fail("expected a date and time");
    }
    time = chrono::sys_days(date) + chrono::hours(hours) + chrono::minutes(minutes) +
           chrono::seconds(seconds) + chrono::milliseconds(milliseconds);
}

Json Codec<common::UtcTime>::Write(common::UtcTime time) {
    // Rounding down, not towards zero, keeps the fraction between 0 and 999 before 1970 too: one
    // millisecond before the epoch gives 999.
    const auto fraction = time - chrono::floor<chrono::seconds>(time);
    return Format("{0:yyyy-MM-dd}T{0:HH:mm:ss}.{1:D3}Z", time, fraction.count());
}

}  // namespace engine
