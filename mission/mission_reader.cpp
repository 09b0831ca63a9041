// The mission file's sections, line by line.
#include "mission_reader.h"

#include <cstdlib>

#include "app/text_helpers.h"

namespace {

// The lines are views into the reader's bytes, which outlive the reading.
std::string_view NextLine(LineReader& reader) {
    try {
        return ReadLineView(reader);
    } catch (const FileReadError& error) {
        throw MissionUnreadable(error.what());
    }
}

bool EndsSection(std::string_view line) {
    return line.starts_with("*END");
}

bool IsComment(std::string_view line) {
    return line.starts_with(";");
}

// Calls the body handler for each line up to "*END" or the end of the file.
template <typename Handler>
void ReadBody(LineReader& reader, Handler handle) {
    while (!reader.AtEnd()) {
        const std::string_view line = NextLine(reader);
        if (EndsSection(line)) return;
        handle(line);
    }
}

MissionFileList ReadFileList(LineReader& reader, const MissionReadHooks& hooks) {
    MissionFileList list;
    std::size_t next = 0;
    // A ";" line is a file name here like any other.
    ReadBody(reader, [&](std::string_view line) {
        std::string name = hooks.expand(line);
        if (name == "0") return;
        if (next >= list.Files.size()) list.Files.resize(next + 1);
        list.Files[next++] = std::move(name);
        list.Objective = true;
    });
    return list;
}

}  // namespace

std::optional<bool> ParseVirusValue(std::string_view text) {
    return ParseBoolean(text);
}

MissionSections ReadMissionSections(LineReader& reader, const MissionReadHooks& hooks) {
    MissionSections sections;
    while (!reader.AtEnd()) {
        const std::string_view line = NextLine(reader);
        if (IsComment(line) || !line.starts_with("*")) continue;
        const std::string header = UpperCase(line);

        if (header == "*EMAIL") {
            hooks.emailHeader();
            MissionMail mail;
            int counted = 0;
            ReadBody(reader, [&](std::string_view bodyLine) {
                if (IsComment(bodyLine)) return;
                std::string text = hooks.expand(bodyLine);
                ++counted;
                if (counted == 1) {
                    mail.Subject = std::move(text);
                } else if (counted == 2) {
                    mail.From = std::move(text);
                } else {
                    mail.Body += text;
                    mail.Body += kCrLf;
                }
            });
            sections.Mail = std::move(mail);
        } else if (header == "*TELNET_LOGIN_SCREEN") {
            std::string screen;
            ReadBody(reader, [&](std::string_view bodyLine) {
                if (IsComment(bodyLine)) return;
                screen += hooks.expand(bodyLine);
                screen += kCrLf;
            });
            sections.TelnetLoginScreen = std::move(screen);
        } else if (header == "*INFECT_WITH_VIRUS") {
            const std::optional<bool> value = ParseVirusValue(NextLine(reader));
            if (!value) throw MissionUnreadable("the virus value is no boolean");
            sections.InfectWithVirus = *value;
        } else if (header == "*STEAL_FILE") {
            sections.Steal = ReadFileList(reader, hooks);
        } else if (header == "*DESTROY_FILE") {
            sections.Destroy = ReadFileList(reader, hooks);
        } else if (header == "*FOLDER_STUCTURE") {
            FileSystemRecord folders;
            FolderStructureBuilder builder(folders);
            try {
                ReadBody(reader, [&](std::string_view bodyLine) {
                    if (!IsComment(bodyLine)) builder.AddLine(hooks.expand(bodyLine));
                });
            } catch (const std::overflow_error& error) {
                throw MissionUnreadable(error.what());
            }
            sections.Folders = std::move(folders);
        }
    }
    return sections;
}
