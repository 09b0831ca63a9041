// Checking a language file against the keys the game asks for.
#include "language_checker.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "app/lang_keys.h"
#include "app/text_helpers.h"
#include "checker/file_text.h"

namespace {

// Counts the problems that are errors when error is true, and the warnings otherwise.
int Count(const std::vector<Problem>& problems, bool error) {
    return static_cast<int>(std::count_if(problems.begin(), problems.end(),
                                          [error](const Problem& p) { return p.error == error; }));
}

// The index in kLanguageKeys of the key the game asks for under this name, in any letter case.
std::optional<std::size_t> GameKey(std::string_view key) {
    // Evaluated at compile time: the length of the longest key name.
    static constexpr std::size_t kLongest = [] {
        std::size_t longest = 0;
        for (const char* name : kLanguageKeys) longest = std::max(longest, std::string_view(name).size());
        return longest;
    }();
    // The names by their hash in a table with more than three times as many slots, each slot
    // the name's index + 1 (0 while empty): a line's key is found in a probe or two, without an
    // allocation, and the checker asks for every line of a file.
    static constexpr std::size_t kSlots = 512;
    static_assert(kSlots > 3 * kLanguageKeys.size());
    // Built once, on the first call, with linear probing: a name whose slot is taken goes to the
    // next free one, so a hash to slot 37 with 37 in use lands in 38.
    static const std::array<std::uint16_t, kSlots> slots = [] {
        std::array<std::uint16_t, kSlots> table{};
        for (std::size_t i = 0; i < kLanguageKeys.size(); ++i) {
            // The lookup below uses the same hash, so a key is found starting from the slot where
            // its name was placed.
            std::size_t at = HashIgnoringCase(kLanguageKeys[i]) % kSlots;
            while (table[at] != 0) at = (at + 1) % kSlots;
            table[at] = static_cast<std::uint16_t>(i + 1);
        }
        return table;
    }();
    // A key longer than every name cannot match, so a long line without "=>" costs no hashing.
    if (key.size() > kLongest) return std::nullopt;  // most of a line without "=>"
    // The probe stops at an empty slot. The table is less than a third full, so an empty slot
    // always exists and the loop ends.
    for (std::size_t at = HashIgnoringCase(key) % kSlots; slots[at] != 0; at = (at + 1) % kSlots)
        if (EqualsIgnoringCase(kLanguageKeys[slots[at] - 1], key)) return slots[at] - 1;
    return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // find_last_not_of cannot fail once find_first_not_of has succeeded: "  a b \t" gives "a b".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

int LanguageReport::Errors() const {
    return Count(problems, true);
}

int LanguageReport::Warnings() const {
    return Count(problems, false);
}

std::string LanguageReport::Summary() const {
    auto count = [](int n, const char* what) {
        return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
    };
    // Example: "French.zdl: 310 of N texts, 1 error, 2 warnings", where N is the number of keys
    // the game asks for.
    return file + ": " + std::to_string(keys) + " of " + std::to_string(kLanguageKeys.size()) +
           " texts, " + count(Errors(), "error") + ", " + count(Warnings(), "warning");
}

LanguageReport CheckLanguage(const std::filesystem::path& path, const std::string& shownAs,
                             const FileStore& files) {
    LanguageReport report;
    report.file = shownAs;
    auto problem = [&report](int line, bool error, std::string text) {
        report.problems.push_back({report.file, line, error, std::move(text)});
    };
    // For the English file a missing key is an error, since the game then shows the key itself.
    const bool english = EqualsIgnoringCase(path.filename().string(), "English.zdl");

    const std::optional<std::string> bytes = ReadAsTheGameDoes(path, files);
    if (!bytes) {
        problem(0, true, kUnreadableFile);
        return report;
    }
    // Mixed line ends only warn; the checks go on.
    if (const auto lineEnds = LineEndProblem(*bytes)) problem(0, false, *lineEnds);
    const std::vector<TextLine> lines = CutLines(*bytes);
    if (lines.empty()) {
        problem(0, true, "the file is empty: the game finds no text in it and asks to revert to English");
        return report;
    }

    // The game reads no further than the first empty line.
    std::optional<int> stop;
    // A key is also recorded from a line without "=>", so a later repeat is still flagged and the
    // key is not reported missing.
    std::array<int, kLanguageKeys.size()> firstLine{};  // of each of the game's keys, 0 while absent
    std::vector<Problem> lineProblems;
    lineProblems.reserve(lines.size() + 1);  // room for a problem on every line and the empty line's
    auto lineProblem = [&](int line, bool error, std::string text) {
        lineProblems.push_back({report.file, line, error, std::move(text)});
    };
    for (const TextLine& line : lines) {
        // Unshowable bytes are checked on every line, including lines after the empty one.
        if (const auto unshown = UnshownByteProblem(line.text)) lineProblem(line.number, false, *unshown);
        if (line.text.empty()) {
            // Only the first empty line is the stop.
            if (!stop) stop = line.number;
            continue;
        }
        // Lines after the stop get no key checks; linesAfterStop notices them later.
        if (stop) continue;

        const std::size_t arrow = line.text.find("=>");
        // With no "=>", the whole line is the key.
        const std::string_view key = line.text.substr(0, arrow);
        const std::optional<std::size_t> gameKey = GameKey(key);
        // The repeat check comes before the "=>" check, so a repeated key warns and points to its
        // first line even when it has no arrow.
        if (gameKey && firstLine[*gameKey] > 0) {
            lineProblem(line.number, false,
                        Concat({key, " again: the game takes the text at line ",
                                std::to_string(firstLine[*gameKey])}));
            continue;
        }
        if (arrow == std::string_view::npos) {
            if (gameKey) {
                firstLine[*gameKey] = line.number;
                lineProblem(line.number, true,
                            Concat({key, " has no \"=>\": when the game needs this text it asks "
                                         "to revert to English"}));
            } else {
                lineProblem(line.number, false, "a line without \"=>\": the game takes nothing from it");
            }
            continue;
        }
        if (!gameKey) {
            // A blank around the key is suggested only when the trimmed key matches a game key.
            const std::string_view trimmed = Trimmed(key);
            lineProblem(line.number, false,
                        Concat({"\"", key, "\" is no key the game asks for",
                                trimmed.size() != key.size() && GameKey(trimmed) ? " (a blank in the key?)" : ""}));
            continue;
        }
        firstLine[*gameKey] = line.number;
        // keys counts only lines with a known key and an "=>".
        ++report.keys;
        const std::size_t second = line.text.find("=>", arrow + 2);
        if (second != std::string_view::npos)
            lineProblem(line.number, false,
                        Concat({"a second \"=>\" ends the text: the game shows only \"",
                                line.text.substr(arrow + 2, second - arrow - 2), "\""}));
    }

    const bool linesAfterStop =
        stop && std::any_of(lines.begin(), lines.end(), [&stop](const TextLine& line) {
            return line.number > *stop && !line.text.empty();
        });
    std::vector<const char*> missing;
    for (std::size_t i = 0; i < kLanguageKeys.size(); ++i)
        if (firstLine[i] == 0) missing.push_back(kLanguageKeys[i]);
    report.problems.reserve(report.problems.size() + missing.size() + lineProblems.size() + 1);
    // Every missing key's problem is its name and the same words, composed once.
    const std::string missingWords =
        stop ? Concat({" is missing: with the empty line at ", std::to_string(*stop),
                       " the game asks to revert to English when it needs this text"})
        : english ? " is missing: the game shows the key itself in its place"
                  : " is missing: the game shows the English text";
    // A missing key is an error after an empty line or in the English file; otherwise it only
    // warns, since the English text stands in.
    for (const char* key : missing) problem(0, stop || english, Concat({key, missingWords}));
    // The line problems came in line order; the empty line's goes after the others of its line.
    if (stop) {
        // The empty line is an error when it hides lines or when keys are missing, and a warning
        // otherwise.
        const bool error = linesAfterStop || !missing.empty();
        // lineProblems is in line order, so upper_bound puts the empty line's problem after the
        // others on that line, such as its unshown-byte warning.
        const auto at = std::upper_bound(lineProblems.begin(), lineProblems.end(), *stop,
                                         [](int line, const Problem& p) { return line < p.line; });
        lineProblems.insert(at, Problem{report.file, *stop, error,
                                        Concat({"an empty line: the game reads no further",
                                                linesAfterStop ? ", so the lines below it are never read" : ""})});
    }

    // The report ends in this order: whole-file problems, then missing keys, then line problems.
    report.problems.insert(report.problems.end(), std::make_move_iterator(lineProblems.begin()),
                           std::make_move_iterator(lineProblems.end()));
    return report;
}
