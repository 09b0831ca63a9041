// Address shape, upper case and splitting behave as the commands rely on.
#include "app/text_helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(IsAddressTest, CountsPiecesNotTheirContents) {
    const std::pair<const char*, bool> cases[] = {
        {"192.168.010.001", true}, {"a.b.c.d", true},    {"1.2.3.", true}, {"...", true},
        {"1.2.3", false},          {"1.2.3.4.5", false}, {"", false},      {"localhost", false}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(IsAddress(text), expected) << text;
}

TEST(UpperCaseTest, CoversAsciiAndTheCodePagesAccentedLetters) {
    EXPECT_EQ(UpperCase("cd.. dir\\x"), "CD.. DIR\\X");
    EXPECT_EQ(UpperCase("\xE4\xF6\xFC\xF7\xFF"),
              "\xC4\xD6\xDC\xF7\x9F");  // the division sign stays
    EXPECT_EQ(UpperCase("\x9A\x9C\x9E\x8A\xDF"), "\x8A\x8C\x8E\x8A\xDF");  // sharp s has no capital
    EXPECT_TRUE(EqualsIgnoringCase("STR12", "str12"));
    EXPECT_FALSE(EqualsIgnoringCase("str1", "str12"));
}

TEST(FindByteOfTest, FindsTheFirstByteOfTheKindAnywhereInTheText) {
    using namespace std::string_view_literals;
    const std::pair<std::string_view, std::size_t> cases[] = {
        {""sv, std::string_view::npos},
        {"plain text"sv, std::string_view::npos},
        {"tab\there"sv, 3},
        {"\x7F"sv, 0},
        {"a\0b\x01"sv, 1},  // a NUL inside the text is one
        {"\xE4\x81\r"sv, 2},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(FindByteOf(text, kControlBytes), expected) << text;
}

TEST(SplitStringTest, KeepsEmptyPieces) {
    EXPECT_EQ(SplitString("root[.]#  cd", " "), (std::vector<std::string>{"root[.]#", "", "cd"}));
    EXPECT_EQ(SplitString("", " "), (std::vector<std::string>{""}));
    EXPECT_EQ(SplitString("a=>b=>c", "=>"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(PrintNumberTest, UsesTheSignPositionAndATrailingBlank) {
    EXPECT_EQ(PrintNumber(1), " 1 ");
    EXPECT_EQ(PrintNumber(0), " 0 ");
    EXPECT_EQ(PrintNumber(-12), "-12 ");
}

}  // namespace
