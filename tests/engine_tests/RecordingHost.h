// SPDX-License-Identifier: GPL-3.0-or-later
// A host that records every call of the engine as text, and its events, and keeps a virtual clock
// for its timers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "GameEngine.h"
#include "GameHost.h"

namespace rondelo {

inline std::string_view TimerName(Timer timer) {
    static constexpr std::array<std::string_view, TimerCount> names{"PokazNowe", "Podskoki", "Ruch",
                                                                    "UsunLinie", "PokazNastepne"};
    return names[static_cast<int>(timer)];
}

// "Name(a,b,c)": compact enough to compare whole call sequences in tests.
template <typename... Args>
std::string CallText(std::string_view name, const Args&... args) {
    std::ostringstream out;
    out << std::boolalpha << name << '(';
    [[maybe_unused]] const char* separator = "";
    ((out << separator << args, separator = ","), ...);
    out << ')';
    return out.str();
}

class RecordingHost final : public GameHost {
public:
    std::vector<std::string> Calls;
    std::vector<GameEvent> Events;
    int32_t TenthScore = 0;
    bool BoardEnabled = false;
    bool ToolbarEnabled = true;
    std::array<bool, TimerCount> Running{};

    void Zamaluj(int X, int Y, int Colour, int Frame, std::string_view Mode) override {
        Calls.push_back(CallText("Zamaluj", X, Y, Colour, Frame, Mode));
    }
    void Zamaluj2(int Frame) override { Calls.push_back(CallText("Zamaluj2", Frame)); }
    void Zamaluj3(int Column, int Row, int Colour, int Frame) override {
        Calls.push_back(CallText("Zamaluj3", Column, Row, Colour, Frame));
    }
    void WyczyscPlansze() override { Calls.push_back(CallText("WyczyscPlansze")); }
    void NoNextShow() override { Calls.push_back(CallText("NoNextShow")); }
    void ZamalujLoadedNext() override { Calls.push_back(CallText("ZamalujLoadedNext")); }
    void GrajDzwiek(Sound sound) override {
        Calls.push_back(CallText("GrajDzwiek", SoundName(sound)));
    }
    void ShowScore(int32_t score) override { Calls.push_back(CallText("ShowScore", score)); }
    void SetBoardEnabled(bool enabled) override {
        BoardEnabled = enabled;
        Calls.push_back(CallText("SetBoardEnabled", enabled));
    }
    void SetToolbarEnabled(bool enabled) override {
        ToolbarEnabled = enabled;
        Calls.push_back(CallText("SetToolbarEnabled", enabled));
    }
    void TimerSwitched(Timer timer, bool on) override {
        const int t = static_cast<int>(timer);
        Running[t] = on;
        due_[t] = on ? std::optional<int64_t>(now_ + TimerIntervalMs[t]) : std::nullopt;
        Calls.push_back(CallText("TimerSwitched", TimerName(timer), on ? "on" : "off"));
    }
    void PokazOkno(PanelState state) override {
        Calls.push_back(CallText("PokazOkno", static_cast<int>(state)));
    }
    int32_t TenthHighScore() override {
        Calls.push_back(CallText("TenthHighScore"));
        return TenthScore;
    }
    void Report(const GameEvent& event) override { Events.push_back(event); }

    // Calls whose text starts with the prefix, e.g. "Zamaluj(" or "GrajDzwiek".
    std::vector<std::string> CallsStartingWith(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : Calls) {
            if (call.starts_with(prefix)) found.push_back(call);
        }
        return found;
    }

    // The timer due next on the virtual clock (earliest first, ties in timer order).
    std::optional<Timer> NextDue() const {
        std::optional<Timer> next;
        for (int t = 0; t < TimerCount; ++t) {
            if (due_[t] && (!next || *due_[t] < *due_[static_cast<int>(*next)])) {
                next = static_cast<Timer>(t);
            }
        }
        return next;
    }

    // Moves the clock to the next due tick and hands it to the engine, as a repeating timer
    // does; false when no timer runs.
    bool DeliverNextTick(GameEngine& engine) {
        const std::optional<Timer> next = NextDue();
        if (!next) return false;
        const int t = static_cast<int>(*next);
        now_ = *due_[t];
        due_[t] = now_ + TimerIntervalMs[t];
        engine.Tick(*next);
        return true;
    }

    int64_t NowMs() const { return now_; }

private:
    int64_t now_ = 0;
    std::array<std::optional<int64_t>, TimerCount> due_{};
};

}  // namespace rondelo
