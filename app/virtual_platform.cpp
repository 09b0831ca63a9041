// The virtual-clock platform: the tests' and the pack checker's.
#include "virtual_platform.h"

#include <algorithm>
#include <stdexcept>

#include "app/file_routines.h"

// A GameTimer on the platform's virtual clock. While enabled, its pointer sits in the platform's
// enabledTimers_, which is kept sorted by made_. RunTimersDueBy chooses among these timers by
// Ready and Due.
class VirtualPlatform::Timer : public GameTimer {
public:
    // made_ takes the next value of the platform's counter, so each timer gets its own place and a
    // later timer sorts after an earlier one. The timer holds a reference to the platform, so the
    // platform must outlive it.
    Timer(VirtualPlatform& platform, std::string name, int interval, std::function<void()> onTick)
        : platform_(platform),
          name_(std::move(name)),
          interval_(interval),
          onTick_(std::move(onTick)),
          made_(platform.timersMade_++) {}
    // Disabling on destruction takes this timer's pointer out of enabledTimers_, so the platform
    // is left holding no pointer to a destroyed timer.
    ~Timer() override { SetEnabled(false); }

    void SetEnabled(bool enabled) override {
        // Enabling a timer that is already on does not restart its interval, and disabling one
        // that is already off erases nothing.
        if (enabled == enabled_) return;
        enabled_ = enabled;
        auto& timers = platform_.enabledTimers_;
        // A binary search on made_ works because the vector is sorted by creation order. On
        // disable it finds this timer's own entry. On enable it finds the slot that keeps that
        // order.
        const auto at = std::lower_bound(timers.begin(), timers.end(), made_,
                                         [](const Timer* timer, std::uint64_t made) { return timer->made_ < made; });
        if (!enabled) {
            timers.erase(at);
            return;
        }
        // The first tick comes one interval after enabling: a timer enabled at 1000 with interval
        // 250 is due at 1250.
        due_ = platform_.now_ + interval_;
        timers.insert(at, this);
    }
    bool Enabled() const override { return enabled_; }
    int Interval() const override { return interval_; }

    // running_ stops a timer from firing again inside its own tick, for example when onTick_ calls
    // Pause.
    bool Ready(std::int64_t limit) const { return enabled_ && !running_ && due_ <= limit; }
    std::int64_t Due() const { return due_; }

    void Fire() {
        // The next tick is one interval after this one; a tick that comes late does not make
        // the timer catch up with a burst.
        due_ += interval_;
        // Example: interval 100 and due at 1000, but fired at 1350 after a sound wait. due_
        // becomes 1100, which is not after 1350, so it is set to 1450.
        if (due_ <= platform_.now_) due_ = platform_.now_ + interval_;
        if (platform_.logTimers)
            platform_.timerLog.push_back(std::to_string(platform_.now_) + " " + name_);
        running_ = true;
        // Done's destructor clears running_ even when onTick_ throws, for example while
        // ProgramEnded unwinds.
        struct Done {
            bool& running;
            ~Done() { running = false; }
        } done{running_};
        onTick_();
    }

private:
    VirtualPlatform& platform_;
    std::string name_;
    int interval_;
    std::function<void()> onTick_;
    std::uint64_t made_;  // the timer's place among the platform's, in the order they were made
    bool enabled_ = false;
    bool running_ = false;
    std::int64_t due_ = 0;
};

VirtualPlatform::VirtualPlatform() = default;
VirtualPlatform::~VirtualPlatform() = default;

// Each pass rescans everything, because a tick or an input may enable or disable timers or post
// more input. The strict < means the earliest-made timer wins a tie between timers. The <= in
// inputFirst means input wins a tie with a timer.
void VirtualPlatform::RunTimersDueBy(std::int64_t limit) {
    while (true) {
        Timer* next = nullptr;
        for (Timer* timer : enabledTimers_)
            if (timer->Ready(limit) && (next == nullptr || timer->Due() < next->Due()))
                next = timer;
        // inputs_ is a multimap ordered by time, so begin() is the earliest input; inputs at equal
        // times stay in the order they were posted.
        const auto input = inputs_.begin();
        const bool inputFirst = input != inputs_.end() && input->first <= limit &&
                                (next == nullptr || input->first <= next->Due());
        if (inputFirst) {
            // The clock never runs backwards: an input posted for a moment already passed is
            // delivered at the current time.
            now_ = std::max(now_, input->first);
            // The input is moved out and erased before it is called, so an input that pauses and
            // re-enters this loop does not meet itself again.
            auto deliver = std::move(input->second);
            inputs_.erase(input);
            deliver();
            continue;
        }
        if (next == nullptr) return;
        now_ = std::max(now_, next->Due());
        // Fire may call Pause and so run this loop recursively; the rescan on the next pass takes
        // in whatever changed.
        next->Fire();
    }
}

void VirtualPlatform::Pause(int milliseconds) {
    // A negative pause counts as zero.
    const std::int64_t until = now_ + std::max(milliseconds, 0);
    RunTimersDueBy(until);
    // The clock reaches the limit even when nothing fired. The max keeps any later time that a
    // callback's Sleep or WaitForSound reached.
    now_ = std::max(now_, until);
}

void VirtualPlatform::Sleep(int milliseconds) {
    // Sleep only advances the clock: timers and inputs that fall due meanwhile wait for the next
    // Pause or DoEvents.
    now_ += std::max(milliseconds, 0);
}

void VirtualPlatform::WaitForSound(int milliseconds) {
    const std::int64_t until = now_ + std::max(milliseconds, 0);
    soundWaits.push_back({now_, milliseconds});
    // What the player does while the game is blocked is lost; what came before is still queued.
    for (auto input = inputs_.lower_bound(now_); input != inputs_.end() && input->first < until;) {
        input = inputs_.erase(input);
        ++droppedInputs;
    }
    // No timers run during the wait; any that fell due fire once at the next pause, as Fire skips
    // the missed ticks.
    now_ = until;
}

void VirtualPlatform::PostInputAt(std::int64_t when, std::function<void()> input) {
    inputs_.emplace(when, std::move(input));
}

void VirtualPlatform::DoEvents() {
    RunTimersDueBy(now_);
}

std::unique_ptr<GameTimer> VirtualPlatform::CreateTimer(std::string name, int intervalMilliseconds,
                                                     std::function<void()> onTick) {
    // The timer starts disabled, so it joins enabledTimers_ only on SetEnabled(true).
    return std::make_unique<Timer>(*this, std::move(name), intervalMilliseconds, std::move(onTick));
}

double VirtualPlatform::RandomFraction() {
    if (randomFractions.empty()) {
        if (onlyScriptedRandom)
            throw std::logic_error("the game drew a random number the test did not set");
        // A linear congruential step with 32-bit unsigned wrap-around, starting from 12345, so the
        // unscripted sequence is the same in every run; ReseedRandom leaves it unchanged.
        randomState_ = randomState_ * 1103515245u + 12345u;
        // The top 24 bits of the state divided by 2^24 give a fraction in [0, 1).
        return static_cast<double>(randomState_ >> 8) / 16777216.0;
    }
    const double fraction = randomFractions.front();
    randomFractions.pop_front();
    return fraction;
}

bool VirtualPlatform::StartSound(const std::filesystem::path& waveFile) {
    // Every attempt is recorded, under its file name only, even when no device exists or the file
    // is absent.
    sounds.push_back({waveFile.filename().string(), now_});
    return audioDevice && soundFiles->IsFile(waveFile);
}

void VirtualPlatform::WhenShown(const std::string& formName, std::function<void(ModalForm&)> script) {
    scripts_[formName].push_back(std::move(script));
}

void VirtualPlatform::ShowModal(ModalForm& form) {
    shownForms.push_back(form.Name());
    if (whenAnyShown) whenAnyShown(form);
    // operator[] creates an empty queue for a form name that no script was set for.
    auto& waiting = scripts_[form.Name()];
    if (waiting.empty()) return;
    // The script is taken off the queue before it runs, so a script that opens the same window
    // again meets the next script, not itself.
    auto script = std::move(waiting.front());
    waiting.pop_front();
    script(form);
}

bool VirtualPlatform::AskYesNo(const std::string& title, const std::string& text) {
    // The question is recorded before the missing answer throws, so a test can still see what was
    // asked.
    questions.push_back(title + ": " + text);
    if (yesNoAnswers.empty())
        throw std::logic_error("the game asked a question the test did not answer: " + text);
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

void VirtualPlatform::ShowOkMessage(const std::string& title, const std::string& text) {
    okMessages.push_back(title + ": " + text);
}

void VirtualPlatform::EndProgramNow() {
    // ProgramEnded is no std::exception, so only a handler for it by name, such as Player::Play,
    // stops it.
    throw ProgramEnded{};
}
