/*
 * Pins the exact text that Format and ToText give. Format fills numbered placeholders, which may
 * carry a pattern after a colon, and throws FormatError when it can't; ToText applies a bare
 * pattern to one value. The cases go from plain substitution through real and whole numbers to
 * durations and dates.
 */
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Format.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

enum class Metal { Tin, Gold };
ENGINE_ENUM(Metal, Tin, Gold)

TEST(Format, FillsPlaceholdersInAnyOrder) {
    EXPECT_EQ(Format("{1}/{0} {{{1}}} {2}{3}", 10, std::string("a"), "b", 'c', "unused"), "a/10 {a} bc");
    EXPECT_EQ(Format("{0} {1} [{2}] {3:D2}", Metal::Gold, true, std::optional<int>(), std::optional(4)),
              "Gold True [] 04");
    EXPECT_EQ(Format("plain"), "plain");
}

TEST(Format, RejectsBrokenPatterns) {
    for (const char* pattern : {"{1}", "{-1}", "{", "}", "{0", "{}", "{x}", "{0:Q}", "{0:D2}"}) {
        EXPECT_THROW(Format(pattern, 1.5f), FormatError) << pattern;
    }
}

TEST(Format, WritesRealNumbers) {
    // Halves round away from zero, so -2.5 gives -3, and they are judged by the decimal text:
    // 2.675f is stored slightly below 2.675 and still gives 2.68. A value that rounds to zero
    // loses its minus sign.
    const struct {
        float value;
        const char* pattern;
        const char* text;
    } cases[] = {{0.1f, "", "0.1"},         {100000, "", "100000"},       {-0.f, "", "0"},
                 {2, "0.##", "2"},          {2.675f, "0.##", "2.68"},     {0.5f, "0.## sec", "0.5 sec"},
                 {9.999f, "0.00", "10.00"}, {-0.004f, "0.##", "0"},       {-2.5f, "0", "-3"},
                 {2, "F1", "2.0"},          {1234567, "N0", "1,234,567"}, {0.125f, "P0", "13%"},
                 {0.05f, "+0.#%", "+5%"},   {12.5f, "0.#\\%", "12.5%"}};
    for (const auto& [value, pattern, text] : cases) {
        EXPECT_EQ(ToText(value, pattern), text) << pattern;
    }
    EXPECT_EQ(ToText(std::numeric_limits<double>::quiet_NaN(), "F1"), "NaN");
    EXPECT_EQ(ToText(std::numeric_limits<double>::max()).size(), 309u);
}

TEST(Format, WritesWholeNumbers) {
    EXPECT_EQ(Format("{0:D2} {0:0.0} {1:#,0} {2:X2} {3:00}", -7, 1000u, 11, 0), "-07 -7.0 1,000 0B 00");
    EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min(), "N0"), "-9,223,372,036,854,775,808");
}

TEST(Format, WritesDurationsAndDates) {
    // The sum is one day, 1:05:09.9: hh shows the hours left after whole days, and the fraction is
    // cut, not rounded up to 10.
    EXPECT_EQ(Format("Ends in {0:hh\\:mm\\:ss}", 25h + 5min + 9900ms), "Ends in 01:05:09");
    EXPECT_EQ(Format("{0:d\\d\\ h\\h} {0} {1}", 50h, -65s), "2d 2h 2.02:00:00 -00:01:05");
    const auto time = std::chrono::sys_days(2024y / 2 / 29) + 13h + 4s;
    EXPECT_EQ(Format("{0:HH:mm:ss} {0}", time), "13:00:04 2024-02-29 13:00:04");
}

}  // namespace
