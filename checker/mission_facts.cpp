// Reading a mission file line by line with the game's rules, and noting what stands where.
#include "mission_facts.h"

#include <algorithm>
#include <optional>

#include "app/file_routines.h"
#include "app/text_helpers.h"
#include "checker/file_text.h"

namespace {

using Line = TextLine;

// Only a semicolon in the very first column marks a comment, so an empty line is not a comment,
// and neither is a line with blanks before its semicolon.
bool IsComment(std::string_view line) {
    return line.starts_with(";");
}

// Why CD can never enter the folder a "+name" line makes, or nothing when it can. CD enters a
// folder by its name, typed as one word: only the first folder of a name, and only one the
// console can type and CD can name at all.
std::optional<std::string> WhyOutOfReach(const std::string& folder, const std::vector<std::string>& earlier) {
    // The checks run in this order, so the first that matches decides the message. A repeated
    // name, compared without regard to case, is reported as a second folder even if it also holds
    // a blank. The list of earlier folders includes ones that were themselves out of reach.
    if (std::any_of(earlier.begin(), earlier.end(),
                    [&folder](const std::string& name) { return EqualsIgnoringCase(name, folder); }))
        return "a second folder named " + folder +
               ": CD always goes to the first, so the files below this line can never be reached";
    if (folder.find(' ') != std::string::npos)
        return Concat({"a blank in the folder name \"", folder,
                       "\": CD takes one word, so the files below this line can never be reached"});
    if (FindByteOf(folder, kControlBytes) != std::string::npos)
        return Concat({"a character the console cannot type in the folder name \"", folder,
                       "\": the files below this line can never be reached"});
    if (folder == "." || folder == ".." || folder == "\\")
        return Concat({"CD cannot enter a folder named \"", folder,
                       "\": the files below this line can never be reached"});
    return std::nullopt;
}

// Reader holds a reference to the caller's MissionFacts, which must outlive it, and owns the cut
// lines. Read walks the top level, and Section reads one section and hands back the index where
// the top level resumes.
class Reader {
public:
    Reader(MissionFacts& facts, std::vector<Line> lines) : facts_(facts), lines_(std::move(lines)) {}

    void Problem(int line, bool error, std::string text) {
        facts_.problems.push_back({facts_.file, line, error, std::move(text)});
    }

    void Read(const std::string& selfName) {
        if (lines_.empty()) {
            Problem(0, true, "the file is empty: the game cannot read it");
            facts_.readable = false;
            return;
        }
        // Every line's bytes are checked before any structure is read, including lines inside
        // sections that are skipped later.
        for (const Line& line : lines_) CheckBytes(line);
        // The comparison is exact and case-sensitive. On a mismatch the rest is still read, so
        // further problems are reported too.
        if (lines_[0].text != selfName)
            Problem(1, true,
                    "the first line must be the file's own name, \"" + selfName +
                        "\": the game refuses the file");
        std::size_t i = 1;
        while (i < lines_.size()) {
            const Line& line = lines_[i];
            // At the top level, an empty line or a comment passes silently. Any other text that is
            // not a header is warned about and skipped.
            if (IsComment(line.text) || !line.text.starts_with("*")) {
                if (!line.text.empty() && !IsComment(line.text))
                    Problem(line.number, false, "text outside any section is not read");
                ++i;
                continue;
            }
            // Section returns the index past its end marker, or past the end of the file, which
            // ends this loop.
            i = Section(i);
        }
    }

private:
    // Whether the mail whose header stands at index i has a subject, its first line that is no
    // comment. A mail without one is never shown: the mail button says the inbox is empty, so
    // nothing the mail says reaches the player.
    bool HasSubject(std::size_t i) const {
        // The scan stops at the section's end. If only comments come before it, or the first other
        // line is empty, the mail counts as having no subject.
        for (std::size_t j = i + 1; j < lines_.size() && !lines_[j].text.starts_with("*END"); ++j)
            if (!IsComment(lines_[j].text)) return !lines_[j].text.empty();
        return false;
    }

    // Reads the section whose header stands at index i; returns the index after it.
    std::size_t Section(std::size_t i) {
        const Line& header = lines_[i];
        // Headers are matched after upper-casing, so "*email" opens a mail, but the end markers
        // further down are matched as written.
        const std::string name = UpperCase(header.text);
        // The virus section has no body, only the header and one value line. An *END after them is
        // met at the top level and passed over silently below.
        if (name == "*INFECT_WITH_VIRUS") {
            facts_.hasVirus = true;
            if (i + 1 >= lines_.size()) {
                Problem(header.number, true, "the virus value is missing: the game cannot read the file");
                facts_.readable = false;
                return lines_.size();
            }
            const std::optional<bool> value = ParseBoolean(lines_[i + 1].text);
            if (!value) {
                Problem(lines_[i + 1].number, true,
                        "the virus value must be a number or True or False: the game cannot read "
                        "the file");
                // On a bad value, infect keeps its earlier value (false unless set before), and
                // only readable records the failure.
                facts_.readable = false;
            } else {
                facts_.infect = *value;
            }
            return i + 2;
        }
        enum class Kind { Mail, Telnet, Steal, Destroy, Folders, None } kind = Kind::None;
        if (name == "*EMAIL") kind = Kind::Mail;
        if (name == "*TELNET_LOGIN_SCREEN") kind = Kind::Telnet;
        if (name == "*STEAL_FILE") kind = Kind::Steal;
        if (name == "*DESTROY_FILE") kind = Kind::Destroy;
        // This spelling, without the R, is the one the game knows; the correct spelling is caught
        // below as unknown, with a hint.
        if (name == "*FOLDER_STUCTURE") kind = Kind::Folders;
        if (kind == Kind::None) {
            // A stray end marker at the top is how every virus section ends; anything else is a
            // header the game does not know and skips, reading its lines as outside any section.
            if (!header.text.starts_with("*END")) {
                std::string hint;
                if (name.starts_with("*FOLDER_STRUCTURE")) hint = " (the game spells it *FOLDER_STUCTURE)";
                else if (name != name.substr(0, name.find_last_not_of(' ') + 1)) hint = " (a blank after it?)";
                Problem(header.number, true,
                        "unknown section header \"" + std::string(header.text) + "\"" + hint +
                            ": the game skips it");
            }
            // Only the header is consumed, so the unknown section's body goes through Read's
            // top-level loop line by line.
            return i + 1;
        }
        // A second mail or login screen replaces the first: what only the first told, no one
        // tells any more.
        auto replace = [this](const char* shown) {
            for (std::string* last : {&facts_.lastAttackIp, &facts_.lastAttackPort,
                                      &facts_.lastLogin, &facts_.lastPassword})
                if (*last == shown) *last = MissionFacts::kReplaced;
        };
        if (kind == Kind::Mail) {
            replace("mail");
            facts_.hasMail = true;
            // Each of these sections starts its stored values afresh, so only the last such
            // section in the file counts.
            facts_.mail.clear();
        }
        if (kind == Kind::Telnet) {
            replace("telnet");
            facts_.hasTelnet = true;
        }
        if (kind == Kind::Steal) {
            facts_.hasSteal = true;
            facts_.steal.clear();
        }
        if (kind == Kind::Destroy) {
            facts_.hasDestroy = true;
            facts_.destroy.clear();
        }
        if (kind == Kind::Folders) {
            facts_.hasFolders = true;
            facts_.files.clear();
            facts_.folders.clear();
            facts_.foldersLine = header.number;
        }
        // The label that Placeholders writes into the last-draw fields. Steal, destroy and folder
        // sections all count as "other".
        const char* where = kind == Kind::Mail ? "mail" : kind == Kind::Telnet ? "telnet" : "other";
        // Only a mail can go unshown. A hidden mail's lines are neither appended to mail, which
        // stays empty after the clear above, nor labelled "mail".
        const bool shown = kind != Kind::Mail || HasSubject(i);
        if (!shown) {
            Problem(header.number, true,
                    "the mail's first line, its subject, is empty: the game shows no mail, so nothing "
                    "in it reaches the player");
            where = MissionFacts::kHiddenMail;
        }
        // Files listed before any "+name" line lie in the root, which can always be reached.
        std::string folder = ".";
        bool reachable = true;
        std::size_t j = i + 1;
        // The loop leaves j at the *END line, or at lines_.size() when there is none.
        for (; j < lines_.size() && !lines_[j].text.starts_with("*END"); ++j) {
            const Line& line = lines_[j];
            const bool listsNames = kind == Kind::Steal || kind == Kind::Destroy;
            // A comment is skipped, except in the lists, where it is a file name like any other.
            if (!listsNames && IsComment(line.text)) continue;
            // Placeholders are checked in every kind of section, lists and folders included.
            Placeholders(line, where);
            if (kind == Kind::Mail && shown) facts_.mail.append(line.text) += '\n';
            if (listsNames) {
                // A line holding just "0" adds no entry to the list.
                if (line.text == "0") continue;
                if (line.text.empty())
                    Problem(line.number, false,
                            "an empty line is an entry of the list that counts as done already");
                (kind == Kind::Steal ? facts_.steal : facts_.destroy).push_back({std::string(line.text), line.number});
            } else if (kind == Kind::Folders) {
                if (line.text.starts_with("--")) {
                    // Files under a folder that is out of reach are left out of files, so an
                    // objective naming one is later reported as not on the host.
                    if (reachable) facts_.files.push_back({folder, std::string(line.text.substr(2)), line.number});
                } else if (line.text.starts_with("+")) {
                    folder = line.text.substr(1);
                    std::optional<std::string> why = WhyOutOfReach(folder, facts_.folders);
                    reachable = !why;
                    if (why) Problem(line.number, false, std::move(*why));
                    // The folder is recorded even when out of reach, so that a later folder with
                    // the same name is still caught as a second one.
                    facts_.folders.push_back(folder);
                } else if (!line.text.empty()) {
                    Problem(line.number, false,
                            "neither a folder (+name) nor a file (--name): the game ignores the "
                            "line");
                }
            }
        }
        // Here j equals lines_.size(), so the return below is one past it, and Read's loop stops.
        if (j >= lines_.size())
            Problem(header.number, true,
                    "section " + name + " has no *END: it runs to the end of the file");
        return j + 1;
    }

    void Placeholders(const Line& line, const char* where) {
        const std::string_view text = line.text;
        // Each '{' is paired with the next '}' after it. In "{a{b}" the first token "{a{b}" holds
        // a brace and is passed over, then the search resumes at the second '{' and finds "{b}".
        for (std::size_t open = text.find('{'); open != std::string::npos;
             open = text.find('{', open + 1)) {
            const std::size_t close = text.find('}', open);
            if (close == std::string::npos) break;
            const std::string_view token = text.substr(open, close - open + 1);
            // "{}" and tokens holding blanks or punctuation are not taken for placeholders and go
            // unchecked.
            bool word = token.size() > 2;
            for (std::size_t k = 1; k + 1 < token.size(); ++k) {
                const char c = token[k];
                if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) word = false;
            }
            if (!word) continue;
            bool known = false;
            // The match is exact and case-sensitive, so "{Hacker}" is reported as unknown.
            for (const char* placeholder : kPlaceholders) known = known || token == placeholder;
            if (!known)
                Problem(line.number, true,
                        "unknown placeholder " + std::string(token) + ": the game leaves it in the text");
        }
        // Each line draws each value once; the line tells it when one of its places stands
        // apart from the letters and digits around it ("port 2345", not "2345a").
        auto drawn = [&](const std::string& placeholder, std::string& last) {
            bool found = false, apart = false;
            for (std::size_t at = text.find(placeholder); at != std::string::npos;
                 at = text.find(placeholder, at + 1)) {
                found = true;
                const std::size_t end = at + placeholder.size();
                // A neighbouring placeholder counts as touching: in "{hacker}{attack_port}" the
                // port is not apart, while in "port {attack_port}." it is.
                const bool before = at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) ||
                                               text[at - 1] == '}');
                const bool after = end < text.size() &&
                                   (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '{');
                apart = apart || (!before && !after);
            }
            // A line without the placeholder leaves the earlier draw's label in place.
            if (!found) return;
            // The label is stored even when it is kHiddenMail, but only the mail and telnet texts,
            // which a player reads, get the warning below.
            last = where;
            if (!apart && (last == "mail" || last == "telnet"))
                Problem(line.number, false,
                        placeholder + " runs into the text beside it: a player cannot tell where "
                                      "its value ends");
        };
        drawn("{attack_ip}", facts_.lastAttackIp);
        drawn("{attack_port}", facts_.lastAttackPort);
        drawn("{random_login}", facts_.lastLogin);
        drawn("{random_password}", facts_.lastPassword);
    }

    void CheckBytes(const Line& line) {
        if (const auto problem = UnshownByteProblem(line.text)) Problem(line.number, false, *problem);
    }

    MissionFacts& facts_;
    std::vector<Line> lines_;
};

}  // namespace

MissionFacts ReadMissionFacts(const std::filesystem::path& path, const std::string& selfName,
                              const FileStore& files) {
    MissionFacts facts;
    // Problems carry only the file's name, not its folder.
    facts.file = path.filename().string();
    const std::optional<std::string> bytes = ReadAsTheGameDoes(path, files);
    if (!bytes) {
        // An unreadable file gets one error for the whole file, and readable stays false.
        facts.problems.push_back({facts.file, 0, true, kUnreadableFile});
        return facts;
    }
    // Set before reading, because the Reader may still clear it on an empty file or a bad virus
    // value.
    facts.readable = true;
    if (const auto problem = LineEndProblem(*bytes))
        facts.problems.push_back({facts.file, 0, false, *problem});

    Reader reader(facts, CutLines(*bytes));
    reader.Read(selfName);
    return facts;
}
