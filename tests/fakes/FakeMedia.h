// Clock, sleeps, music commands and sounds for tests: a settable clock that sleeps advance,
// everything recorded, command results scripted.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Media.h"

namespace velmo::test {

class FakeMedia : public IMedia {
  public:
    uint32_t TimeGetTime() override { return now; }
    void Sleep(int ms) override {
        sleeps.push_back(ms);
        now += uint32_t(ms);
    }
    int SendCommand(const std::string& command) override {
        commands.push_back(command);
        return commandResult ? commandResult(command) : 0;
    }
    void PlaySoundAsync(const std::string& path) override { sounds.push_back(path); }
    int64_t CalendarSeconds() override { return seconds; }

    int TotalSleep() const;

    uint32_t now = 1000;
    int64_t seconds = 1'700'000'000;
    std::vector<int> sleeps;
    std::vector<std::string> commands;
    std::vector<std::string> sounds;
    std::function<int(const std::string&)> commandResult;  // empty: every command succeeds
};

}  // namespace velmo::test
