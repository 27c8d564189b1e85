/*
 * Replaces the desktop notification service with a list of posts and answers set by the test. Both
 * answer callbacks run inside the call itself, so no event loop is needed.
 */
#pragma once

#include "platform/ports/notificationsink.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace orvane::app::test {

// Records what would have been shown; `serverAvailable` and `failure` set its answers.
class FakeNotificationSink final : public NotificationSink {
public:
    struct Post {
        QString title;
        QString body;
    };

    bool serverAvailable = true;
    std::optional<QString> failure;
    std::vector<Post> posts;

    void checkServer(ServerAnswer answer) override { answer(serverAvailable); }
    void post(const QString &title, const QString &body, PostAnswer answer) override {
        // Recorded before the outcome is chosen, so a post that is made to fail still appears in
        // `posts` and titles().
        posts.push_back({title, body});
        if (failure)
            answer(orvane::fail({orvane::Error::Kind::serviceFailed, {}, failure->toStdString()}));
        else
            answer({});
    }

    QStringList titles() const {
        QStringList out;
        for (const Post &p : posts)
            out << p.title;
        return out;
    }
};

} // namespace orvane::app::test
