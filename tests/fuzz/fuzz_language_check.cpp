// The translator's check on any language file: the problems stay within the file and in order,
// one line of output each, and the counts agree with them. Whether the game agrees with a file
// found without an error is language_check_game's business.

#include "app/lang_keys.h"
#include "checker/language_checker.h"
#include "fuzz_support.h"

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
}

}  // namespace

ZINDREL_FUZZ_TARGET("language_check", CheckLanguageCheck)
