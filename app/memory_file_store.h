// A small folder tree held in memory, with the disk's rules: the pack checker plays a pack aside
// in one, and tests and fuzz targets lay their files into one instead of onto the disk.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/file_store.h"

class MemoryFileStore final : public FileStore {
public:
    // Lays a file in place, making the folders leading to it, whatever it held before.
    void Put(const std::filesystem::path& path, std::string_view bytes);
    // The bytes of the file of exactly that name, if there is one.
    std::optional<std::string> Get(const std::filesystem::path& path) const;
    // Marks a file the way a player keeps it: write-protected.
    void Keep(const std::filesystem::path& path) {
        kept_.insert(Key(path));
        ++changes_;
    }

    std::filesystem::path Find(const std::filesystem::path& path) const override;
    std::string Read(const std::filesystem::path& path) const override;
    std::optional<std::string> ReadIfReadable(const std::filesystem::path& path) const override;
    std::string ReadStart(const std::filesystem::path& path, std::size_t count) const override;
    std::optional<FileVersion> VersionOf(const std::filesystem::path& path) const override;
    bool IsFile(const std::filesystem::path& path) const override;
    bool IsFolder(const std::filesystem::path& path) const override;
    bool Exists(const std::filesystem::path& path) const override;
    std::vector<std::string> Folders(const std::filesystem::path& folder) const override;
    std::vector<std::string> Files(const std::filesystem::path& folder,
                                   std::string_view extension) const override;
    bool Write(const std::filesystem::path& target, std::string_view bytes) override;
    bool IsKept(const std::filesystem::path& path) const override;
    bool Replace(const std::filesystem::path& finished,
                 const std::filesystem::path& target) override;
    void Remove(const std::filesystem::path& path) override;
    bool MakeFolders(const std::filesystem::path& folder) override;
    std::optional<std::uint64_t> Changes() const override { return changes_; }

private:
    struct File {
        std::string bytes;
        std::int64_t version = 0;
    };
    static std::string Key(const std::filesystem::path& path);
    // The entry of exactly that key, without copying a path that needs no normalising.
    template <typename Entries>
    static auto Exactly(const Entries& entries, const std::filesystem::path& path);
    // The name directly inside the folder that matches without regard to case; the first in
    // byte order when there are several, files and folders alike; empty when there is none.
    std::string MatchIgnoringCase(std::string_view folder, std::string_view name) const;
    // The name the path's last part finds without regard to case in its folder, when the path
    // (whose key is given) names no file or folder as written; empty otherwise.
    std::string OtherCaseName(const std::filesystem::path& path, const std::string& key) const;
    // The key of what Find finds for the path.
    std::string FoundKey(const std::filesystem::path& path) const;
    // The file found there without regard to case, if it is one.
    const File* FileAt(const std::filesystem::path& path) const;
    // The names directly inside a folder, files or folders, in no particular order.
    std::vector<std::string> Children(std::string_view folder, bool folders) const;
    bool HasFolder(std::string_view key) const;
    // MakeFolders for a key.
    bool MakeFoldersOf(std::string_view key);
    // Whether the file of that key is kept, or is a folder.
    bool IsKeptKey(const std::string& key) const;

    std::map<std::string, File, std::less<>> files_;
    std::set<std::string, std::less<>> folders_;
    std::set<std::string> kept_;
    std::int64_t writes_ = 0;
    std::uint64_t changes_ = 0;  // every call that may change what a lookup finds
};
