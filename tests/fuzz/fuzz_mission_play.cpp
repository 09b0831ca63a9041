// The pack checker's player on any mission file, a broken one too: the game runs to its end, the
// player tells of the one mission at most, in one line, and a mission it won took one to three
// attempts, some game time, and a trace between 0 and all 15 characters of the own address.
#include "checker/auto_player.h"
#include "fuzz_support.h"

namespace {

void CheckMissionPlay(std::string_view input) {
    const OneMissionPack mission(input);
    const PackPlay play = PlayPack(mission.pack, mission.data.Path(), mission.files);
    FUZZ_CHECK(!play.ending.empty());
    FUZZ_CHECK(play.missions.size() <= 1);
    for (const MissionPlay& result : play.missions) {
        FUZZ_CHECK(result.file == "m1.zdl");
        FUZZ_CHECK(IsOneLine(result.Text()));
        FUZZ_CHECK(result.attempts >= 1 && result.attempts <= 3);
        if (result.won) {
            FUZZ_CHECK(result.gameSeconds > 0);
            FUZZ_CHECK(result.traceReached >= 0 && result.traceReached <= 15);
        } else {
            FUZZ_CHECK(!result.why.empty());
        }
    }
}

}  // namespace

ZINDREL_FUZZ_TARGET("mission_play", CheckMissionPlay)
