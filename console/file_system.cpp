// Lookups in a file system and its folder-structure text.
#include "file_system.h"

#include <charconv>
#include <stdexcept>

#include "app/text_helpers.h"

int FindFolder(const FileSystemRecord& record, std::string_view name) {
    for (std::size_t i = 0; i < record.Folders.size(); ++i)
        if (EqualsIgnoringCase(record.Folders[i], name)) return static_cast<int>(i);
    return -1;
}

int FolderOfFile(std::string_view entry) {
    const std::size_t amp = entry.find('&');
    if (entry.empty() || amp == std::string_view::npos) return -1;
    int folder = -1;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + amp, folder);
    if (error != std::errc() || end != entry.data() + amp) return -1;
    return folder;
}

std::string NameOfFile(std::string_view entry) {
    const std::size_t amp = entry.find('&');
    return amp == std::string_view::npos ? std::string() : std::string(entry.substr(amp + 1));
}

FolderStructureBuilder::FolderStructureBuilder(FileSystemRecord& record) : record_(record) {
    record_.Folders.assign(1, ".");
}

void FolderStructureBuilder::AddLine(std::string_view line) {
    if (line.starts_with("--")) {
        // The list is rebuilt entry by entry: it ends with exactly as many entries as file lines,
        // and a text without file lines leaves the old list alone.
        record_.Files.resize(static_cast<std::size_t>(fileCount_) + 1);
        std::string& entry = record_.Files[static_cast<std::size_t>(fileCount_)];
        char folder[24];
        const char* end = std::to_chars(folder, folder + sizeof folder, record_.Folders.size() - 1).ptr;
        entry.clear();
        entry.reserve(static_cast<std::size_t>(end - folder) + line.size() - 1);
        entry.append(folder, static_cast<std::size_t>(end - folder));
        entry += '&';
        entry += line.substr(2);
        ++fileCount_;
    } else if (line.starts_with("+")) {
        if (record_.Folders.size() >= 32767) throw std::overflow_error("too many folders");
        record_.Folders.emplace_back(line.substr(1));
    }
}

std::string WriteFolderStructure(const FileSystemRecord& record) {
    // The files are sorted into their folders once (a counting sort), keeping list order within
    // each folder, so a large file system costs files plus folders, not their product; the text
    // is sized before it is written.
    const std::size_t folders = record.Folders.size();
    struct Placed {
        std::size_t folder;
        std::string_view name;
    };
    std::vector<Placed> placed;
    placed.reserve(record.Files.size());
    std::vector<std::size_t> start(folders + 1, 0);
    std::size_t size = 0;
    for (const std::string& entry : record.Files) {
        const int folder = FolderOfFile(entry);
        if (folder < 0 || static_cast<std::size_t>(folder) >= folders) continue;
        // The name is what follows the folder's number, up to an ampersand of its own.
        std::string_view name = std::string_view(entry).substr(entry.find('&') + 1);
        name = name.substr(0, name.find('&'));
        placed.push_back({static_cast<std::size_t>(folder), name});
        ++start[static_cast<std::size_t>(folder) + 1];
        size += name.size() + 4;
    }
    for (std::size_t folder = 1; folder < folders; ++folder) size += record.Folders[folder].size() + 3;
    for (std::size_t folder = 0; folder < folders; ++folder) start[folder + 1] += start[folder];
    std::vector<std::string_view> filed(placed.size());
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    for (const Placed& file : placed) filed[next[file.folder]++] = file.name;

    std::string text;
    text.reserve(size);
    for (std::size_t folder = 0; folder < folders; ++folder) {
        if (folder != 0) {
            text += '+';
            text += record.Folders[folder];
            text += kCrLf;
        }
        for (std::size_t file = start[folder]; file < start[folder + 1]; ++file) {
            text += "--";
            text += filed[file];
            text += kCrLf;
        }
    }
    return text;
}
