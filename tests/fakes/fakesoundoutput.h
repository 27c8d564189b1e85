/*
 * Replaces audio playback with a text journal that the output and the sounds it loads write to
 * together, so entries from several sounds keep their order.
 */
#pragma once

#include "platform/sound/soundoutput.h"

#include <QStringList>

#include <memory>

namespace orvane::app::test {

// Records loads, plays and stops as text: "load work_start.wav", "play work_start.wav 0.8",
// "stop work_start.wav". A URL in `unloadable` fails to load.
class FakeSoundOutput final : public SoundOutput {
public:
    struct Journal {
        QStringList entries;
    };

    // Shared ownership lets a loaded sound go on writing after the output that made it is
    // destroyed.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    QStringList unloadable;

    std::unique_ptr<LoadedSound> load(const QUrl &url) override {
        const QString name = url.fileName();
        journal->entries << QStringLiteral("load ") + name;
        // Compares the bare file name, not the whole URL. The attempt is already in the journal by
        // then, so a failed load still leaves its "load" entry.
        if (unloadable.contains(name))
            return nullptr;
        return std::make_unique<Sound>(name, journal);
    }

    QStringList entries() const { return journal->entries; }
    void clear() { journal->entries.clear(); }

private:
    class Sound final : public LoadedSound {
    public:
        Sound(QString name, std::shared_ptr<Journal> journal)
            : name_(std::move(name)), journal_(std::move(journal)) {}
        void play(float volume) override {
            journal_->entries << QStringLiteral("play %1 %2").arg(name_).arg(volume);
        }
        void stop() override { journal_->entries << QStringLiteral("stop ") + name_; }

    private:
        QString name_;
        std::shared_ptr<Journal> journal_;
    };
};

} // namespace orvane::app::test
