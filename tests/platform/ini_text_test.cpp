// The settings file's text: names escaped as the desktop's settings library writes them.
#include "platform/ini_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace vesk {
namespace {

TEST(IniTextTest, NamesAreEscapedAsTheSettingsLibraryWritesThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"tester", "tester"},
        {"j.doe-2_x", "j.doe-2_x"},
        {"$Default$", "%24Default%24"},
        {"J\xC3\xB6rg S", "J%F6rg%20S"},       // Latin-1 range: two digits
        {"\xE2\x82\xAC", "%U20AC"},            // beyond it: %U and four
        {"\xF0\x9F\x82\xA1", "%UD83C%UDCA1"},  // beyond 16 bits: a surrogate pair
        {"a/b", "a\\b"},
    };
    for (const auto& [name, written] : cases) {
        EXPECT_EQ(IniText::EscapeName(name), written) << name;
        EXPECT_EQ(IniText::UnescapeName(written), name) << written;
    }
    EXPECT_EQ(IniText::UnescapeName("100%zz"), "100%zz");  // not an escape: kept as it is
}

TEST(IniTextTest, ReadsWhatItCanAndWritesItBackWhole) {
    const IniText ini = IniText::Parse(
        "top=1\n"
        "[%24Default%24]\r\n"
        "Front = 3 \n"
        "garbage line\n"
        "; a comment\n"
        "[General]\n"
        "second=2\n"
        "[%General]\n"
        "Deck=4\n"
        "[cut");
    ASSERT_NE(ini.Find("$Default$", "Front"), nullptr);
    EXPECT_EQ(*ini.Find("$Default$", "Front"), "3");
    EXPECT_EQ(*ini.Find("", "top"), "1");
    EXPECT_EQ(*ini.Find("", "second"), "2");
    EXPECT_EQ(*ini.Find("General", "Deck"), "4");
    EXPECT_EQ(ini.Find("$Default$", "garbage line"), nullptr);
    EXPECT_EQ(ini.Format(),
              "[General]\ntop=1\nsecond=2\n\n[%24Default%24]\nFront=3\n\n[%General]\nDeck=4\n");
}

TEST(IniTextTest, AByteOrderMarkLineEndsAndAnUnendedLastLineReadAlike) {
    const char* files[] = {
        "[tester]\nFront=2\nDeck=3\n",
        "\xEF\xBB\xBF[tester]\nFront=2\nDeck=3\n",  // the mark some editors write
        "\xEF\xBB\xBF[tester]\r\nFront=2\r\nDeck=3\r\n",
        "[tester]\r\nFront=2\r\nDeck=3",  // no line end after the last line
        "\xEF\xBB\xBF[tester]\r\nFront=2\r\nDeck=3",
    };
    for (const char* file : files) {
        const IniText ini = IniText::Parse(file);
        ASSERT_NE(ini.Find("tester", "Front"), nullptr) << file;
        EXPECT_EQ(*ini.Find("tester", "Front"), "2") << file;
        ASSERT_NE(ini.Find("tester", "Deck"), nullptr) << file;
        EXPECT_EQ(*ini.Find("tester", "Deck"), "3") << file;
        // Nothing else was read, and the file is written back without the mark.
        EXPECT_EQ(ini.Format(), "[tester]\nFront=2\nDeck=3\n") << file;
    }
    // A mark before a key outside any section.
    const IniText top = IniText::Parse("\xEF\xBB\xBFtop=1\n");
    ASSERT_NE(top.Find("", "top"), nullptr);
    EXPECT_EQ(*top.Find("", "top"), "1");
}

}  // namespace
}  // namespace vesk
