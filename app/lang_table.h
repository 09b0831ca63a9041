// The language table: every text the player sees is looked up by key in the chosen language file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/file_routines.h"
#include "app/file_store.h"

class Game;

class LangTable {
public:
    explicit LangTable(Game& game) : game_(game) {}

    // The text of a key such as "str12". The file is scanned from its first line on every call;
    // a key missing from the chosen language comes from English; a key in neither file yields
    // the key itself, so a missing text shows up plainly instead of as some other line's text. A
    // language file that cannot be read leads to the question whether to revert to English.
    std::string LangString(const std::string& key);

private:
    // A language file as read: its lines in order, where a scan would break off, and the keys'
    // first lines. It is read again only when the file's size or modification time changed, so
    // an edit made during play shows at the next lookup all the same.
    struct Parsed {
        explicit Parsed(std::string bytes) : reader(std::move(bytes)) {}
        LineReader reader;  // holds the file's bytes, which the lines point into
        std::vector<std::string_view> lines;
        // The first line a scan cannot get past (an empty line, or the end of a file whose last
        // read failed); none when every line reads.
        std::size_t breakAt = kNoBreak;
        static constexpr std::size_t kNoBreak = static_cast<std::size_t>(-1);

        // The index of the first line of the key (in upper case), if the file holds it.
        std::optional<std::size_t> FirstLineOf(std::string_view upperKey) const;

        // Every line's key by its hash without regard to case, sorted by hash and then by line:
        // one block for the whole file instead of a node and a string for every key.
        struct KeyLine {
            std::uint64_t hash;
            std::size_t line;
        };
        std::vector<KeyLine> keys;
    };
    struct ReadFile {
        FileVersion version;
        std::shared_ptr<const Parsed> parsed;
    };
    struct Scan {
        bool matched = false;
        const std::string_view* lastLine = nullptr;  // in the table, which outlives the lookup
    };

    // A language's table as last found, kept for as long as the store reports no change at
    // all: then finding the file again and asking for its version would give the same answer.
    struct Known {
        std::string language;
        std::uint64_t changes = 0;
        std::shared_ptr<const Parsed> parsed;
    };

    std::optional<std::string> TryLookup(const std::string& key);
    // The key in upper case.
    Scan ScanFile(const std::string& language, const std::string& upperKey);
    // The table of a language's file as it is now.
    const Parsed& TableOf(const std::string& language);
    const std::shared_ptr<const Parsed>& Current(const std::filesystem::path& file);
    // `english`: the file is the English one, which every game reads and may share.
    static std::shared_ptr<const Parsed> Parse(std::string bytes, bool english);
    std::filesystem::path LanguageFile(const std::string& language) const;

    Game& game_;
    std::map<std::string, ReadFile> files_;  // by path
    std::array<Known, 2> known_;              // the chosen language's and English, mostly
    std::size_t nextKnown_ = 0;
};
