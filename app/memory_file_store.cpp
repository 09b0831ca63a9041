// The folder tree in memory.
#include "memory_file_store.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Empty names and dot names are left out of every listing and never count as files for IsFile, but
// Exists and Find still reach them.
bool Hidden(const std::string& name) {
    return name.empty() || name[0] == '.';
}

// Listings order names by their ASCII upper case, so "b.txt" follows "A.txt" although 'b' sorts
// after 'A' in byte order.
void SortAsListed(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return UpperAscii(a) < UpperAscii(b);
    });
}

// "a/b" gives "a", "/a" gives "/", and a bare "a" gives "", the root of relative keys; "/" is its
// own parent, which is where MakeFoldersOf stops climbing.
std::string_view ParentKey(std::string_view key) {
    const std::size_t slash = key.rfind('/');
    if (slash == std::string_view::npos) return "";
    return slash == 0 ? "/" : key.substr(0, slash);
}

// What the keys of a folder's entries begin with.
std::string FolderPrefix(std::string_view folder) {
    std::string prefix;
    prefix.reserve(folder.size() + 1);
    prefix += folder;
    if (!prefix.empty() && prefix != "/") prefix += '/';
    return prefix;
}

std::string NameOf(const std::string& key) {
    const std::size_t slash = key.rfind('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

// Only ASCII letters are folded here; bytes above 127 must match exactly, unlike UpperCaseChar in
// text_helpers.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
        if (upper(a[i]) != upper(b[i])) return false;
    }
    return true;
}

// Most paths the game builds are clean already: their text is their key. A clean path has no
// empty part, and no part "." or "..", which a hidden name such as ".tmp" is not.
bool IsClean(const std::string& written) {
    if (written.empty() || written.back() == '/' || written.find("//") != std::string::npos)
        return false;
    for (std::size_t dot = written.find('.'); dot != std::string::npos; dot = written.find('.', dot + 1)) {
        if (dot > 0 && written[dot - 1] != '/') continue;
        const std::size_t end = written.find('/', dot);
        const std::size_t length = (end == std::string::npos ? written.size() : end) - dot;
        if (length == 1 || (length == 2 && written[dot + 1] == '.')) return false;
    }
    return true;
}

}  // namespace

template <typename Entries>
auto MemoryFileStore::Exactly(const Entries& entries, const fs::path& path) {
    // The sets compare with std::less<>, so a clean path's own text serves as the key without
    // building a string.
    if (IsClean(path.native())) return entries.find(std::string_view(path.native()));
    return entries.find(Key(path));
}

std::string MemoryFileStore::Key(const fs::path& path) {
    const std::string& written = path.native();
    // Only the paths that are not clean pay for normalising.
    if (IsClean(written)) return written;
    // "a//b/../c/" normalises to "a/c/", and the loop strips the slash to give "a/c"; "." becomes
    // "", the root. The size check keeps a lone "/".
    std::string key = path.lexically_normal().generic_string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key == "." ? "" : key;
}

bool MemoryFileStore::HasFolder(std::string_view key) const {
    // "" and "/" are the roots and exist without an entry in folders_.
    return key.empty() || key == "/" || folders_.find(key) != folders_.end();
}

std::string MemoryFileStore::MatchIgnoringCase(std::string_view folder, std::string_view name) const {
    // Both sets are sorted, so a folder's entries lie together, right after its own name.
    const std::string prefix = FolderPrefix(folder);
    std::string_view best;
    auto search = [&](const auto& keys, auto keyOf) {
        // For the root prefix "" every key starts with it, so the whole set is scanned. The slash
        // test still keeps only direct children, dropping keys such as "d/x/y".
        for (auto it = keys.lower_bound(prefix); it != keys.end(); ++it) {
            const std::string_view key = keyOf(*it);
            if (!key.starts_with(prefix)) break;
            const std::string_view child = key.substr(prefix.size());
            if (child.find('/') == std::string_view::npos && SameIgnoringAsciiCase(child, name) &&
                (best.empty() || child < best))
                best = child;
        }
    };
    // Files and folders share one best, so if "d" holds a file "d/README" and a folder "d/Readme",
    // the name "readme" finds "README", the smaller in byte order.
    search(files_, [](const auto& entry) -> std::string_view { return entry.first; });
    search(folders_, [](const std::string& key) -> std::string_view { return key; });
    return std::string(best);
}

std::vector<std::string> MemoryFileStore::Children(std::string_view folder, bool folders) const {
    // Both sets are sorted, so a folder's entries lie together, right after its own name.
    const std::string prefix = FolderPrefix(folder);
    std::vector<std::string> names;
    auto collect = [&](const auto& keys, auto keyOf) {
        for (auto it = keys.lower_bound(prefix); it != keys.end(); ++it) {
            const std::string& key = keyOf(*it);
            if (!key.starts_with(prefix)) break;
            // The size test drops a key equal to the prefix itself, so a folder never lists
            // itself.
            if (key.size() > prefix.size() && key.find('/', prefix.size()) == std::string::npos)
                names.push_back(key.substr(prefix.size()));
        }
    };
    if (folders) {
        collect(folders_, [](const std::string& key) -> const std::string& { return key; });
    } else {
        collect(files_, [](const auto& entry) -> const std::string& { return entry.first; });
    }
    return names;
}

void MemoryFileStore::Put(const fs::path& path, std::string_view bytes) {
    std::string key = Key(path);
    MakeFoldersOf(ParentKey(key));
    // Each write takes a fresh value of writes_, so a rewrite of the same size still gives
    // VersionOf a new version.
    files_.insert_or_assign(std::move(key), File{std::string(bytes), ++writes_});
    ++changes_;
}

std::optional<std::string> MemoryFileStore::Get(const fs::path& path) const {
    // Only the exact key is looked up here, with no case folding, unlike Read.
    const auto found = files_.find(Key(path));
    if (found == files_.end()) return std::nullopt;
    return found->second.bytes;
}

std::string MemoryFileStore::OtherCaseName(const fs::path& path, const std::string& key) const {
    // An exact file or folder wins over any other spelling, and a path without a filename, such as
    // one ending in a slash, is never respelled.
    if (!path.has_filename() || files_.count(key) > 0 || HasFolder(key)) return std::string();
    return MatchIgnoringCase(ParentKey(key), NameOf(key));
}

std::string MemoryFileStore::FoundKey(const fs::path& path) const {
    // Find's answer as a key, without making the path it would return.
    std::string key = Key(path);
    const std::string best = OtherCaseName(path, key);
    if (best.empty()) return key;
    const std::string_view parent = ParentKey(key);
    // With "readme" asked for and only "Data/README" present, this gives "Data/README". Under the
    // relative root it gives just "README", and under "/" it gives "/README".
    if (parent.empty()) return best;
    std::string found;
    found.reserve(parent.size() + 1 + best.size());
    found += parent;
    if (parent != "/") found += '/';
    return found += best;
}

fs::path MemoryFileStore::Find(const fs::path& path) const {
    // An exact hit returns the caller's path untouched, keeping its spelling; otherwise only the
    // last part is replaced.
    if (Exactly(files_, path) != files_.end()) return path;
    const std::string best = OtherCaseName(path, Key(path));
    return best.empty() ? path : path.parent_path() / best;
}

const MemoryFileStore::File* MemoryFileStore::FileAt(const fs::path& path) const {
    // The exact lookup runs first because it costs no normalising and no folder scan.
    auto found = Exactly(files_, path);
    if (found == files_.end()) found = files_.find(FoundKey(path));
    return found == files_.end() ? nullptr : &found->second;
}

std::string MemoryFileStore::Read(const fs::path& path) const {
    const File* file = FileAt(path);
    // A missing name and a folder both throw here.
    if (!file) throw FileReadError("not a readable file: " + path.string());
    if (file->bytes.size() > kMaxFileBytes)
        throw FileReadError("too large to read: " + path.string());
    return file->bytes;
}

std::optional<std::string> MemoryFileStore::ReadIfReadable(const fs::path& path) const {
    const File* file = FileAt(path);
    // The same two conditions as Read, but they give no value instead of throwing.
    if (!file || file->bytes.size() > kMaxFileBytes) return std::nullopt;
    return file->bytes;
}

std::string MemoryFileStore::ReadStart(const fs::path& path, std::size_t count) const {
    const File* file = FileAt(path);
    if (!file) throw FileReadError("not a readable file: " + path.string());
    // No size limit applies here, and a count past the end gives the whole file.
    return file->bytes.substr(0, count);
}

std::optional<FileVersion> MemoryFileStore::VersionOf(const fs::path& path) const {
    const File* file = FileAt(path);
    if (!file) return std::nullopt;
    // The third field is always 0 in this store; the write counter stands in for the file's time.
    return FileVersion{file->bytes.size(), file->version, 0};
}

bool MemoryFileStore::IsFile(const fs::path& path) const {
    const std::string pattern = path.filename().string();
    // A last part with * or ? is a pattern matched against the folder's names; otherwise the name
    // is found without regard to case.
    if (pattern.find_first_of("*?") == std::string::npos) {
        const std::string key = FoundKey(path);
        return files_.count(key) > 0 && !Hidden(NameOf(key));
    }
    for (const std::string& name : Children(ParentKey(Key(path)), false))
        if (!Hidden(name) && MatchesWildcard(pattern, name)) return true;
    return false;
}

bool MemoryFileStore::IsFolder(const fs::path& path) const {
    // A folder is matched only as written, while Exists also finds a file or folder spelled in
    // another case.
    return HasFolder(Key(path));
}

bool MemoryFileStore::Exists(const fs::path& path) const {
    const std::string key = FoundKey(path);
    return files_.count(key) > 0 || HasFolder(key);
}

std::vector<std::string> MemoryFileStore::Folders(const fs::path& folder) const {
    std::vector<std::string> names = Children(Key(folder), true);
    names.erase(std::remove_if(names.begin(), names.end(), Hidden), names.end());
    SortAsListed(names);
    return names;
}

std::vector<std::string> MemoryFileStore::Files(const fs::path& folder,
                                                std::string_view extension) const {
    // A plain suffix test on upper case, so ".TXT" matches "notes.txt", and an empty extension
    // matches every name.
    const std::string wanted = UpperAscii(extension);
    std::vector<std::string> names;
    for (const std::string& name : Children(Key(folder), false))
        if (!Hidden(name) && name.size() >= wanted.size() &&
            UpperAscii(std::string_view(name).substr(name.size() - wanted.size())) == wanted)
            names.push_back(name);
    SortAsListed(names);
    return names;
}

bool MemoryFileStore::Write(const fs::path& target, std::string_view bytes) {
    // The found key makes "readme" overwrite an existing "README" rather than add a second file.
    // Unlike Put, no folders are made, so a missing parent folder means false.
    const std::string key = FoundKey(target);
    if (IsKeptKey(key) || !HasFolder(ParentKey(key)) || NameOf(key).empty()) return false;
    files_[key] = File{std::string(bytes), ++writes_};
    ++changes_;
    return true;
}

bool MemoryFileStore::IsKept(const fs::path& path) const {
    return IsKeptKey(FoundKey(path));
}

bool MemoryFileStore::IsKeptKey(const std::string& key) const {
    // A folder is no file to replace, as on the disk.
    return kept_.count(key) > 0 || (HasFolder(key) && files_.count(key) == 0 && !key.empty());
}

bool MemoryFileStore::Replace(const fs::path& finished, const fs::path& target) {
    const auto from = files_.find(Key(finished));
    const std::string to = FoundKey(target);
    // The finished file is found only by its exact key, while the target also folds case; a target
    // that is a folder is refused.
    if (from == files_.end() || !HasFolder(ParentKey(to)) || HasFolder(to)) return false;
    File file = std::move(from->second);
    files_.erase(from);
    // The moved file takes a new version, so a reader of the target sees a change even when the
    // size matches.
    file.version = ++writes_;
    files_[to] = std::move(file);
    ++changes_;
    return true;
}

void MemoryFileStore::Remove(const fs::path& path) {
    files_.erase(Key(path));
    // The counter rises even when no file had that key.
    ++changes_;
}

bool MemoryFileStore::MakeFolders(const fs::path& folder) {
    return MakeFoldersOf(Key(folder));
}

bool MemoryFileStore::MakeFoldersOf(std::string_view key) {
    // "a/b/c" adds "a/b/c", then "a/b", then "a", stopping at the first ancestor that is a file.
    // Folders added below that file stay, and the change is counted even on failure.
    ++changes_;
    while (!key.empty() && key != "/") {
        if (files_.find(key) != files_.end()) return false;
        if (folders_.find(key) == folders_.end()) folders_.emplace(key);
        key = ParentKey(key);
    }
    return true;
}
