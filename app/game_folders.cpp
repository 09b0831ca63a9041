// The rule of which folder a file is read from and written to.
#include "game_folders.h"

#include <algorithm>

#include "file_routines.h"

namespace fs = std::filesystem;

namespace {

// Both lists come sorted; an equal name is listed once.
std::vector<std::string> Merge(std::vector<std::string> users,
                               const std::vector<std::string>& data) {
    // Each name from the data folder that the user's list lacks is appended, compared exactly, so
    // "M1.zdl" and "m1.zdl" are both kept.
    for (const std::string& name : data)
        if (std::find(users.begin(), users.end(), name) == users.end()) users.push_back(name);
    // The stable sort keeps the user's entry ahead of a data entry that differs only in case,
    // because the user's were appended first.
    std::stable_sort(users.begin(), users.end(), [](const std::string& a, const std::string& b) {
        return UpperAscii(a) < UpperAscii(b);
    });
    return users;
}

}  // namespace

// The user's copy wins when any entry exists there, even a folder; otherwise the data folder's
// copy, found without regard to case, is used.
fs::path GameFolders::Find(const fs::path& relative) const {
    const fs::path own = store->Find(user / relative);
    if (user == data) return own;
    if (store->Exists(own)) return own;
    return store->Find(data / relative);
}

fs::path GameFolders::ForWriting(const fs::path& relative) const {
    const fs::path target = user / relative;
    // A failure to make the folders goes unreported here; the write to the returned path is what
    // fails.
    store->MakeFolders(target.parent_path());
    return target;
}

bool GameFolders::IsUsers(const fs::path& relative) const {
    return store->IsFolder(user / relative);
}

fs::path GameFolders::FolderOf(const fs::path& relative) const {
    // In a portable folder both places are one: nothing to ask.
    if (user == data) return user / relative;
    // A whole folder is taken from one place, the user's when it holds that folder, and is never
    // mixed with the other.
    return IsUsers(relative) ? user / relative : data / relative;
}

std::vector<std::string> GameFolders::ListFolders(const fs::path& relative) const {
    if (user == data) return store->Folders(user / relative);
    return Merge(store->Folders(user / relative), store->Folders(data / relative));
}

std::vector<std::string> GameFolders::ListFiles(const fs::path& relative,
                                                std::string_view extension) const {
    if (user == data) return store->Files(user / relative, extension);
    return Merge(store->Files(user / relative, extension), store->Files(data / relative, extension));
}
