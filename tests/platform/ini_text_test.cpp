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

TEST(IniTextTest, LinesEndingInAnyRunOfCrAndLfReadAlike) {
    // A file edited on two systems ends its lines in CR CR LF; old editors end them in CR.
    for (const char* end : {"\n", "\r\n", "\r\r\n", "\r", "\r\r\r\n\n"}) {
        const std::string e = end;
        const IniText ini =
            IniText::Parse("[tester]" + e + "Front=2" + e + "Language=NO" + e + "Draw = 3 " + e);
        for (const auto& [key, value] :
             {std::pair{"Front", "2"}, std::pair{"Language", "NO"}, std::pair{"Draw", "3"}}) {
            ASSERT_NE(ini.Find("tester", key), nullptr) << key;
            EXPECT_EQ(*ini.Find("tester", key), value) << key;
        }
        // Written back with plain line ends: no value takes a CR along, save after save.
        EXPECT_EQ(ini.Format(), "[tester]\nFront=2\nLanguage=NO\nDraw=3\n");
    }
}

TEST(IniTextTest, SectionsInPlainUtf8AreFoundAndEveryoneElsesAreKeptByteForByte) {
    const std::string file =
        "[b\xC3\xB8rge]\nFront=1\n"     // another user's, in plain UTF-8 (an editor's)
        "[J\xF8rgen]\nFront=2\n"        // another's, in bytes that are not UTF-8
        "[%U65E5%U672C]\nFront=3\n"     // escaped, as the settings library writes
        "[sn\xC3\xB8hvit]\nFront=4\n";  // the player's own, in plain UTF-8
    IniText ini = IniText::Parse(file);
    ASSERT_NE(ini.Find("b\xC3\xB8rge", "Front"), nullptr);
    EXPECT_EQ(*ini.Find("b\xC3\xB8rge", "Front"), "1");
    ASSERT_NE(ini.Find("\xE6\x97\xA5\xE6\x9C\xAC", "Front"), nullptr);
    ASSERT_NE(ini.Find("sn\xC3\xB8hvit", "Front"), nullptr);
    ini.Set("sn\xC3\xB8hvit", "Front", "7");
    ini.Set("new \xC3\xB8", "Front", "8");  // a new section: escaped, as always
    EXPECT_EQ(ini.Format(),
              "[b\xC3\xB8rge]\nFront=1\n\n[J\xF8rgen]\nFront=2\n\n[%U65E5%U672C]\nFront=3\n\n"
              "[sn\xC3\xB8hvit]\nFront=7\n\n[new%20%F8]\nFront=8\n");
}

TEST(IniTextTest, EveryNameRoundTripsAndNamesStayApart) {
    // Login names are bytes: with separators, escapes of their own, or not UTF-8 at all.
    const std::string names[] = {
        "tester",       "a/b",      "a\\b",     "a_b",          "50%",
        "%41",          "A",        "[x]",      "J\xF8rgen",    "J\xC3\xB6rg",
        "\xED\xA0\x80", "\xC0\x80", "\xFF\xFE", "\xE6\x97\xA5", "\xF0\x9F\x82\xA1",
        "General",      "",         " padded ", "k=v",          "semi;colon"};
    IniText ini;
    for (size_t i = 0; i < std::size(names); ++i) {
        ini.Set(names[i], "Front", std::to_string(i));
    }
    const IniText again = IniText::Parse(ini.Format());
    for (size_t i = 0; i < std::size(names); ++i) {
        const std::string* value = again.Find(names[i], "Front");
        ASSERT_NE(value, nullptr) << names[i];
        EXPECT_EQ(*value, std::to_string(i)) << names[i];
    }
}

TEST(IniTextTest, ANameNotInUtf8FindsTheSectionOlderBuildsWroteForIt) {
    // Older builds escaped each byte that is not UTF-8 as itself: J\xF8rgen as J%F8rgen.
    const IniText ini = IniText::Parse("[J%F8rgen]\nFront=2\n");
    ASSERT_NE(ini.Find("J\xF8rgen", "Front"), nullptr);
    EXPECT_EQ(*ini.Find("J\xF8rgen", "Front"), "2");
}

}  // namespace
}  // namespace vesk
