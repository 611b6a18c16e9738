// The run-time services every handler relies on, behind one small interface so
// that tests can script the clock, the random draws, the event pump, the
// message boxes and what is said to a screen reader.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class MessageStyle {
    OkOnly, // an OK button, no icon
    Critical, // an OK button and the stop icon
};

// The screen the window opens on: its size, and where it stands on the
// desktop (not at the desktop's origin when another screen lies left of or
// above it).
struct ScreenSize {
    int widthPixels;
    int heightPixels;
    int leftPixels = 0;
    int topPixels = 0;
};

// Where the counter's clicks stand. Off until switched on; Unavailable once a
// switch-on found no sound, and then for the rest of the session.
enum class SoundState { Off, Starting, On, Unavailable };
enum class SoundTrouble {
    None,
    NoPlugin, // the program's sound code or the audio library is missing
    NoServer, // no sound server runs
    NotAnswering, // a sound server took the connection and did not answer
    ServerGone, // the sound server went away, or stopped taking the clicks
};
struct SoundStatus {
    SoundState state = SoundState::Off;
    SoundTrouble trouble = SoundTrouble::None;
};

class RuntimeServices {
public:
    virtual ~RuntimeServices() = default;

    // Dispatches every pending window event; their handlers run to completion
    // inside the call.
    virtual void PumpEvents() = 0;
    // Dispatches the pending window events as PumpEvents does, and those that
    // come after them, until the clock has moved on by `mostSeconds` from
    // `reading`, the caller's last reading of ClockSeconds, so that the
    // caller is back on time to read it again. It may return sooner, for
    // instance when a run started by one of those events has ended.
    virtual void waitForEvents(float reading, float mostSeconds) = 0;
    // Seconds since local midnight, starting again from 0 at midnight.
    virtual float ClockSeconds() = 0;
    // Reseeds the random source from the clock, so each run draws a new sequence.
    virtual void SeedRandom() = 0;
    // The next uniform number in [0, 1).
    virtual float RandomUniform() = 0;
    // A modal box with the text and one OK button, titled with the program's name.
    virtual void ShowMessage(const std::string& text, MessageStyle style) = 0;
    // Says `message` to the desktop's screen reader, after what it is saying
    // now, while the focus stays where it is; nothing is said while another
    // program has the focus.
    virtual void Announce(const std::string& message) = 0;
    // Ends the program at once: no further handler runs, not even the one that
    // was suspended in a running decay loop.
    [[noreturn]] virtual void EndProgram() = 0;
    // Opens the teacher's class view as a program of its own, which goes on
    // when this one ends; false if it could not be started.
    virtual bool StartClassView() = 0;
    // Sending a result to the class: the pupil picks one of the class views
    // that answered, by the code each shows; nothing if the pupil cancels.
    // Without a desktop to ask, nothing is picked.
    virtual std::optional<std::size_t> ChooseClassView(
        const std::string& question, const std::vector<std::string>& codes)
    {
        (void)question;
        (void)codes;
        return std::nullopt;
    }
    // Asks the pupil for the address a class view shows, saying why it is
    // asked, with what was typed last ready to be mended; the text as typed,
    // nothing if the pupil cancels.
    virtual std::optional<std::string> AskClassAddress(
        const std::string& question, const std::string& typedLast)
    {
        (void)question;
        (void)typedLast;
        return std::nullopt;
    }
    // The whole of the screen the window opens on, in pixels.
    virtual ScreenSize screenPixels() = 0;
    // Puts on the screen at once whatever the windows have still to paint;
    // services that paint each change as it comes have nothing to do.
    virtual void showPendingRepaints() { }

    // Switches the counter's clicks on or off; nothing happens once sound is
    // unavailable. Switching on returns at once, before any sound is heard.
    virtual void switchSound(bool on) { (void)on; }
    virtual SoundStatus soundStatus() { return {}; }
    // Hands one tick's decays to the clicks, never waiting for the sound;
    // nothing while sound is off.
    virtual void countClicks(int decays) { (void)decays; }
    // `changed` is called, on the window's thread, whenever the sound's status
    // changes by itself: the sound came on, or was found unavailable.
    virtual void onSoundChanged(std::function<void()> changed) { (void)changed; }
};
