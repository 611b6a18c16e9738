// The run-time services on the desktop: Qt's event loop, the wall clock, a
// fast random source, message boxes and the primary screen; windows painted at
// most once a frame of their screen. Made after the application object,
// whose event loop its waits use.
#pragma once

#include "app/desktop/click_sound.h"
#include "app/desktop/frame_paced_repaints.h"
#include "app/desktop/precise_wake_up.h"
#include "app/runtime/random_source.h"
#include "app/runtime/runtime_services.h"

class QtRuntimeServices : public RuntimeServices {
public:
    void PumpEvents() override;
    void waitForEvents(float reading, float mostSeconds) override;
    float ClockSeconds() override;
    void SeedRandom() override;
    float RandomUniform() override;
    void ShowMessage(const std::string& text, MessageStyle style) override;
    void Announce(const std::string& message) override;
    [[noreturn]] void EndProgram() override;
    bool StartClassView() override;
    std::optional<std::size_t> ChooseClassView(
        const std::string& question, const std::vector<std::string>& codes) override;
    std::optional<std::string> AskClassAddress(
        const std::string& question, const std::string& typedLast) override;
    ScreenSize screenPixels() override;
    void showPendingRepaints() override;
    void switchSound(bool on) override { m_sound.switchTo(on); }
    SoundStatus soundStatus() override { return m_sound.status(); }
    void countClicks(int decays) override { m_sound.countClicks(decays); }
    void onSoundChanged(std::function<void()> changed) override { m_sound.onChanged(std::move(changed)); }

    // What ends a wait that no event ends; set only while a wait blocks.
    const PreciseWakeUp& wakeUp() const { return m_wakeUp; }
    // What holds each window's repaints to the frames of its screen.
    const FramePacedRepaints& repaints() const { return m_repaints; }
    // The counter's clicks.
    ClickSound& sound() { return m_sound; }

private:
    PreciseWakeUp m_wakeUp;
    FramePacedRepaints m_repaints;
    RandomSource m_generator;
    ClickSound m_sound;
};
