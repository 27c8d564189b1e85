// Qt's audio engine ends its PulseAudio connection at exit from the main thread without taking
// its loop's lock; the loop thread then races it over the same event list and libpulse aborts the
// process now and then. The race itself is too rare to catch, so this checks the guard against it:
// a context ended from outside its loop is ended while that loop's lock is held. The functions
// are looked up the way Qt's library finds them at run time, so what this program defines in
// front of libpulse is what is called here too.

#include <dlfcn.h>

#include <QAudioDevice>
#include <QMediaDevices>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace {

extern "C" {
struct pa_threaded_mainloop;
struct pa_mainloop_api;
struct pa_context;
using pa_context_notify_cb_t = void (*)(pa_context *, void *);
}

// libpulse's values for these.
constexpr int contextReady = 4;
constexpr int contextFailed = 5;
constexpr int contextTerminated = 6;

struct Pulse {
    template <typename Function> static Function find(const char *name) {
        return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    }
    using Loop = pa_threaded_mainloop *;
    Loop (*loopNew)() = find<Loop (*)()>("pa_threaded_mainloop_new");
    int (*loopStart)(Loop) = find<int (*)(Loop)>("pa_threaded_mainloop_start");
    void (*loopStop)(Loop) = find<void (*)(Loop)>("pa_threaded_mainloop_stop");
    void (*loopFree)(Loop) = find<void (*)(Loop)>("pa_threaded_mainloop_free");
    void (*lock)(Loop) = find<void (*)(Loop)>("pa_threaded_mainloop_lock");
    void (*unlock)(Loop) = find<void (*)(Loop)>("pa_threaded_mainloop_unlock");
    void (*wait)(Loop) = find<void (*)(Loop)>("pa_threaded_mainloop_wait");
    void (*signal)(Loop, int) = find<void (*)(Loop, int)>("pa_threaded_mainloop_signal");
    pa_mainloop_api *(*api)(Loop) =
        find<pa_mainloop_api *(*)(Loop)>("pa_threaded_mainloop_get_api");
    pa_context *(*contextNew)(pa_mainloop_api *, const char *) =
        find<pa_context *(*)(pa_mainloop_api *, const char *)>("pa_context_new");
    void (*onState)(pa_context *, pa_context_notify_cb_t, void *) =
        find<void (*)(pa_context *, pa_context_notify_cb_t, void *)>(
            "pa_context_set_state_callback");
    int (*connect)(pa_context *, const char *, int, const void *) =
        find<int (*)(pa_context *, const char *, int, const void *)>("pa_context_connect");
    int (*state)(const pa_context *) = find<int (*)(const pa_context *)>("pa_context_get_state");
    void (*disconnect)(pa_context *) = find<void (*)(pa_context *)>("pa_context_disconnect");
    void (*unref)(pa_context *) = find<void (*)(pa_context *)>("pa_context_unref");

    bool complete() const {
        return loopNew && loopStart && loopStop && loopFree && lock && unlock && wait && signal &&
               api && contextNew && onState && connect && state && disconnect && unref;
    }
};

struct Probe {
    Probe(const Pulse &p, pa_threaded_mainloop *l) : pulse(p), loop(l) {}
    const Pulse &pulse;
    pa_threaded_mainloop *loop;
    bool ending = false;
    // Another thread, trying the loop's lock while the context is being ended; joined by the
    // test once the disconnect is over.
    std::thread other;
    std::mutex mutex;
    std::condition_variable changed;
    bool otherGotTheLock = false;
    bool otherGotTheLockDuringTheEnd = false;
};

void signalLoop(pa_context *, void *data) {
    auto *probe = static_cast<Probe *>(data);
    probe->pulse.signal(probe->loop, 0);
}

// Runs on the ending thread, inside the disconnect. If the lock is held here, the other thread
// cannot take it until the disconnect is over; if not, it takes it at once.
void tryTheLockElsewhere(pa_context *context, void *data) {
    auto *probe = static_cast<Probe *>(data);
    if (probe->ending || probe->pulse.state(context) != contextTerminated)
        return;
    probe->ending = true;
    probe->other = std::thread([probe] {
        probe->pulse.lock(probe->loop);
        {
            const std::lock_guard guard(probe->mutex);
            probe->otherGotTheLock = true;
        }
        probe->changed.notify_all();
        probe->pulse.unlock(probe->loop);
    });
    // Unguarded, the other thread gets the lock within microseconds; a slow machine can only
    // make this miss a fault, never report one that is not there.
    std::unique_lock guard(probe->mutex);
    probe->otherGotTheLockDuringTheEnd = probe->changed.wait_for(
        guard, std::chrono::seconds(2), [probe] { return probe->otherGotTheLock; });
}

} // namespace

TEST(PulseAudioTeardown, AContextEndedFromOutsideItsLoopIsEndedUnderTheLoopsLock) {
    // Qt's engine loads libpulse; the audio outputs show the server is there.
    ASSERT_FALSE(QMediaDevices::audioOutputs().isEmpty());
    const Pulse pulse;
    ASSERT_TRUE(pulse.complete());

    pa_threaded_mainloop *const loop = pulse.loopNew();
    ASSERT_NE(loop, nullptr);
    ASSERT_EQ(pulse.loopStart(loop), 0);
    Probe probe{pulse, loop};
    pulse.lock(loop);
    pa_context *const context = pulse.contextNew(pulse.api(loop), "orvane-teardown-test");
    ASSERT_NE(context, nullptr);
    pulse.onState(context, signalLoop, &probe);
    ASSERT_EQ(pulse.connect(context, nullptr, 0, nullptr), 0);
    int state = pulse.state(context);
    while (state != contextReady && state != contextFailed && state != contextTerminated) {
        pulse.wait(loop);
        state = pulse.state(context);
    }
    pulse.onState(context, tryTheLockElsewhere, &probe);
    pulse.unlock(loop);
    ASSERT_EQ(state, contextReady);

    // As Qt's engine does at exit: from the main thread, the loop still running, no lock taken.
    pulse.disconnect(context);
    pulse.unref(context);
    ASSERT_TRUE(probe.ending);
    probe.other.join();

    EXPECT_FALSE(probe.otherGotTheLockDuringTheEnd);
    EXPECT_TRUE(probe.otherGotTheLock);
    pulse.loopStop(loop);
    pulse.loopFree(loop);
}
