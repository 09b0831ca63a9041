// The test game's application folder and player actions.
#include "test_game.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#ifndef ZINDREL_SOURCE_DATA
#error "ZINDREL_SOURCE_DATA must name the repository's data folder"
#endif

namespace fs = std::filesystem;

// Gives the data folder that the build names in ZINDREL_SOURCE_DATA. The #error above stops the
// build when the macro is not defined, so this line is never compiled without it.
std::filesystem::path SourceDataFolder() {
    return ZINDREL_SOURCE_DATA;
}

// With a memory store, every folder uses the fixed path "/app" inside that store. On disk, each
// folder gets its own name from the process id and a counter shared by all instances in the
// process. For example, the second disk folder made in process 4242 is "zindrel-test-4242-1", so
// test processes running side by side and successive folders in one process do not meet.
TempAppFolder::TempAppFolder(MemoryFileStore* memory) : memory_(memory) {
    static std::atomic<int> counter{0};
    if (memory_) {
        path_ = "/app";
        memory_->MakeFolders(path_);
        return;
    }
    path_ = fs::temp_directory_path() /
            ("zindrel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears anything left under the same name, such as by an earlier process that had the same
    // id, so each folder starts empty.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

// Memory folders are left to their store. On disk, the error_code overload is used so that a
// failed removal cannot throw out of a destructor.
TempAppFolder::~TempAppFolder() {
    if (memory_) return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

// Every read and write of this folder goes through the same store: the memory store when one was
// given, otherwise the store returned by DiskFiles.
FileStore& TempAppFolder::Files() const {
    return memory_ ? *memory_ : DiskFiles();
}

// Copies a file or a whole folder from the data folder to the same relative path in this folder.
// What was read is kept in a static map keyed by the relative path and shared by every
// TempAppFolder. Later folders asking for the same path get the kept bytes without touching the
// data folder again.
void TempAppFolder::CopyFromData(const fs::path& relative) const {
    // The shipped data does not change while the tests run: each file or folder is read once.
    struct Copy {
        bool folder = false;
        // Each entry pairs a target path with the file's full contents; the target is the same
        // relative path in the app folder.
        std::vector<std::pair<fs::path, std::string>> files;  // relative to the data folder
    };
    static std::map<fs::path, Copy> read;
    auto known = read.find(relative);
    if (known == read.end()) {
        // Read through streams, file by file: the system's copy call gives up when a signal
        // interrupts it, and the fuzzers' timer signal does, now and then.
        auto readFile = [](const fs::path& from) {
            std::ifstream in(from, std::ios::binary);
            // A missing or unreadable data file throws before anything is stored in the map. A
            // later call then tries the read again rather than copying an empty file.
            if (!in) throw std::runtime_error("cannot read test data " + from.string());
            return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        };
        const fs::path source = SourceDataFolder() / relative;
        Copy copy;
        // is_directory is false for a path that does not exist, so a missing path is handed to
        // readFile, which throws.
        copy.folder = fs::is_directory(source);
        if (!copy.folder) {
            copy.files.emplace_back(relative, readFile(source));
        } else {
            for (const auto& entry : fs::recursive_directory_iterator(source))
                if (entry.is_regular_file())
                    copy.files.emplace_back(relative / fs::relative(entry.path(), source),
                                            readFile(entry.path()));
        }
        // The entry is stored only once every file has been read, so a throw part way through
        // leaves no partial copy in the map.
        known = read.emplace(relative, std::move(copy)).first;
    }
    if (known->second.folder) Files().MakeFolders(path_ / relative);
    for (const auto& [to, bytes] : known->second.files) Write(to, bytes);
}

// On disk, the parent folders are made first and the file is truncated, so writing a shorter file
// replaces a longer one completely. A failure to open or to write shows up in the stream's state
// and throws with the relative path.
void TempAppFolder::Write(const fs::path& relative, std::string_view bytes) const {
    if (memory_) {
        memory_->Put(path_ / relative, bytes);
        return;
    }
    fs::create_directories((path_ / relative).parent_path());
    std::ofstream out(path_ / relative, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write test file " + relative.string());
}

// Both stores throw for a missing file instead of returning an empty string, so a test cannot
// mistake a missing file for an empty one.
std::string TempAppFolder::Read(const fs::path& relative) const {
    if (memory_) {
        const std::optional<std::string> bytes = memory_->Get(path_ / relative);
        if (!bytes) throw std::runtime_error("cannot read test file " + relative.string());
        return *bytes;
    }
    std::ifstream in(path_ / relative, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read test file " + relative.string());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The optional English file and a file system with a root file "autoexec.bat" and a folder
// "DOWNLOADS" are written before the Game is made over this folder.
TestGame::TestGame(bool withEnglish, Where where)
    : folder(where == Where::kInMemory ? &memory : nullptr) {
    if (withEnglish) folder.CopyFromData("Lang/English.zdl");
    folder.Write("FileSystem/defaultfs.zdl", "--autoexec.bat\r\n+DOWNLOADS\r\n");
    // Sound files are read through the same store as everything else in the folder.
    platform.soundFiles = &folder.Files();
    game = std::make_unique<Game>(platform, GameFolders::Portable(folder.Path(), folder.Files()),
                                  view);
    // Every MessageForm shown is logged in order by its label, so tests can compare the exact
    // messages the game showed; other forms are ignored.
    platform.whenAnyShown = [this](ModalForm& form) {
        if (auto* message = dynamic_cast<MessageForm*>(&form))
            messages.push_back(message->MessageLabel());
    };
}

// Replaces the game with one that has its own user folder; assigning the unique_ptr destroys the
// previous Game.
void TestGame::Install(const fs::path& userFolder) {
    game = std::make_unique<Game>(
        platform, GameFolders{folder.Path(), userFolder, &folder.Files()}, view);
}

// Writes a mission file into the pack's folder only when the pack is absent. It then registers an
// answer for the intro form that types the handle, selects the pack by its position in the form's
// list and presses Enter.
void TestGame::AnswerIntro(const std::string& handle, const std::string& pack) {
    // A pack needs a mission to start; a bare one sets nothing but the defaults.
    if (!folder.Files().Exists(folder.Path() / "MissionPack" / pack))
        folder.Write(fs::path("MissionPack") / pack / "m1.zdl", "m1.zdl\r\n");
    // The handle and pack are captured by value because the handler runs later, when the form is
    // shown, after this call's arguments may be gone.
    platform.WhenShown("frmIntro", [handle, pack](ModalForm& form) {
        auto& intro = dynamic_cast<IntroForm&>(form);
        intro.txtHandle = handle;
        const auto& packs = intro.MissionPacks();
        intro.SelectPack(
            static_cast<int>(std::find(packs.begin(), packs.end(), pack) - packs.begin()));
        intro.Form_KeyPress(IntroForm::kEnter);
    });
}

void TestGame::StartConsole(const std::string& handle, const std::string& pack) {
    // The intro answer is registered before the console loads, so it is already in place if
    // loading shows the intro form.
    AnswerIntro(handle, pack);
    game->console.Form_Load();
    platform.Pause(2000);
}

// Each character is sent as the pair a typed key produces, KeyDown with ConsoleKey::Other and then
// KeyPress. No Enter is sent.
void TestGame::Type(std::string_view text) {
    for (char c : text) {
        game->console.CommandLine_KeyDown(ConsoleKey::Other);
        game->console.CommandLine_KeyPress(c);
    }
}

// Returns only the text the command added. For example, a transcript that grows from 120 to 150
// characters gives its last 30. If the transcript got shorter, it was cleared, and the whole new
// transcript is returned.
std::string TestGame::Run(std::string_view command) {
    const std::size_t before = Transcript().size();
    Type(command);
    Enter();
    // A command that cleared the screen added all there is.
    return before <= Transcript().size() ? Transcript().substr(before) : Transcript();
}

void TestGame::Enter() {
    game->console.CommandLine_KeyDown(ConsoleKey::Enter);
}

// The log entries that end in a space and the timer's name are picked, and stoll parses the number
// at their start. For example, "1500 tmrUpload" gives 1500 for "tmrUpload" but is not picked for
// "Upload", because the space is part of the suffix. Ticks keep the log's order.
std::vector<std::int64_t> TestGame::TimerTicks(std::string_view timer) const {
    const std::string suffix = " " + std::string(timer);
    std::vector<std::int64_t> ticks;
    for (const std::string& entry : platform.timerLog)
        if (entry.ends_with(suffix)) ticks.push_back(std::stoll(entry));
    return ticks;
}
