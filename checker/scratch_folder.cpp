// Laying out the checker's application folder.
#include "scratch_folder.h"

#include "app/settings.h"
#include "app/text_helpers.h"
#include "checker/pack_checker.h"

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const fs::path& dataFolder, const fs::path& packFolder,
                             const FileStore& files) {
    packName_ = ::PackName(packFolder);
    if (packName_.empty()) packName_ = fs::absolute(packFolder).parent_path().filename().string();
    // Each place in the folder is made from one text: joining paths part by part costs more than
    // the copying they serve.
    auto at = [this](std::string_view relative) { return fs::path(Concat({path_.native(), "/", relative})); };
    files_.MakeFolders(at("Save"));
    // Missing or unreadable data shows later, as the game meets it.
    auto copy = [&](const fs::path& from, const fs::path& to) {
        if (const std::optional<std::string> bytes = files.ReadIfReadable(from)) files_.Put(to, *bytes);
    };
    // Nobody listens to the checker's play, and no sound is copied: the settings turn sound
    // off, so the game does not even look for one.
    Settings quiet;
    quiet.SoundOn = 0;
    quiet.TypeSoundOn = 0;
    files_.Put(at("Zindrel.ini"), SettingsText(quiet));
    copy(dataFolder / "Lang/English.zdl", at("Lang/English.zdl"));
    copy(dataFolder / "FileSystem/defaultfs.zdl", at("FileSystem/defaultfs.zdl"));
    const std::string pack = "MissionPack/" + packName_;
    files_.MakeFolders(at(pack));
    for (const std::string& mission : files.Files(packFolder, ".zdl"))
        copy(packFolder / mission, at(Concat({pack, "/", mission})));
}
