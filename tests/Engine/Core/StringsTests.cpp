/*
 * Pins down how the text helpers treat edge cases: empty pieces, blanks, replacements that contain
 * the searched text, numbers with leftovers and malformed UTF-8.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Strings.h"

namespace {

using namespace engine;

TEST(Strings, SplitsTrimsAndReplaces) {
    EXPECT_EQ(Join(Split(",a,,b", ','), "|"), "|a||b");
    EXPECT_EQ(Trim(" \ta b\r\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
    EXPECT_EQ(Replace("aXaa", "a", "aa"), "aaXaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(ToUpper("az{é"), "AZ{é");
}

TEST(Strings, ParsesOnlyWholeTextsAsNumbers) {
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150.f);
    // The last text is one above the largest 32-bit int.
    for (const char* text : {"", "+", "+-1", "1.0", "1 2", "12x", "2147483648"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) {
        EXPECT_FALSE(ParseFloat(text)) << text;
    }
}

TEST(Strings, DecodesUtf8AndMarksBadBytes) {
    EXPECT_EQ(DecodeUtf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(EncodeUtf8(U"aé€😀"), "aé€😀");
    // Bad bytes are marked one by one: the lone C3 spares the z after it, and the cut-off E2 82
    // gives two marks.
    EXPECT_EQ(DecodeUtf8("\xC3z\xC0\x80\xFF\xE2\x82"), U"\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

}  // namespace
