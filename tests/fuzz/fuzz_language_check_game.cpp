// The translator's check against the game: a language file the check finds no error in never
// makes the game ask to revert to English, whichever of its texts the game needs. Every such
// file starts a game, so this target runs at the rate of the ones that play.

#include "app/lang_keys.h"
#include "checker/language_checker.h"
#include "fuzz_support.h"
#include "harness/test_game.h"

namespace {

void CheckLanguageCheckGame(std::string_view input) {
    MemoryFileStore files;
    files.Put("/Lang/Fuzz.zdl", input);
    if (CheckLanguage("/Lang/Fuzz.zdl", "Fuzz.zdl", files).Errors() > 0) return;

    TestGame test(true, TestGame::Where::kInMemory);
    test.folder.Write("Lang/Fuzz.zdl", input);
    test.game->settings.Language = "Fuzz";
    test.platform.yesNoAnswers = {true};
    for (const char* key : kLanguageKeys) test.Lang(key);
    FUZZ_CHECK(test.platform.questions.empty());
}

}  // namespace

ZINDREL_FUZZ_TARGET("language_check_game", CheckLanguageCheckGame)
