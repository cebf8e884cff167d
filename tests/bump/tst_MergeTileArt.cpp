// The 19 Bump tile pictures: each level has its own picture at the size and pixel ratio asked
// for, the ring takes its suit's colour (and glows for the honours only), dimming takes the colour
// out, and the warm-up paints the large pictures once, in the background, after which smaller
// tiles are scaled from them with the same look. With DIVOZIZ_GRAB_DIR set it also writes a
// contact sheet of every tile in its three looks, for a look.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "bump/MergeTileCache.h"
#include "bump/MergeTilePainter.h"
#include "bump/rules/BoardGeometry.h"
#include "support/StateWaits.h"

namespace {

using Look = MergeTileLive::Look;

QColor at(const QImage& image, double xPoints, double yPoints) {
    const double r = image.devicePixelRatio();
    return QColor::fromRgba(
        image.pixel(static_cast<int>(xPoints * r), static_cast<int>(yPoints * r)));
}

double saturation(const QImage& image) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() > 200) {
                sum += c.hsvSaturationF();
                ++count;
            }
        }
    }
    return count ? sum / count : 0;
}

// The mean difference per channel of two pictures of one size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * a.width() * a.height());
}

void saveSheet(const QString& name, const QList<QImage>& images, int columns) {
    const QString dir = qEnvironmentVariable("DIVOZIZ_GRAB_DIR");
    if (dir.isEmpty() || images.isEmpty()) {
        return;
    }
    QSize cell;
    for (const QImage& image : images) {
        cell = cell.expandedTo(image.size());
    }
    cell += QSize(8, 8);
    const int rows = static_cast<int>((images.size() + columns - 1) / columns);
    QImage sheet(cell.width() * columns, cell.height() * rows, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(24, 40, 32));
    QPainter p(&sheet);
    for (qsizetype i = 0; i < images.size(); ++i) {
        QImage image = images.at(i);
        image.setDevicePixelRatio(1);
        p.drawImage(static_cast<int>(i % columns) * cell.width() + 4,
                    static_cast<int>(i / columns) * cell.height() + 4, image);
    }
    p.end();
    sheet.save(dir + u'/' + name + QStringLiteral(".png"));
}

}  // namespace

class MergeTileArtTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every level paints a picture of its own at its pixel size, ivory in the middle of the face.
    void everyLevelHasItsOwnPictureAtItsSize() {
        QList<QImage> pictures;
        for (int level = 1; level <= 19; ++level) {
            for (double ratio : {1.0, 2.0}) {
                const QImage image = MergeTileLive::render(level, 80, ratio, Look{});
                const double m = MergeTileLive::margin(level, 80, Look{});
                QCOMPARE(image.width(), static_cast<int>(std::lround((0.74 * 80 + 2 * m) * ratio)));
                QCOMPARE(image.height(), static_cast<int>(std::lround((80 + 2 * m) * ratio)));
                QCOMPARE(image.devicePixelRatio(), ratio);
                // The face's corner region is ivory, the picture's centre is not empty.
                const QColor corner = at(image, m + 4, m + 4);
                QVERIFY2(corner.red() > 200 && corner.green() > 195 && corner.alpha() == 255,
                         qPrintable(QStringLiteral("level %1").arg(level)));
            }
            pictures << MergeTileLive::render(level, 80, 1, Look{});
        }
        for (int i = 0; i < pictures.size(); ++i) {
            for (int j = i + 1; j < pictures.size(); ++j) {
                QVERIFY2(meanDifference(pictures[i], pictures[j]) > 0.5,
                         qPrintable(
                             QStringLiteral("levels %1 and %2 look alike").arg(i + 1).arg(j + 1)));
            }
        }
    }

    // The ring is drawn in the suit's colour on the outline; only levels 13 and up glow beyond it.
    void ringsTakeTheSuitColourAndOnlyHonoursGlow_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("glows");
        const QColor blue = QColor::fromRgbF(0.31, 0.56, 0.84);
        const QColor green = QColor::fromRgbF(0.27, 0.69, 0.42);
        const QColor red = QColor::fromRgbF(0.84, 0.35, 0.31);
        const QColor gold = QColor::fromRgbF(0.90, 0.75, 0.33);
        QTest::newRow("4 Bing") << 4 << blue << false;
        QTest::newRow("1 Bamboo") << 5 << green << false;
        QTest::newRow("8 Wan") << 12 << red << false;
        QTest::newRow("East") << 13 << gold << true;
        QTest::newRow("White Dragon") << 19 << gold << true;
    }
    void ringsTakeTheSuitColourAndOnlyHonoursGlow() {
        QFETCH(int, level);
        QFETCH(QColor, colour);
        QFETCH(bool, glows);
        QCOMPARE(mergeSuitColor(mergeSuitOfLevel(level)), colour);
        const double h = 100;
        const Look ringed{true, false};
        const QImage image = MergeTileLive::render(level, h, 1, ringed);
        const double m = MergeTileLive::margin(level, h, ringed);
        // On the left edge, half way down.
        const QColor ring = at(image, m, m + h / 2);
        QVERIFY2(std::abs(ring.red() - colour.red()) < 12 &&
                     std::abs(ring.green() - colour.green()) < 12 &&
                     std::abs(ring.blue() - colour.blue()) < 12,
                 qPrintable(ring.name()));
        const double ringWidth = mergeTileGeometry(h).ringWidth;
        const QColor beyond = at(image, std::max(0.0, m - ringWidth / 2 - 2), m + h / 2);
        QCOMPARE(beyond.alpha() > 25, glows);
    }

    // Dimming takes most of the colour out, ring included.
    void dimmingDesaturates() {
        for (int level : {1, 9, 17}) {
            const QImage lit = MergeTileLive::render(level, 80, 1, Look{true, false});
            const QImage dim = MergeTileLive::render(level, 80, 1, Look{true, true});
            QVERIFY(saturation(dim) < 0.6 * saturation(lit));
        }
        // A colour's spread about its grey is cut to 0.4.
        const QColor label = QColor::fromRgbF(0.84, 0.35, 0.31);
        const QColor dimmed = mergeDimmedColor(label);
        QCOMPARE(qRound((dimmed.redF() - dimmed.blueF()) * 1000),
                 qRound(0.4 * (0.84 - 0.31) * 1000));
    }

    // The warm-up paints the 19 large pictures once, off the main thread; a second call does
    // nothing. Afterwards a tile of a smaller size is scaled from its large picture and looks
    // like the one painted at its own size.
    void warmUpPaintsOnceAndSmallerTilesFollowIt() {
        MergeTileCache& cache = MergeTileCache::shared();
        // Before the warm-up a tile is painted at its own size.
        const QImage before = cache.image(7, 60, 1, Look{});
        QVERIFY(!before.isNull());
        QVERIFY(!cache.hasLarge(7));
        QSignalSpy ready(&cache, &MergeTileCache::readyChanged);
        cache.warm();
        QVERIFY(cache.warming());
        cache.warm();
        QTRY_VERIFY(cache.ready());
        QCOMPARE(ready.count(), 1);
        for (int level = 1; level <= 19; ++level) {
            QVERIFY(cache.hasLarge(level));
        }
        cache.warm();
        QCOMPARE(ready.count(), 1);

        const int painted = cache.paintedCount();
        // The same address is not painted again.
        QCOMPARE(cache.image(7, 60, 1, Look{}), before);
        QCOMPARE(cache.paintedCount(), painted);

        for (int level : {1, 8, 12, 16, 19}) {
            const QImage scaled = cache.image(level, 70, 2, Look{true, false});
            const QImage live = MergeTileLive::render(level, 70, 2, Look{true, false});
            QCOMPARE(scaled.size(), live.size());
            QVERIFY2(
                meanDifference(scaled, live) < 6.0,
                qPrintable(
                    QStringLiteral("level %1: %2").arg(level).arg(meanDifference(scaled, live))));
        }
        QCOMPARE(cache.paintedCount(), painted + 5);
    }

    void providerAddressesAreStrict() {
        MergeTileCache& cache = MergeTileCache::shared();
        const QString url = cache.tileUrl(12, 73.318, 2, true, false);
        QCOMPARE(url, QStringLiteral("image://mergetile/12/73.32/2.00/r"));
        QVERIFY(!cache.imageForId(QStringLiteral("12/73.32/2.00/r")).isNull());
        QVERIFY(!cache.imageForId(QStringLiteral("3/40.00/1.00/rd")).isNull());
        for (const char* bad :
             {"", "12/73.32/2.00", "20/40/1/p", "-1/40/1/p", "5/0/1/p", "5/40/0/p", "5/40/9/p",
              "5/5000/1/p", "5/40/1/x", "5/nan/1/p", "five/40/1/p"}) {
            QVERIFY2(cache.imageForId(QString::fromLatin1(bad)).isNull(), bad);
        }
    }

    // A contact sheet of all 19 tiles, plain, ringed and dimmed.
    void contactSheet() {
        QList<QImage> images;
        for (const Look look : {Look{}, Look{true, false}, Look{false, true}}) {
            for (int level = 1; level <= 19; ++level) {
                images << MergeTileCache::shared().image(level, 96, 2, look);
            }
        }
        QCOMPARE(images.size(), 57);
        saveSheet(QStringLiteral("bump-tiles"), images, 19);
    }
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    MergeTileArtTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MergeTileArt.moc"
