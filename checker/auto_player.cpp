// The built-in player, one mission at a time.
#include "auto_player.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <optional>

#include "app/game.h"
#include "app/text_helpers.h"
#include "app/virtual_platform.h"
#include "checker/pack_checker.h"
#include "checker/problem.h"
#include "checker/scratch_folder.h"
#include "console/console_view.h"
#include "tools/progress_picture.h"

namespace {

// The value stands in the text as a word of its own, not inside a longer one.
bool Tells(const std::string& text, const std::string& value) {
    // An empty value never counts as told, or it would match anywhere.
    if (value.empty()) return false;
    auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    // The search restarts one byte past each hit, so a hit inside a longer word does not hide a
    // later standalone one.
    for (std::size_t at = text.find(value); at != std::string::npos; at = text.find(value, at + 1)) {
        const std::size_t end = at + value.size();
        if ((at == 0 || !wordChar(text[at - 1])) && (end == text.size() || !wordChar(text[end])))
            return true;
    }
    return false;
}

struct ToolButton {
    const char* program;
    const char* button;
};
// Each tool's program file name is paired with the console button that is visible once that tool
// is installed; Attempt runs any missing tool it finds on the host.
constexpr ToolButton kTools[] = {{kPortScanner.program, "butportscan"},
                                 {kPasswordHacker.program, "butpasswordhack"},
                                 {kVirusUploader.program, "butvirus"},
                                 {kFileWiper.program, "butdestroy"}};

// The console of a game nobody watches, but for the trace label: it notes the most of the own
// address the trace revealed, at every value the trace shows.
class TraceWatch final : public ConsoleView {
public:
    void CaptionChanged(const std::string& control, const std::string& /*text*/) override {
        // Only lblTrace captions count. reached keeps the highest TraceProgress seen, and the null
        // check covers calls made before the constructor sets state.
        if (state && control == "lblTrace") reached = std::max<int>(reached, state->TraceProgress);
    }
    const GameState* state = nullptr;
    int reached = 0;
};

// Why a mission attempt stopped short.
struct Lost {
    std::string why;
    // Only a loss with traced set lets PlayMission try the mission again.
    bool traced = false;  // the trace caught the player: another attempt may do better
};

class Player {
public:
    // Members are built in declaration order: scratch_, platform_, view_, then game_, which is
    // made from the scratch folder, the platform and the view.
    Player(const std::filesystem::path& packFolder, const std::filesystem::path& dataFolder,
           const FileStore& files)
        : scratch_(dataFolder, packFolder, files),
          game_(platform_, GameFolders::Portable(scratch_.Path(), scratch_.Files()), view_) {
        // No timer log is kept, as a whole pack's play would grow it without end.
        platform_.logTimers = false;
        // Sounds are looked up in the scratch folder's file store, not on disk.
        platform_.soundFiles = &scratch_.Files();
        // Nobody watches this play: the tool windows draw no progress bars.
        for (ProgressPicture* picture : {&game_.passwordHackForm.Picture1, &game_.virusUploadForm.Picture1,
                                         &game_.downloadForm.Picture1, &game_.wiperForm.Picture1})
            picture->LeaveUnseen();
        // Every message window's text is kept. Attempt clears the list before a tool and reads it
        // afterwards for a found port or password, and Play takes the last text as the ending.
        platform_.whenAnyShown = [this](ModalForm& form) {
            if (auto* message = dynamic_cast<MessageForm*>(&form))
                messages_.push_back(message->MessageLabel());
        };
        view_.state = &game_.state;
    }

    // Only ProgramEnded ends the loop; any other exception passes to the caller.
    PackPlay Play() {
        PackPlay play;
        try {
            Start();
            while (true) {
                platform_.Pause(5000);  // the next mission's mail arrives
                play.missions.push_back(PlayMission());
                // A mission that was not won is passed over by MoveOn, so the loop goes on to the
                // next one.
                if (!play.missions.back().won) MoveOn();
            }
        } catch (const ProgramEnded&) {
            // The ending is the last message window's text, when there was one.
            play.ending = messages_.empty() ? "the game ended" : messages_.back();
        }
        return play;
    }

private:
    void Start() {
        const std::string pack = scratch_.PackName();
        // The script is set before Form_Load, so the intro window that opens then runs it.
        platform_.WhenShown("frmIntro", [pack](ModalForm& form) {
            auto& intro = dynamic_cast<IntroForm&>(form);
            intro.txtHandle = "autoplay";
            const auto& packs = intro.MissionPacks();
            // The pack is chosen by its index in the intro's list of packs.
            intro.SelectPack(static_cast<int>(std::find(packs.begin(), packs.end(), pack) - packs.begin()));
            intro.Form_KeyPress(IntroForm::kEnter);
        });
        game_.console.Form_Load();
        // Two seconds of virtual time let the game's timers start the game after the intro closes.
        platform_.Pause(2000);
    }

    void Type(const std::string& command) {
        MainConsole& console = game_.console;
        // Each character is sent as a key down then a key press, as typing does; Enter submits the
        // line.
        for (char c : command) {
            console.CommandLine_KeyDown(ConsoleKey::Other);
            console.CommandLine_KeyPress(c);
        }
        console.CommandLine_KeyDown(ConsoleKey::Enter);
    }

    template <typename Form>
    bool Use(const char* button, const char* formName, std::function<void(Form&)> actions) {
        // A hidden button means the tool is absent: no script is set, and false is returned.
        if (!game_.console.IsVisible(button)) return false;
        // The script is set before the click so that the window the click opens runs the actions;
        // the reference dynamic_cast throws std::bad_cast if the window is of another type.
        platform_.WhenShown(formName, [actions](ModalForm& form) { actions(dynamic_cast<Form&>(form)); });
        game_.console.ButtonClick(button);
        return true;
    }

    bool Installed(const char* button) const { return game_.console.IsVisible(button); }

    // Into the host's folder that holds the file; false when it lies nowhere on the host.
    bool GoToFileOnHost(const std::string& name) {
        const FileSystemRecord& host = game_.remote;
        for (const std::string& entry : host.Files) {
            // Empty entries are skipped, and names are compared ignoring case.
            if (entry.empty() || !EqualsIgnoringCase(NameOfFile(entry), name)) continue;
            const std::string folder = host.Folders.at(static_cast<std::size_t>(FolderOfFile(entry)));
            if (!EqualsIgnoringCase(host.CurrentFolder, folder)) {
                // Outside the root it steps up once, then goes into the file's folder unless that
                // folder is the root.
                if (host.CurrentFolder != ".") Type("cd ..");
                if (folder != ".") Type("cd " + folder);
            }
            // It also returns true when already in the right folder, having typed nothing.
            return true;
        }
        return false;
    }

    MissionPlay PlayMission() {
        MissionPlay play;
        // The file is named after the next mission: with 2 missions done it is "m3.zdl".
        play.file = "m" + std::to_string(game_.state.MissionsCompleted + 1) + ".zdl";
        const std::int64_t started = platform_.Now();
        const int completed = game_.state.MissionsCompleted;
        for (int attempt = 1; attempt <= 3; ++attempt) {
            play.attempts = attempt;
            view_.reached = 0;
            const std::optional<Lost> lost = Attempt();
            // A mission is won only when the attempt finished and the completed count went up.
            if (!lost && game_.state.MissionsCompleted > completed) {
                play.won = true;
                // Game time runs from before the first attempt, failed attempts included: 42,300
                // ms gives 42.3.
                play.gameSeconds = static_cast<double>(platform_.Now() - started) / 1000.0;
                play.traceReached = view_.reached;
                return play;
            }
            // With no Lost, the disconnect went through but the count did not rise; the last
            // message says why.
            play.why = lost ? lost->why : "the hang-up did not count the mission: " + LastMessage();
            // Only a loss to the trace is worth another attempt.
            if (!lost || !lost->traced) break;
        }
        return play;
    }

    std::string LastMessage() const {
        if (messages_.empty()) return "no message";
        std::string text = messages_.back();
        // Line breaks become blanks, so the reason prints on one line.
        std::replace(text.begin(), text.end(), '\r', ' ');
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }

    std::optional<Lost> Attempt() {
        GameState& state = game_.state;
        std::string mail;
        platform_.WhenShown("frmMail", [&mail](ModalForm& form) { mail = dynamic_cast<MailForm&>(form).txtMail; });
        game_.console.ButtonClick("butemail");

        const std::string& address = state.AttackIp;
        // The player uses only what the mail tells, so the address must stand in it as a word.
        if (!Tells(mail, address)) return Lost{"the mail does not give the target's address"};
        if (!state.TargetPinged) Type("ping " + address);

        std::string port = std::to_string(state.AttackPort);
        if (!Tells(mail, port)) {
            if (!Installed("butportscan"))
                return Lost{"the port is in no mail and the port scanner is not installed"};
            messages_.clear();
            // The scan covers ports 2000 to 4000 of the target.
            Use<PortScanForm>("butportscan", "frmPortscan", [&](PortScanForm& form) {
                form.txtIP = address;
                form.txtFrom = "2000";
                form.txtTo = "4000";
                form.lblScan_Click();
            });
            // The scanner's result message is the language text under str128, a blank, then the
            // port; the rest after that prefix is taken as the port.
            const std::string found = game_.LangString("str128") + " ";
            if (messages_.empty() || !messages_.back().starts_with(found))
                return Lost{"the port scanner found no port"};
            port = messages_.back().substr(found.size());
        }

        Type("telnet " + address + " " + port);
        if (game_.console.Prompt != "LOGIN: ") return Lost{"TELNET was refused: " + LastMessage()};

        const std::string login = state.MissionLogin;
        // The login may come from the mail or from the host's login screen.
        if (!Tells(mail, login) && !Tells(state.TelnetLoginScreen, login))
            return Lost{"no mail and no login screen tells the login"};
        Type(login);
        if (game_.console.Prompt != "PASSWORD: ") return Lost{"the login was refused"};

        std::string password = state.MissionPassword;
        if (!Tells(mail, password)) {
            if (!Installed("butpasswordhack"))
                return Lost{"the password is in no mail and the password hacker is not installed"};
            messages_.clear();
            bool cracked = false;
            Use<PasswordHackForm>("butpasswordhack", "frmPasswordhack", [&](PasswordHackForm& form) {
                form.lblHack_Click();
                // The pause runs inside the window's script, so the hacker works while its window
                // is open; its result is then read from txtFile.
                platform_.Pause(10300);
                password = form.txtFile;
                cracked = true;
            });
            const std::string told = game_.LangString("str9") + " ";
            // cracked stays false only when the window's script never ran; the password is then
            // taken from a message that starts with the str9 text and a blank.
            if (!cracked && !messages_.empty() && messages_.back().starts_with(told))
                password = messages_.back().substr(told.size());
        }
        Type(password);
        if (!state.Connected) return Lost{"the password was refused"};

        // Every tool lying on the host is the player's; the next missions may need it.
        for (const ToolButton& tool : kTools) {
            // A tool already installed, or lying nowhere on the host, is skipped; otherwise the
            // player goes to its folder and types its name.
            if (Installed(tool.button) || !GoToFileOnHost(tool.program)) continue;
            Type(tool.program);
            // The trace may catch the player during any step, so each later step checks the
            // connection again.
            if (!state.Connected) return Lost{"the trace caught the player", true};
        }

        if (state.ObjectiveInfect && !state.VirusUploaded) {
            if (!Installed("butvirus")) return Lost{"the infection needs the virus uploader"};
            Use<VirusUploadForm>("butvirus", "frmUploadvirus", [&](VirusUploadForm& form) {
                form.SelectVirus(0);
                form.lblUpload_Click();
                // A pause of 30.7 virtual seconds inside the window's script lets the upload run
                // while the window is open.
                platform_.Pause(30700);
            });
            if (!state.Connected) return Lost{"the trace caught the player", true};
        }
        for (int pass = 0; pass < 2; ++pass) {
            const bool steal = pass == 0;
            // Pass 0 handles the files to steal, pass 1 the files to destroy; each pass runs only
            // when its objective is set.
            const std::vector<std::string> wanted = steal ? state.FilesToSteal : state.FilesToDestroy;
            if (!(steal ? state.ObjectiveSteal : state.ObjectiveDestroy)) continue;
            for (const std::string& file : wanted) {
                // Empty entries in the file lists are skipped.
                if (file.empty()) continue;
                if (!GoToFileOnHost(file)) return Lost{file + " is not on the host"};
                const char* button = steal ? "butcopyfile" : "butdestroy";
                if (!Installed(button)) return Lost{"destroying " + file + " needs the file wiper"};
                Use<FileTransferForm>(button, steal ? "frmCopyfile" : "frmDestroyfile",
                                      [&](FileTransferForm& form) {
                                          form.txtFile = file;
                                          form.Start_Click();
                                          // A pause of 10.3 virtual seconds inside the window's
                                          // script lets the transfer run while the window is open.
                                          platform_.Pause(10300);
                                      });
                if (!state.Connected) return Lost{"the trace caught the player", true};
            }
        }

        // The file named by kOwnIp is deleted when it lies on the host.
        if (GoToFileOnHost(std::string(kOwnIp))) Type("del " + std::string(kOwnIp));
        if (!state.Connected) return Lost{"the trace caught the player", true};
        // Clearing first leaves only the hang-up's messages for LastMessage to report.
        messages_.clear();
        Type("disconnect");
        return std::nullopt;
    }

    // A mission that cannot be won is passed over, so the rest of the pack is played too.
    void MoveOn() {
        if (game_.state.Connected) Type("disconnect");
        // A running mission timer means the next mission is already on its way, so nothing more is
        // done.
        if (game_.console.MissionTimer().Enabled()) return;
        // Otherwise the mission is counted and the timer started, as a win would do, so the next
        // mission's mail comes.
        ++game_.state.MissionsCompleted;
        game_.console.MissionTimer().SetEnabled(true);
    }

    ScratchFolder scratch_;
    VirtualPlatform platform_;
    TraceWatch view_;
    Game game_;
    std::vector<std::string> messages_;
};

}  // namespace

// Example of a win: "m3.zdl: won in 42.3 s of game time (trace reached 7 of 15, 2 attempts)".
std::string MissionPlay::Text() const {
    if (!won) {
        // The reason may quote a name from the mission, which may hold any byte but CR.
        std::string line = file + ": not won: ";
        AppendOneLine(line, why);
        return line;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", gameSeconds);
    return file + ": won in " + seconds + " s of game time (trace reached " +
           std::to_string(traceReached) + " of 15" +
           (attempts > 1 ? ", " + std::to_string(attempts) + " attempts" : std::string()) + ")";
}

bool PackPlay::AllWon() const {
    // A pack in which no mission was played does not count as all won.
    return !missions.empty() && std::all_of(missions.begin(), missions.end(),
                                            [](const MissionPlay& play) { return play.won; });
}

PackPlay PlayPack(const std::filesystem::path& packFolder, const std::filesystem::path& dataFolder,
                  const FileStore& files) {
    // Each pack gets its own Player, with a fresh scratch folder, platform and game.
    Player player(packFolder, dataFolder, files);
    return player.Play();
}
