/*
 * Converts, compares and splits text beyond ASCII. Malformed input must not stop a conversion.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace kelo {

TEST(Text, ConvertsBetweenEncodingsAndSurvivesMalformedInput) {
    EXPECT_EQ(ToUtf16("aЯ€😀"), u"aЯ€😀");
    EXPECT_EQ(ToUtf8(u"aЯ€😀"), "aЯ€😀");
    // A lead byte alone, an overlong pair and a cut-off sequence give one U+FFFD each, and the z
    // between them survives.
    EXPECT_EQ(ToUtf16("\xD0z\xC0\x80\xE2\x82"), u"\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'z'}), "\uFFFDz");
}

TEST(Text, ComparesWithoutCaseBeyondAscii) {
    EXPECT_TRUE(SameText("Фасад Größe Łódź", "фАСАД gRÖßE łÓDŹ"));
    EXPECT_FALSE(SameText("Фасад", "Фасады"));
    // × has no lower case, although it stands among the capitals.
    EXPECT_EQ(LowerCase("×ЁZ"), "×ёz");
}

TEST(Text, SplitsAtEveryKindOfLineBreak) {
    EXPECT_EQ(SplitLines("a\r\n\nb\rc\n"), (std::vector<std::string>{"a", "", "b", "c"}));
    EXPECT_TRUE(SplitLines("").empty());
}

}  // namespace kelo
