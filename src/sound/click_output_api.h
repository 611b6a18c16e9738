// What the sound plugin offers the program: one table of plain functions,
// looked up by one name once the plugin is loaded. The program is built
// without the audio library; only the plugin links it.
#pragma once

#include <cstdint>

struct ClickLog;
struct ClickOutput;

enum class ClickOutputState : int {
    Connecting, // asking the sound server for a stream
    Playing, // the stream plays the ticks handed over
    Failed, // no sound; failure() says why
};

enum class ClickOutputFailure : int {
    None,
    NoServer, // no sound server to connect to
    NotAnswering, // a server took the connection but did not answer in time
    ServerGone, // the server closed the connection or the stream
};

// Called on the audio library's own thread whenever the state changes.
using ClickOutputNotify = void (*)(void* context);

struct ClickOutputFunctions {
    // Starts connecting and returns at once: the connection is made on the
    // audio library's thread, and given up after `connectLimitMs`.
    ClickOutput* (*open)(std::uint32_t connectLimitMs, std::uint64_t seed,
                         ClickOutputNotify notify, void* context);
    ClickOutputState (*state)(const ClickOutput* output);
    ClickOutputFailure (*failure)(const ClickOutput* output);
    // Hands one tick's decays over without waiting; false when they are not
    // played (not playing yet, or the stream has stopped reading).
    bool (*push)(ClickOutput* output, std::uint32_t decays);
    // Lets the stream record what it plays; set before it plays.
    void (*setLog)(ClickOutput* output, ClickLog* log);
    // Disconnects and frees the output; no notification comes after it.
    void (*close)(ClickOutput* output);
};

// The one name the program looks up.
#define KORVELIX_CLICK_OUTPUT_SYMBOL "korvelixClickOutputFunctions"
using ClickOutputEntry = const ClickOutputFunctions* (*)();
