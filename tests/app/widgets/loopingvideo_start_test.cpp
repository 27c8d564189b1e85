// A video starts without its decoder's thread starting an output while the window's thread is
// in the player's opening seek.
//
// Qt 6.4's GStreamer player ends setSource with a seek on the window's thread. If its decoder
// starts the picture's output on its own thread at that moment, the two can wait on each other
// for ever: a frozen window, now and then, on a busy machine. Here the definitions below stand
// in front of GStreamer's own (the program's symbols come first) and hold the opening seek back
// until the decoder starts the output, as a busy machine may, so the unlucky order is there
// every time unless the player cannot get to it.

#include "panels/avi.h"
#include "widgets/loopingvideo.h"

#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// GStreamer's types, as far as these stand-ins use them.
using Element = void;
constexpr int statePaused = 3;

// Where the two threads stand. Only the first opening seek and the first start of the picture's
// output are watched.
struct Meeting {
    std::mutex mutex;
    std::condition_variable changed;
    bool inOpeningSeek = false;  // the window's thread is in its first seek
    bool outputStarting = false; // the decoder's thread has begun to start the picture's output
    bool startedDuringSeek = false;
    std::atomic<bool> armed{false};
    std::atomic<bool> outputSeen{false};
    std::atomic<bool> seekSeen{false};

    static Meeting &get() {
        static Meeting *const meeting = new Meeting;
        return *meeting;
    }
};

// GStreamer's own function of that name. The library comes in with Qt's plugin, opened for the
// plugin alone, so it is looked up by its handle rather than by the search after this program.
template <typename Function> Function gstreamer(const char *name) {
    static void *const library = dlopen("libgstreamer-1.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

bool onWindowThread() {
    return QCoreApplication::instance() &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

bool isPictureOutput(Element *element) {
    using NameOf = char *(*)(void *);
    using Free = void (*)(void *);
    static const auto nameOf = gstreamer<NameOf>("gst_object_get_name");
    static const auto release = gstreamer<Free>("g_free");
    if (!nameOf || !release || !element)
        return false;
    char *name = nameOf(element);
    const bool is = name && std::strcmp(name, "videoOutput") == 0;
    release(name);
    return is;
}

} // namespace

extern "C" {

int gst_element_set_state(Element *element, int state) {
    using Real = int (*)(Element *, int);
    static const auto real = gstreamer<Real>("gst_element_set_state");
    Meeting &m = Meeting::get();
    if (m.armed && state == statePaused && !onWindowThread() && isPictureOutput(element) &&
        !m.outputSeen.exchange(true)) {
        const std::lock_guard lock(m.mutex);
        m.outputStarting = true;
        m.startedDuringSeek = m.inOpeningSeek;
        m.changed.notify_all();
    }
    return real(element, state);
}

int gst_element_seek(Element *element, double rate, int format, int flags, int startType,
                     long long start, int stopType, long long stop) {
    using Real = int (*)(Element *, double, int, int, int, long long, int, long long);
    static const auto real = gstreamer<Real>("gst_element_seek");
    Meeting &m = Meeting::get();
    if (!m.armed || !onWindowThread() || m.seekSeen.exchange(true))
        return real(element, rate, format, flags, startType, start, stopType, stop);
    // The seek is held back until the decoder's thread starts the output, as a busy machine
    // may hold it back; a player that cannot start one then goes on after a while.
    {
        std::unique_lock lock(m.mutex);
        m.inOpeningSeek = true;
        m.changed.wait_for(lock, 5s, [&] { return m.outputStarting; });
    }
    const int sent = real(element, rate, format, flags, startType, start, stopType, stop);
    const std::lock_guard lock(m.mutex);
    m.inOpeningSeek = false;
    return sent;
}

} // extern "C"

namespace orvane::app {
namespace {

TEST(LoopingVideoStart, NoOutputStartsDuringTheOpeningSeekAndTheFirstFrameComes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<QImage> frames = testing::changingColourFrames();
    const QString path = dir.filePath(QStringLiteral("start.avi"));
    ASSERT_TRUE(testing::AviWriter::write(path, frames, 12));

    // A frozen window thread cannot fail the test by itself: this one says what happened.
    std::atomic<bool> finished{false};
    std::thread watchdog([&] {
        for (int i = 0; i < 1200 && !finished; ++i)
            std::this_thread::sleep_for(100ms);
        if (!finished) {
            std::fprintf(stderr, "The window's thread is still in the player after 120 s: the "
                                 "opening seek and the decoder wait on each other.\n");
            std::_Exit(1);
        }
    });

    Meeting::get().armed = true;
    LoopingVideo video(QUrl::fromLocalFile(path), LoopingVideo::Controls::none);
    video.resize(64, 48);
    video.show();
    const bool framed = QTest::qWaitFor([&] { return !video.currentFrame().isNull(); }, 60000);
    finished = true;
    watchdog.join();
    EXPECT_TRUE(framed) << "no frame, player error: "
                        << video.player()->errorString().toStdString();
    EXPECT_TRUE(Meeting::get().outputSeen);
    EXPECT_FALSE(Meeting::get().startedDuringSeek)
        << "the decoder's thread started the picture's output during the opening seek";
}

} // namespace
} // namespace orvane::app
