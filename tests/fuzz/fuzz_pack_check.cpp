// The pack checker on any mission file: the problems stay within the file and in order, each one
// line of output, and a mission the checker finds nothing wrong with is one its player wins.
#include "checker/auto_player.h"
#include "checker/pack_checker.h"
#include "fuzz_support.h"

namespace {

void CheckPackCheck(std::string_view input) {
    const OneMissionPack mission(input);
    const PackReport report = CheckPack(mission.pack, mission.data.Path(), mission.files);
    FUZZ_CHECK(report.missions == 1);
    const int lines = LinesOf(input);
    int errors = 0;
    std::string shown;  // every problem's line in turn, in one buffer
    for (std::size_t i = 0; i < report.problems.size(); ++i) {
        const Problem& problem = report.problems[i];
        FUZZ_CHECK(problem.file == "m1.zdl");
        FUZZ_CHECK(problem.line >= 0 && problem.line <= lines);
        FUZZ_CHECK(!problem.text.empty());
        shown.clear();
        problem.AppendTo(shown);
        FUZZ_CHECK(IsOneLine(shown));
        if (i > 0) FUZZ_CHECK(report.problems[i - 1].line <= problem.line);
        errors += problem.error ? 1 : 0;
    }
    FUZZ_CHECK(report.Errors() == errors);

    // The player on every mission, the broken ones too, is the mission_play target's.
    if (!report.problems.empty()) return;
    const PackPlay play = PlayPack(mission.pack, mission.data.Path(), mission.files);
    FUZZ_CHECK(play.missions.size() == 1);
    FUZZ_CHECK(play.missions[0].won);
}

}  // namespace

ZINDREL_FUZZ_TARGET("pack_check", CheckPackCheck)
