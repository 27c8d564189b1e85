/*
 * Checks how the desktop's wish for reduced motion is read on KDE. The fixture points the
 * environment at a temporary settings folder, each test writes an animation factor there, and the
 * answer arrives through a callback tied to a context object. The tests run the event loop
 * themselves, because the callback must come from it and not from inside the call.
 */
#include "platform/services/desktopmotion.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace orvane::app {
namespace {

// KDE's answer comes from its own settings file, with no child process to wait for.
class DesktopMotionOnKde : public ::testing::Test {
protected:
    void SetUp() override {
        savedDesktop_ = qgetenv("XDG_CURRENT_DESKTOP");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("XDG_CURRENT_DESKTOP", savedDesktop_);
        qputenv("XDG_CONFIG_HOME", savedConfig_);
    }
    void writeFactor(const char *factor) {
        QFile f(QDir(config_.path()).filePath(QStringLiteral("kdeglobals")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[KDE]\nAnimationDurationFactor=") + factor + "\n");
    }

    // A fresh folder for each test, so the user's own kdeglobals is neither read nor overwritten.
    QTemporaryDir config_;
    QByteArray savedDesktop_;
    QByteArray savedConfig_;
};

TEST_F(DesktopMotionOnKde, AnswersLaterFromTheEventLoopNeverDuringTheCall) {
    // Only a factor of 0 counts as reduced motion; 0.5 shortens animations but leaves them on.
    const std::pair<const char *, bool> cases[] = {{"0", true}, {"0.5", false}};
    for (const auto &[factor, reduces] : cases) {
        SCOPED_TRACE(factor);
        writeFactor(factor);
        QObject context;
        // The outer optional tells whether the callback ran, the inner one is its answer, which
        // may itself be empty.
        std::optional<std::optional<bool>> answer;
        readDesktopReducesMotion(&context, [&](std::optional<bool> r) { answer = r; });
        EXPECT_FALSE(answer.has_value()) << "the first paint does not wait for the desktop";
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
        EXPECT_EQ(*answer, std::optional<bool>(reduces));
    }
}

TEST_F(DesktopMotionOnKde, NoAnswerOnceTheContextIsGone) {
    writeFactor("0");
    bool called = false;
    auto context = std::make_unique<QObject>();
    readDesktopReducesMotion(context.get(), [&](std::optional<bool>) { called = true; });
    // Destroyed before any event is handled, so the answer is still outstanding.
    context.reset();
    // A marker queued after the question: once it arrives, a queued answer would have too.
    bool marker = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { marker = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return marker; }, 10000));
    EXPECT_FALSE(called);
}

} // namespace
} // namespace orvane::app
