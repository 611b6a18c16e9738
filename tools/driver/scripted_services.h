// ScriptedServices: run-time services for tests. The clock moves only when it
// is read, the random draws come from a script, every event pump can run a
// scripted action (a click, a list choice) nested inside the handler that
// pumped, and message boxes are recorded instead of shown.
#pragma once

#include "app/runtime/runtime_services.h"
#include "app/runtime/uniform_draw.h"
#include "sound/click_train.h"

#include <QCoreApplication>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

// Thrown by EndProgram, so that a test sees the program end at once: it
// unwinds every handler without letting one of them run on.
struct ProgramEnded : std::exception {
    const char* what() const noexcept override { return "the program ended"; }
};

struct RecordedMessage {
    std::string text;
    MessageStyle style;
};

class ScriptedServices : public RuntimeServices {
public:
    void PumpEvents() override
    {
        ++pumps;
        QCoreApplication::processEvents();
        if (onPump)
            onPump(pumps);
    }

    // A wait takes no time of the scripted clock: it pumps once, and the
    // clock moves on only when it is read.
    void waitForEvents(float reading, float mostSeconds) override
    {
        ++waits;
        lastWaitReading = reading;
        lastWait = mostSeconds;
        PumpEvents();
    }

    float ClockSeconds() override
    {
        const float now = static_cast<float>(clock);
        clock += clockStep;
        if (clock >= 86400.0)
            clock -= 86400.0;
        return now;
    }

    void SeedRandom() override { ++seeds; }

    float RandomUniform() override
    {
        ++draws;
        if (nextRandom)
            return nextRandom();
        return uniformFrom24Bits(generator() >> 8);
    }

    void ShowMessage(const std::string& text, MessageStyle style) override
    {
        messages.push_back({text, style});
        if (onMessage)
            onMessage(text);
    }

    void Announce(const std::string& message) override { announcements.push_back(message); }

    [[noreturn]] void EndProgram() override
    {
        ended = true;
        throw ProgramEnded();
    }

    bool StartClassView() override
    {
        ++classViewsStarted;
        return classViewStarts;
    }

    // The pupil's answers to Send to class's questions, recorded with them:
    // nothing scripted is a cancel.
    std::optional<std::size_t> ChooseClassView(
        const std::string& question, const std::vector<std::string>& codes) override
    {
        viewQuestions.push_back(question);
        offeredCodes.push_back(codes);
        return chooseView ? chooseView(codes) : std::nullopt;
    }
    std::optional<std::string> AskClassAddress(
        const std::string& question, const std::string& typedLast) override
    {
        typedBefore.push_back(typedLast);
        addressQuestions.push_back(question);
        return typeAddress ? typeAddress(question) : std::nullopt;
    }
    ScreenSize screenPixels() override { return screen; }

    // Sound comes on at once, or, with `soundTroubleAtStart` set, is found
    // unavailable for that reason; `changeSound` plays the audio side
    // changing the status by itself.
    void switchSound(bool on) override
    {
        soundSwitches.push_back(on);
        if (sound.state == SoundState::Unavailable)
            return;
        if (on && soundTroubleAtStart != SoundTrouble::None)
            sound = {SoundState::Unavailable, soundTroubleAtStart};
        else
            sound = {on ? SoundState::On : SoundState::Off, SoundTrouble::None};
    }
    SoundStatus soundStatus() override { return sound; }
    // Each tick handed over is played at once by a real click train, as the
    // audio side would play it, so that the sanitizers see it too.
    void countClicks(int decays) override
    {
        if (sound.state != SoundState::On)
            return;
        clicksHanded.push_back(decays);
        clicksHandedTotal += decays;
        if (!m_speaker->ring.push(static_cast<std::uint32_t>(decays)))
            throw std::logic_error("a tick was lost with the ring read at once");
        m_speaker->train.fill(m_speaker->stretch.data(), m_speaker->stretch.size());
    }
    void onSoundChanged(std::function<void()> changed) override { m_soundChanged = std::move(changed); }
    void changeSound(SoundStatus status)
    {
        sound = status;
        if (m_soundChanged)
            m_soundChanged();
    }

    // The script.
    std::function<void(long pump)> onPump;
    std::function<float()> nextRandom;
    std::function<void(const std::string&)> onMessage;
    std::function<std::optional<std::size_t>(const std::vector<std::string>& codes)> chooseView;
    std::function<std::optional<std::string>(const std::string& question)> typeAddress;
    double clockStep = 0.004; // seconds the clock moves at each reading
    double clock = 36000.0; // ten in the morning; read as a 32-bit float
    ScreenSize screen{1024, 768};
    bool classViewStarts = true; // whether the class view can be started
    SoundTrouble soundTroubleAtStart = SoundTrouble::None;
    std::mt19937 generator{20261212};

    // What happened.
    long pumps = 0; // waits included
    long waits = 0;
    float lastWaitReading = 0; // the clock reading the last wait counted from
    float lastWait = 0; // the most seconds the last wait could have taken
    long draws = 0;
    int seeds = 0;
    bool ended = false;
    std::vector<RecordedMessage> messages;
    int classViewsStarted = 0;
    std::vector<std::string> viewQuestions; // Send to class's questions, in order
    std::vector<std::vector<std::string>> offeredCodes;
    std::vector<std::string> addressQuestions;
    std::vector<std::string> typedBefore; // what each address question showed as typed last
    // What the handlers said to a screen reader, in order.
    std::vector<std::string> announcements;
    SoundStatus sound;
    std::vector<bool> soundSwitches; // each switch asked for, on or off
    std::vector<int> clicksHanded; // each tick's decays handed over while on
    long clicksHandedTotal = 0;

private:
    struct Speaker {
        ClickRing ring;
        ClickTrain train{ring, 1};
        std::array<float, ClickTiming::StretchFrames> stretch{};
    };
    std::function<void()> m_soundChanged;
    std::shared_ptr<Speaker> m_speaker = std::make_shared<Speaker>();
};
