// ClickSound: the counter's clicks on the desktop. Nothing of the audio side
// is loaded or connected until the first switch-on, which loads the sound
// plugin and has it connect on the audio library's own thread; the window's
// thread never waits for the sound server.
#pragma once

#include "app/runtime/runtime_services.h"

#include <QLibrary>
#include <QObject>
#include <QString>

#include <functional>

struct ClickLog;
struct ClickOutput;
struct ClickOutputFunctions;

class ClickSound : public QObject {
    Q_OBJECT

public:
    // A sound server that has not answered within this limit is taken for
    // none: the audio library's own limit is 30 s.
    static constexpr int ConnectLimitMs = 500;
    // About a second of ticks the stream has not taken: the server has hung.
    static constexpr int MostTicksUnplayed = 100;

    explicit ClickSound(QObject* parent = nullptr);
    ~ClickSound() override;

    void switchTo(bool on);
    SoundStatus status() const { return m_status; }
    void countClicks(int decays);
    void onChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    // For tests: the stream records what it plays into `log` from the next
    // switch-on; read it after switching off.
    void recordInto(ClickLog* log) { m_log = log; }

    // The plugin: KORVELIX_SOUND_PLUGIN where set, else beside the program
    // (a build tree), else the installed one.
    static QString pluginPath();

private:
    bool loadPlugin();
    void outputChanged();
    void closeOutput();
    void becomeUnavailable(SoundTrouble trouble);
    void setStatus(SoundStatus status);
    // Called on the audio library's thread.
    static void notifyFromAudioThread(void* self);

    QLibrary m_plugin;
    const ClickOutputFunctions* m_functions = nullptr;
    ClickOutput* m_output = nullptr;
    SoundStatus m_status;
    std::function<void()> m_changed;
    ClickLog* m_log = nullptr;
    int m_ticksUnplayed = 0;
};
