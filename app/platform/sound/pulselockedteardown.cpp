// Qt 6.4's PulseAudio engine is a global that ends its server connection from its destructor,
// on the main thread after main() has returned, without taking the lock of the thread that runs
// PulseAudio's loop. Every event the disconnect frees wakes that thread, which then tidies the
// same event list and count at the same time; now and then the count goes wrong and libpulse
// aborts the process at exit ("Assertion 'm->io_events_please_scan == 0' failed"), after all its
// work is done. Nothing of ours can make that teardown idle: it runs after every object of ours
// is gone, whatever the order we destroy them in. Later Qt releases take the lock there.
//
// Until the Qt we build against does, these definitions stand in front of libpulse's own: in the
// media module, which the dynamic linker searches before the libraries it brought (Qt Multimedia,
// libpulse), and in a program that links them, whose symbols come first: they note which threaded
// loop each context runs on, and disconnect or release a context under that loop's lock when the
// caller is not the loop's own thread. The lock is recursive, so a caller that already holds it,
// as every careful caller does, sees no change. Each call goes on to libpulse's own function.

#include <dlfcn.h>

#include <mutex>
#include <unordered_map>

extern "C" {
struct pa_threaded_mainloop;
struct pa_mainloop_api;
struct pa_context;
struct pa_proplist;
}

namespace {

template <typename Function> Function libpulse(const char *name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Which threaded loop each API table and each context belongs to. Never destroyed: the Qt
// engine's teardown runs among the static destructors, in no order relative to ours.
struct Loops {
    std::mutex mutex;
    std::unordered_map<pa_mainloop_api *, pa_threaded_mainloop *> byApi;
    std::unordered_map<pa_context *, pa_threaded_mainloop *> byContext;

    static Loops &get() {
        static Loops *const loops = new Loops;
        return *loops;
    }

    void noteContext(pa_context *context, pa_mainloop_api *api) {
        if (!context)
            return;
        const std::lock_guard guard(mutex);
        const auto loop = byApi.find(api);
        // A context on a loop of another kind, or a reused address, is not ours to lock.
        if (loop == byApi.end())
            byContext.erase(context);
        else
            byContext[context] = loop->second;
    }

    pa_threaded_mainloop *loopOf(pa_context *context) {
        const std::lock_guard guard(mutex);
        const auto loop = byContext.find(context);
        return loop == byContext.end() ? nullptr : loop->second;
    }
};

// Runs `call` under the lock of the loop `context` runs on, unless this thread is that loop's.
template <typename Call> void underLoopLock(pa_context *context, Call call) {
    using Loop = pa_threaded_mainloop *;
    static const auto inThread = libpulse<int (*)(Loop)>("pa_threaded_mainloop_in_thread");
    static const auto lock = libpulse<void (*)(Loop)>("pa_threaded_mainloop_lock");
    static const auto unlock = libpulse<void (*)(Loop)>("pa_threaded_mainloop_unlock");
    pa_threaded_mainloop *const loop = Loops::get().loopOf(context);
    if (!loop || !inThread || !lock || !unlock || inThread(loop)) {
        call();
        return;
    }
    lock(loop);
    call();
    unlock(loop);
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) pa_mainloop_api *
pa_threaded_mainloop_get_api(pa_threaded_mainloop *loop) {
    static const auto next =
        libpulse<pa_mainloop_api *(*)(pa_threaded_mainloop *)>("pa_threaded_mainloop_get_api");
    pa_mainloop_api *const api = next(loop);
    if (api) {
        Loops &loops = Loops::get();
        const std::lock_guard guard(loops.mutex);
        loops.byApi[api] = loop;
    }
    return api;
}

__attribute__((visibility("default"))) void pa_threaded_mainloop_free(pa_threaded_mainloop *loop) {
    static const auto next =
        libpulse<void (*)(pa_threaded_mainloop *)>("pa_threaded_mainloop_free");
    {
        Loops &loops = Loops::get();
        const std::lock_guard guard(loops.mutex);
        std::erase_if(loops.byApi, [loop](const auto &entry) { return entry.second == loop; });
        std::erase_if(loops.byContext, [loop](const auto &entry) { return entry.second == loop; });
    }
    next(loop);
}

__attribute__((visibility("default"))) pa_context *pa_context_new(pa_mainloop_api *api,
                                                                  const char *name) {
    static const auto next =
        libpulse<pa_context *(*)(pa_mainloop_api *, const char *)>("pa_context_new");
    pa_context *const context = next(api, name);
    Loops::get().noteContext(context, api);
    return context;
}

__attribute__((visibility("default"))) pa_context *
pa_context_new_with_proplist(pa_mainloop_api *api, const char *name, const pa_proplist *props) {
    static const auto next =
        libpulse<pa_context *(*)(pa_mainloop_api *, const char *, const pa_proplist *)>(
            "pa_context_new_with_proplist");
    pa_context *const context = next(api, name, props);
    Loops::get().noteContext(context, api);
    return context;
}

__attribute__((visibility("default"))) void pa_context_disconnect(pa_context *context) {
    static const auto next = libpulse<void (*)(pa_context *)>("pa_context_disconnect");
    underLoopLock(context, [&] { next(context); });
}

__attribute__((visibility("default"))) void pa_context_unref(pa_context *context) {
    static const auto next = libpulse<void (*)(pa_context *)>("pa_context_unref");
    underLoopLock(context, [&] { next(context); });
}

} // extern "C"
