/*
 * Parses ini text held in memory, reads typed values from it and compares the text that comes out
 * after changes. Names match without regard to case, and a value that does not fit the type asked
 * for gives way to the caller's fallback. The date test at the end writes dates by a pattern and
 * reads them back by the same one.
 */
#include "platform/IniText.h"

#include <gtest/gtest.h>

#include "platform/DateTime.h"

namespace kelo {

TEST(IniText, ReadsEveryKindOfValueWithItsFallback) {
    // Spaces round names and values are dropped, and of two equal keys the first counts, so PW is
    // 63.5 and not 7.
    const TIniText ini(
        "[ Фасад ]\n PW = 63,5\nPH=2.5\nNan=NAN\nInf=INF\nOn=5\nOff=0\nWord=a=b\nEmpty=\n;Gone=1\nPW=7\n");
    EXPECT_EQ(ini.ReadFloat("фасад", "pw", 0), 63.5);
    EXPECT_EQ(ini.ReadFloat("Фасад", "PH", 0), 2.5);
    for (const char* key : {"Nan", "Inf", "Word", "Empty", "Missing"})
        EXPECT_EQ(ini.ReadFloat("Фасад", key, 9), 9) << key;
    EXPECT_TRUE(ini.ReadBool("Фасад", "On", false));
    EXPECT_FALSE(ini.ReadBool("Фасад", "Off", true));
    // 2.5 is no whole number, so the fallback is returned and nothing is rounded.
    EXPECT_EQ(ini.ReadInteger("Фасад", "PH", -1), -1);
    EXPECT_EQ(ini.ReadString("Фасад", "Word", ""), "a=b");
    // The key is there with nothing behind it, which is a value for a string but not for a number.
    EXPECT_EQ(ini.ReadString("Фасад", "Empty", "x"), "");
    EXPECT_EQ(ini.ReadString("Фасад", ";Gone", "x"), "x");
}

TEST(IniText, ARewriteKeepsWhatItDoesNotKnowInItsOrder) {
    // A section name runs to the last bracket of its line, so the third one is \"a]=b\" and not a
    // key.
    TIniText ini("; head\n[B]\nz=1\n; why\na=2\n[Old]\nk=1\n[a]=b]\nk=2\n");
    ini.EraseSection("old");
    ini.WriteInteger("b", "z", 3);
    ini.WriteBool("a]=b", "on", true);
    // The line break becomes a space; kept, it would make \"[lines]\" a section of its own.
    ini.WriteString("New", "text", "two\r[lines]");
    EXPECT_EQ(
        ini.Text(),
        "; head\r\n[B]\r\nz=3\r\n; why\r\na=2\r\n\r\n[a]=b]\r\nk=2\r\non=1\r\n\r\n[New]\r\ntext=two [lines]\r\n\r\n");
    EXPECT_EQ(TIniText(ini.Text()).SectionNames(), (std::vector<std::string>{"B", "a]=b", "New"}));
}

TEST(DateTime, ReadsBackTheDatesThatItWrites) {
    using namespace std::chrono;
    const TDateTime day = local_days(2026y / March / 7);
    // Even MMM is written as a number, the two-digit year 26 comes back as 2026, and quoted text
    // stands as it is.
    const std::pair<const char*, const char*> cases[] = {{"dd.MM.yyyy", "07.03.2026"},
                                                         {"M/d/yyyy", "3/7/2026"},
                                                         {"dd-MMM-yy", "07-03-26"},
                                                         {"yyyy. MM. dd 'y.'", "2026. 03. 07 y."}};
    for (const auto& [pattern, text] : cases) {
        // An hour before midnight must still give the same day.
        EXPECT_EQ(FormatDateTime(pattern, day + 23h), text);
        EXPECT_EQ(ParseDate(text, pattern), day) << pattern;
    }
    EXPECT_EQ(FormatDateTime("h:mm:ss tt", day + 13h + 5min + 9s), "1:05:09 PM");
    // The last three are a day that February lacks, a date without its year and a year too large
    // to hold.
    for (const char* bad : {"", "soon", "31.02.2026", "1.2", "1.2.99999999999"})
        EXPECT_FALSE(ParseDate(bad, "d.M.yyyy")) << bad;
}

}  // namespace kelo
