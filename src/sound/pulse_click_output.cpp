// The sound plugin: the counter's clicks played through a PulseAudio (or
// pipewire-pulse) server, on the client library's threaded main loop. Every
// call that talks to the server runs on that loop's own thread; the
// program's thread only locks the loop briefly to start or stop it, which
// never waits on the server.
#include "sound/click_output_api.h"
#include "sound/click_train.h"

#include <pulse/pulseaudio.h>

#include <atomic>
#include <new>

struct ClickOutput {
    explicit ClickOutput(std::uint64_t seed) : train(ring, seed) { }

    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    pa_time_event* limit = nullptr;
    std::uint32_t limitMs = 0;
    unsigned writes = 0; // the stream's write requests so far
    ClickRing ring;
    ClickTrain train;
    std::atomic<ClickOutputState> state{ClickOutputState::Connecting};
    std::atomic<ClickOutputFailure> failure{ClickOutputFailure::None};
    ClickOutputNotify notify = nullptr;
    void* notifyContext = nullptr;
};

namespace {

// Runs on the loop's thread, or with the loop locked.
void dropConnection(ClickOutput& output)
{
    if (output.limit != nullptr) {
        pa_threaded_mainloop_get_api(output.loop)->time_free(output.limit);
        output.limit = nullptr;
    }
    if (output.stream != nullptr) {
        pa_stream_set_state_callback(output.stream, nullptr, nullptr);
        pa_stream_set_write_callback(output.stream, nullptr, nullptr);
        pa_stream_disconnect(output.stream);
        pa_stream_unref(output.stream);
        output.stream = nullptr;
    }
    if (output.context != nullptr) {
        pa_context_set_state_callback(output.context, nullptr, nullptr);
        pa_context_disconnect(output.context);
        pa_context_unref(output.context);
        output.context = nullptr;
    }
}

void changeState(ClickOutput& output, ClickOutputState state, ClickOutputFailure failure)
{
    if (output.state.load() == ClickOutputState::Failed)
        return;
    output.failure.store(failure);
    output.state.store(state);
    if (output.notify != nullptr)
        output.notify(output.notifyContext);
}

void fail(ClickOutput& output, ClickOutputFailure why)
{
    if (output.state.load() == ClickOutputState::Failed)
        return;
    dropConnection(output);
    changeState(output, ClickOutputState::Failed, why);
}

void writeClicks(pa_stream* stream, size_t bytes, void* userdata)
{
    auto& output = *static_cast<ClickOutput*>(userdata);
    void* data = nullptr;
    if (pa_stream_begin_write(stream, &data, &bytes) < 0 || data == nullptr)
        return;
    const size_t frames = bytes / sizeof(float);
    output.train.fill(static_cast<float*>(data), frames);
    pa_stream_write(stream, data, frames * sizeof(float), nullptr, 0, PA_SEEK_RELATIVE);
    // The first request fills the server's buffer at once, and a sink may
    // take a while before it plays; the second comes as the sound is heard.
    // Ticks handed over before it would pile up in the ring and be lost.
    if (++output.writes == 2)
        changeState(output, ClickOutputState::Playing, ClickOutputFailure::None);
}

void streamChanged(pa_stream* stream, void* userdata)
{
    auto& output = *static_cast<ClickOutput*>(userdata);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        if (output.limit != nullptr) {
            pa_threaded_mainloop_get_api(output.loop)->time_free(output.limit);
            output.limit = nullptr;
        }
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        fail(output, ClickOutputFailure::ServerGone);
        break;
    default:
        break;
    }
}

void openStream(ClickOutput& output)
{
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, ClickTiming::SampleRate, 1};
    output.stream = pa_stream_new(output.context, "Counter clicks", &format, nullptr);
    if (output.stream == nullptr) {
        fail(output, ClickOutputFailure::ServerGone);
        return;
    }
    pa_stream_set_state_callback(output.stream, streamChanged, &output);
    pa_stream_set_write_callback(output.stream, writeClicks, &output);
    // 60 ms in the server, asked for 10 ms at a time: a click is heard within
    // 150 ms of its tick, the stream is fed a tick at a time, and a busy
    // machine has time to come back to it before it runs dry.
    const auto bytesOf = [&](pa_usec_t usec) {
        return static_cast<std::uint32_t>(pa_usec_to_bytes(usec, &format));
    };
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.tlength = bytesOf(60 * PA_USEC_PER_MSEC);
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = bytesOf(10 * PA_USEC_PER_MSEC);
    attributes.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(output.stream, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY,
                                   nullptr, nullptr)
        < 0)
        fail(output, ClickOutputFailure::ServerGone);
}

void contextChanged(pa_context* context, void* userdata)
{
    auto& output = *static_cast<ClickOutput*>(userdata);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        openStream(output);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        fail(output, output.state.load() == ClickOutputState::Playing ? ClickOutputFailure::ServerGone
                                                                      : ClickOutputFailure::NoServer);
        break;
    default:
        break;
    }
}

void limitReached(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* userdata)
{
    auto& output = *static_cast<ClickOutput*>(userdata);
    api->time_free(event);
    output.limit = nullptr;
    if (output.state.load() == ClickOutputState::Connecting)
        fail(output, ClickOutputFailure::NotAnswering);
}

void connectNow(pa_mainloop_api*, void* userdata)
{
    auto& output = *static_cast<ClickOutput*>(userdata);
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(output.loop);
    output.context = pa_context_new(api, "KORVELIX");
    if (output.context == nullptr) {
        fail(output, ClickOutputFailure::NoServer);
        return;
    }
    pa_context_set_state_callback(output.context, contextChanged, &output);
    // The library's own limit is 30 s, and it would start a server of its
    // own where none runs: neither suits a class.
    output.limit = pa_context_rttime_new(output.context,
                                         pa_rtclock_now() + output.limitMs * PA_USEC_PER_MSEC,
                                         limitReached, &output);
    if (pa_context_connect(output.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        fail(output, ClickOutputFailure::NoServer);
}

ClickOutput* openOutput(std::uint32_t connectLimitMs, std::uint64_t seed, ClickOutputNotify notify,
                        void* context)
{
    auto* output = new (std::nothrow) ClickOutput(seed);
    if (output == nullptr)
        return nullptr;
    output->limitMs = connectLimitMs;
    output->notify = notify;
    output->notifyContext = context;
    output->loop = pa_threaded_mainloop_new();
    if (output->loop == nullptr || pa_threaded_mainloop_start(output->loop) < 0) {
        if (output->loop != nullptr)
            pa_threaded_mainloop_free(output->loop);
        output->loop = nullptr;
        output->state.store(ClickOutputState::Failed);
        output->failure.store(ClickOutputFailure::NoServer);
        return output;
    }
    pa_threaded_mainloop_lock(output->loop);
    pa_mainloop_api_once(pa_threaded_mainloop_get_api(output->loop), connectNow, output);
    pa_threaded_mainloop_unlock(output->loop);
    return output;
}

ClickOutputState stateOf(const ClickOutput* output) { return output->state.load(); }

ClickOutputFailure failureOf(const ClickOutput* output) { return output->failure.load(); }

bool pushClicks(ClickOutput* output, std::uint32_t decays)
{
    if (output->state.load(std::memory_order_acquire) != ClickOutputState::Playing)
        return false;
    return output->ring.push(decays);
}

void setLog(ClickOutput* output, ClickLog* log)
{
    if (output->loop != nullptr)
        pa_threaded_mainloop_lock(output->loop);
    output->train.setLog(log);
    if (output->loop != nullptr)
        pa_threaded_mainloop_unlock(output->loop);
}

void closeOutput(ClickOutput* output)
{
    if (output->loop != nullptr) {
        // Once the loop's thread has stopped, no callback can run, not even
        // a connection still waiting to be made; what is left is dropped
        // here, which closes the socket without a word to the server.
        pa_threaded_mainloop_stop(output->loop);
        dropConnection(*output);
        pa_threaded_mainloop_free(output->loop);
    }
    delete output;
}

constexpr ClickOutputFunctions functions{openOutput, stateOf, failureOf, pushClicks, setLog, closeOutput};

} // namespace

extern "C" __attribute__((visibility("default"))) const ClickOutputFunctions* korvelixClickOutputFunctions()
{
    return &functions;
}
