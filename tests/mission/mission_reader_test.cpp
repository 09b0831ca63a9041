// The mission file's sections, read from small fixtures without a game around them.
#include "mission/mission_reader.h"

#include <gtest/gtest.h>

namespace {

// Default hooks are empty, for fixtures that need no placeholder expansion or mail notice.
MissionSections Read(const std::string& text, const MissionReadHooks& hooks = {}) {
    LineReader reader(text);
    return ReadMissionSections(reader, hooks);
}

TEST(MissionSectionsTest, HeadersMatchWholeLinesInAnyCase) {
    // A header with a trailing blank is not a header, so its lines and its *END are skipped. The
    // lowercase "*end is a body line" stays in the body, and the final "*END of screen" is left
    // out.
    const MissionSections sections = Read(
        "*email\r\nSubject\r\nFrom\r\n*END\r\n"
        "*TELNET_LOGIN_SCREEN \r\nnot a section\r\n*END\r\n"  // a trailing blank: no header
        "*Telnet_Login_Screen\r\nWELCOME\r\n*end is a body line\r\n*END of screen\r\n");
    ASSERT_TRUE(sections.Mail);
    EXPECT_EQ(sections.Mail->Subject, "Subject");
    ASSERT_TRUE(sections.TelnetLoginScreen);
    EXPECT_EQ(*sections.TelnetLoginScreen, "WELCOME\r\n*end is a body line\r\n");
}

TEST(MissionSectionsTest, MailCountsOnlyNonCommentLines) {
    // Subject and From are the first two lines that are not comments. The body keeps its empty
    // line but drops lines starting with ";". The comment before the header is ignored. Sections
    // absent from the file stay empty.
    const MissionSections sections = Read(
        "; a comment before\r\n*EMAIL\r\n;hidden\r\nJob\r\nvesk\r\nline 1\r\n\r\n"
        ";also hidden\r\nline 3\r\n*END\r\n");
    ASSERT_TRUE(sections.Mail);
    EXPECT_EQ(sections.Mail->Subject, "Job");
    EXPECT_EQ(sections.Mail->From, "vesk");
    EXPECT_EQ(sections.Mail->Body, "line 1\r\n\r\nline 3\r\n");
    EXPECT_FALSE(sections.Steal);
    EXPECT_FALSE(sections.Folders);
}

// Lines reading "0" are skipped, while ";b.doc" is kept as a file name, since file lists skip no
// comments. A list that takes no line still holds one empty entry, but only a taken empty line
// makes it an objective.
TEST(MissionSectionsTest, FileListsSkipZeroLinesAndTakeEverythingElse) {
    const struct {
        const char* body;
        std::vector<std::string> files;
        bool objective;
    } cases[] = {
        {"0\r\n", {""}, false},
        {"\r\n", {""}, true},  // one empty entry: a file already done
        {"a.doc\r\n0\r\n;b.doc\r\n", {"a.doc", ";b.doc"}, true},
        {"", {""}, false},
    };
    for (const auto& c : cases) {
        const MissionSections sections =
            Read(std::string("*STEAL_FILE\r\n") + c.body + "*END\r\n*DESTROY_FILE\r\n" + c.body);
        ASSERT_TRUE(sections.Steal) << c.body;
        EXPECT_EQ(sections.Steal->Files, c.files) << c.body;
        EXPECT_EQ(sections.Steal->Objective, c.objective) << c.body;
        ASSERT_TRUE(sections.Destroy) << c.body;  // runs to the end of the file
        EXPECT_EQ(sections.Destroy->Files, c.files) << c.body;
    }
}

// The single line is trimmed and read case-insensitively as true, false or a number, where any
// non-zero number is true ("2", "-1"). Text, an empty line and "*END" make the file unreadable.
TEST(MissionSectionsTest, TheVirusValueIsOneLineThatMustBeABoolean) {
    const std::pair<const char*, std::optional<bool>> values[] = {
        {" 1 ", true}, {" 0 ", false}, {"True", true}, {"false", false}, {"2", true},
        {"-1", true},  {"x", {}},      {"", {}},       {"*END", {}},     {" tRuE ", true}};
    for (const auto& [text, expected] : values) {
        SCOPED_TRACE(text);
        const std::string file = std::string("*INFECT_WITH_VIRUS\r\n") + text + "\r\n*END\r\n";
        if (expected) {
            EXPECT_EQ(Read(file).InfectWithVirus, expected);
        } else {
            EXPECT_THROW(Read(file), MissionUnreadable);
        }
    }
    EXPECT_THROW(Read("*INFECT_WITH_VIRUS\r\n"), MissionUnreadable);  // no line left to read
}

TEST(MissionSectionsTest, FolderStructureStartsFreshAndPutsEarlyFilesInTheRoot) {
    MissionReadHooks hooks;
    // Expands two lines: the own IP becomes a file name, and "{semi}" becomes ";x", which then
    // shows up nowhere, just like ";comment".
    hooks.expand = [](std::string_view line) {
        return std::string(line == "--{own_ip}" ? "--192.168.010.001" : line == "{semi}" ? ";x" : line);
    };
    // The root "." is the first folder, and files before any "+" line go into it as index 0. Each
    // file is stored as its folder's index, "&", and its name.
    const MissionSections sections = Read(
        "*FOLDER_STUCTURE\r\n;comment\r\n--autoexec.bat\r\n+Windows\r\n--Win.com\r\n"
        "{semi}\r\n+TelnetLogs\r\n--{own_ip}\r\n*END\r\n",
        hooks);
    ASSERT_TRUE(sections.Folders);
    EXPECT_EQ(sections.Folders->Folders, (std::vector<std::string>{".", "Windows", "TelnetLogs"}));
    EXPECT_EQ(sections.Folders->Files,
              (std::vector<std::string>{"0&autoexec.bat", "1&Win.com", "2&192.168.010.001"}));
}

// Lines are expanded in file order. Comment lines, headers, *END lines and the virus value " 0 "
// are never passed to expand. The steal list's "0" line is expanded even though the list then
// skips it. emailHeader runs before the mail's lines are expanded.
TEST(MissionSectionsTest, PlaceholdersAreExpandedInFileOrderAfterTheMailIsAnnounced) {
    std::vector<std::string> calls;
    MissionReadHooks hooks;
    hooks.expand = [&](std::string_view line) {
        calls.emplace_back(line);
        return std::string(line);
    };
    hooks.emailHeader = [&] { calls.push_back("<mail>"); };
    Read(
        "*FOLDER_STUCTURE\r\n;skip\r\n--a\r\n*END\r\n*EMAIL\r\ns\r\n*END\r\n"
        "*INFECT_WITH_VIRUS\r\n 0 \r\n*STEAL_FILE\r\n0\r\n*END\r\n",
        hooks);
    EXPECT_EQ(calls, (std::vector<std::string>{"--a", "<mail>", "s", "0"}));
}

}  // namespace
