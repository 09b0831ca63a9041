// The translator's check reads a language file as the game's language table does and names each
// fault by line: keys missing, unknown or twice, lines the game cannot use, bytes it cannot show.
#include "checker/language_checker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/lang_keys.h"
#include "harness/test_game.h"

namespace {

// Collects each problem's full text in the report's order, so a test can compare whole lines and
// gtest prints every one of them when a comparison fails.
std::vector<std::string> Lines(const LanguageReport& report) {
    std::vector<std::string> lines;
    for (const Problem& problem : report.problems) lines.push_back(problem.Text());
    return lines;
}

// Each shipped language must give no problem at all and must find every key the game asks for,
// which report.keys counts against kLanguageKeys.
TEST(LanguageCheck, TheShippedLanguagesAreClean) {
    for (const char* language : {"English", "Deutsch", "Nederlands"}) {
        SCOPED_TRACE(language);
        // The same relative path opens the file under the source data folder and names it in each
        // problem, as in "Lang/Deutsch.zdl: warning: ...".
        const std::string file = std::string("Lang/") + language + ".zdl";
        const LanguageReport report = CheckLanguage(SourceDataFolder() / file, file);
        // Comparing with an empty vector, not a count, makes a failure print the lines that were
        // found.
        EXPECT_EQ(Lines(report), std::vector<std::string>{});
        EXPECT_EQ(report.keys, static_cast<int>(kLanguageKeys.size()));
    }
}

// Each case plants one fault into a copy of the German file, whose first lines are str1, str2
// and str3 in this order.
TEST(LanguageCheck, FindsEachPlantedFaultByLine) {
    // The faults go into a copy in a temporary folder, so the shipped German file is never
    // changed.
    TempAppFolder folder;
    folder.CopyFromData("Lang/Deutsch.zdl");
    const std::string good = folder.Read("Lang/Deutsch.zdl");
    // These assertions guard the slicing below: if the file no longer began with str1 and str2,
    // the offsets would cut other lines and every case would plant its fault somewhere else.
    ASSERT_TRUE(good.starts_with("str1=>"));
    const std::size_t secondLine = good.find("\r\n") + 2;
    const std::size_t thirdLine = good.find("\r\n", secondLine) + 2;
    const std::string second = good.substr(secondLine, thirdLine - secondLine);
    ASSERT_TRUE(second.starts_with("str2=>"));
    auto withSecondLine = [&](const std::string& line) {
        return good.substr(0, secondLine) + line + good.substr(thirdLine);
    };
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"MissingBehindAnEmptyLine", withSecondLine("\r\n"),
         "Lang/Deutsch.zdl: error: str2 is missing: with the empty line at 2 the game asks to "
         "revert to English when it needs this text"},
        {"EmptyLineStopsTheReading", withSecondLine("\r\n" + second),
         "Lang/Deutsch.zdl:2: error: an empty line: the game reads no further, so the lines "
         "below it are never read"},
        {"MissingFallsBackToEnglish", good.substr(0, secondLine) + good.substr(thirdLine),
         "Lang/Deutsch.zdl: warning: str2 is missing: the game shows the English text"},
        {"Unknown", withSecondLine(second + "str999=>Hallo\r\n"),
         "Lang/Deutsch.zdl:3: warning: \"str999\" is no key the game asks for"},
        {"BlankInTheKey", withSecondLine("str2 =>Hallo\r\n"),
         "Lang/Deutsch.zdl:2: warning: \"str2 \" is no key the game asks for (a blank in the "
         "key?)"},
        {"Twice", withSecondLine(second + "STR2=>Nochmal\r\n"),
         "Lang/Deutsch.zdl:3: warning: STR2 again: the game takes the text at line 2"},
        {"NoArrowOnAKey", withSecondLine("str2\r\n"),
         "Lang/Deutsch.zdl:2: error: str2 has no \"=>\": when the game needs this text it asks "
         "to revert to English"},
        {"NoArrow", withSecondLine(second + "Hallo Welt\r\n"),
         "Lang/Deutsch.zdl:3: warning: a line without \"=>\": the game takes nothing from it"},
        {"SecondArrow", withSecondLine("str2=>Eins=>Zwei\r\n"),
         "Lang/Deutsch.zdl:2: warning: a second \"=>\" ends the text: the game shows only "
         "\"Eins\""},
        {"ByteNotShown", withSecondLine("str2=>Gr\x81\xDF" "e\r\n"),
         "Lang/Deutsch.zdl:2: warning: byte 0x81 is no character the game can show"},
        {"LfOnly", withSecondLine("str2=>Hallo\n"),
         "Lang/Deutsch.zdl: warning: mixed line ends: only CR LF ends a line for the game"},
        {"Empty", "", "Lang/Deutsch.zdl: error: the file is empty: the game finds no text in it "
                      "and asks to revert to English"},
    };
    // Every case overwrites the same file in turn; a case passes when its expected line is among
    // the problems, whatever else the same fault also causes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("Lang/Deutsch.zdl", c.text);
        const std::vector<std::string> lines =
            Lines(CheckLanguage(folder.Path() / "Lang/Deutsch.zdl", "Lang/Deutsch.zdl"));
        // On a failure the message lists every problem that was found in place of the expected
        // one.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.expected), lines.end())
            << testing::PrintToString(lines);
    }
}

// The whole file's problems come first, then the lines' in line order: the empty line's own
// problem among them, before a byte the game cannot show on a line below it.
TEST(LanguageCheck, ProblemsComeForTheWholeFileFirstThenByLine) {
    TempAppFolder folder;
    // The literal is split after \x81\xDF because a hex escape takes every hex digit that follows,
    // and the "e" would otherwise become part of \xDF's escape.
    folder.Write("Lang/Kurz.zdl", "str1=>Eins\r\nstr1=>Noch\r\n\r\nstr3=>Gr\x81\xDF" "e\r\n");
    // The name passed, "Kurz.zdl", and not the file's path is what each problem starts with.
    const LanguageReport report = CheckLanguage(folder.Path() / "Lang/Kurz.zdl", "Kurz.zdl");
    std::vector<int> lines;
    // Sorting the line numbers checks the order across all problems, the whole file's ones
    // included.
    for (const Problem& problem : report.problems) lines.push_back(problem.line);
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end())) << testing::PrintToString(Lines(report));
    const std::vector<std::string> all = Lines(report);
    // Only the last three lines are fixed; how many whole-file problems, such as the keys this
    // short file lacks, come before them is left open.
    const std::vector<std::string> byLine(all.end() - 3, all.end());
    EXPECT_EQ(byLine, (std::vector<std::string>{
                          "Kurz.zdl:2: warning: str1 again: the game takes the text at line 1",
                          "Kurz.zdl:3: error: an empty line: the game reads no further, so the "
                          "lines below it are never read",
                          "Kurz.zdl:4: warning: byte 0x81 is no character the game can show"}));
}

// English is every other language's fallback: a key it lacks shows as the key itself.
TEST(LanguageCheck, AKeyEnglishLacksIsAnError) {
    // The first line of the English file, str1, is cut away so that English lacks exactly one key.
    TempAppFolder folder;
    folder.CopyFromData("Lang/English.zdl");
    std::string text = folder.Read("Lang/English.zdl");
    // Erases up to and including the first CR LF, so the file now starts with its second line.
    text.erase(0, text.find("\r\n") + 2);
    folder.Write("Lang/English.zdl", text);
    const LanguageReport report = CheckLanguage(folder.Path() / "Lang/English.zdl", "English.zdl");
    // For English the missing key is the only problem and an error, where the German case
    // MissingFallsBackToEnglish gives a warning for the same fault.
    EXPECT_EQ(Lines(report), std::vector<std::string>{
                                 "English.zdl: error: str1 is missing: the game shows the key "
                                 "itself in its place"});
    // The full English file finds all 145 keys, as the first test shows; with str1 cut away the
    // summary counts 144 of them.
    EXPECT_EQ(report.Summary(), "English.zdl: 144 of 145 texts, 1 error, 0 warnings");
}

}  // namespace
