// The translator's check on any language file: the problems stay within the file and in order,
// one line of output each, and a file it finds no error in never makes the game ask to revert to
// English.

#include "app/lang_keys.h"
#include "checker/language_checker.h"
#include "fuzz_support.h"
#include "harness/test_game.h"

namespace {

void CheckLanguageCheck(std::string_view input) {
    MemoryFileStore files;
    files.Put("/Lang/Fuzz.zdl", input);
    const LanguageReport report = CheckLanguage("/Lang/Fuzz.zdl", "Fuzz.zdl", files);
    const int lines = LinesOf(input);
    int errors = 0;
    std::string shown;  // every problem's line in turn, in one buffer
    for (std::size_t i = 0; i < report.problems.size(); ++i) {
        const Problem& problem = report.problems[i];
        FUZZ_CHECK(problem.line >= 0 && problem.line <= lines);
        if (i > 0) FUZZ_CHECK(report.problems[i - 1].line <= problem.line);
        shown.clear();
        problem.AppendTo(shown);
        FUZZ_CHECK(IsOneLine(shown));
        errors += problem.error ? 1 : 0;
    }
    FUZZ_CHECK(report.Errors() == errors);
    FUZZ_CHECK(report.keys >= 0 && report.keys <= static_cast<int>(kLanguageKeys.size()));

    // The game only matters for a file without an error: it must take every text from it.
    if (report.Errors() > 0) return;
    TestGame test(true, TestGame::Where::kInMemory);
    test.folder.Write("Lang/Fuzz.zdl", input);
    test.game->settings.Language = "Fuzz";
    test.platform.yesNoAnswers = {true};
    for (const char* key : kLanguageKeys) test.Lang(key);
    FUZZ_CHECK(test.platform.questions.empty());
}

}  // namespace

ZINDREL_FUZZ_TARGET("language_check", CheckLanguageCheck)
