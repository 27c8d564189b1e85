#include "shell/lazyicon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace orvane::app {

namespace {

class LazyIconEngine final : public QIconEngine {
public:
    LazyIconEngine(std::vector<int> sizes, std::function<QImage(int)> paint, IconPictures pictures)
        : sizes_(std::move(sizes)), paint_(std::move(paint)), pictures_(pictures),
          made_(std::make_shared<std::map<int, QIcon>>()) {
        std::sort(sizes_.begin(), sizes_.end());
        sizes_.erase(std::unique(sizes_.begin(), sizes_.end()), sizes_.end());
        std::erase_if(sizes_, [](int s) { return s <= 0; });
    }

    QIconEngine *clone() const override { return new LazyIconEngine(*this); }
    QString key() const override { return QStringLiteral("OrvaneLazyIcon"); }
    bool isNull() override { return sizes_.empty() || !paint_; }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        // An icon of pixmaps lists those added for the mode and state asked: ours are normal
        // and off.
        QList<QSize> out;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (int s : sizes_)
                out.append(QSize(s, s));
        return out;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        // Measured without painting: the size picked, shrunk to fit what was asked.
        if (isNull())
            return {};
        const int pixels = picked(size);
        QSize actual(pixels, pixels);
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        // `size` is in device pixels already: the icon of one size must not scale it again.
        return made(size).pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        made(rect.size() * ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    // The size an icon holding every size picks for `size`: the smallest that covers its
    // area, else the largest.
    int picked(const QSize &size) const {
        const long long area = static_cast<long long>(size.width()) * size.height();
        const auto it = std::find_if(sizes_.begin(), sizes_.end(), [area](int s) {
            return static_cast<long long>(s) * s >= area;
        });
        return it == sizes_.end() ? sizes_.back() : *it;
    }
    // That size as an icon of its own, which scales and draws it as the full one would;
    // painted once if the pictures are kept.
    QIcon made(const QSize &size) {
        if (isNull())
            return {};
        const int pixels = picked(size);
        if (pictures_ == IconPictures::paintedEachTime)
            return QIcon(QPixmap::fromImage(paint_(pixels)));
        auto found = made_->find(pixels);
        if (found == made_->end())
            found = made_->emplace(pixels, QIcon(QPixmap::fromImage(paint_(pixels)))).first;
        return found->second;
    }

    std::vector<int> sizes_;
    std::function<QImage(int)> paint_;
    IconPictures pictures_;
    // Shared by the copies Qt makes of an icon: each size is painted once for all of them.
    std::shared_ptr<std::map<int, QIcon>> made_;
};

} // namespace

QIcon lazyIcon(std::vector<int> sizes, std::function<QImage(int)> paint, IconPictures pictures) {
    return QIcon(new LazyIconEngine(std::move(sizes), std::move(paint), pictures));
}

} // namespace orvane::app
