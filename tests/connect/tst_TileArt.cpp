// The board's tile pictures: every face of the four sets draws in every environment, sizes
// follow the tile and the pixel ratio, and the cache hands back the picture it painted (the face
// pictures themselves are tested with the tile art). With DIVOZIZ_GRAB_DIR set it also writes
// contact sheets of every face in every environment, and of the backdrops, for a look.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QUrl>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "connect/TileImageProvider.h"
#include "scenery/SharedEmitterLogic.h"
#include "tileart/FaceNames.h"
#include "tileart/TileFacePainter.h"

namespace {

using namespace tileart::testing;

QStringList allFaces() {
    return traditionalFaces() + dynastyFaces() + numbered("custom_pattern_%02d", 31) +
           numbered("ov_animal_%02d", 13);
}

QString backgroundFor(const QString& face) {
    if (face.startsWith(u"ov_animal_")) {
        const int n = face.mid(10).toInt();
        return QString::asprintf("ov_bg_%02d", (n - 1) % 4 + 1);
    }
    return QStringLiteral("tile_bg_01");
}

// How many pixels differ clearly between two images of one size.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q)) >
                60) {
                ++count;
            }
        }
    }
    return count;
}

void saveSheet(const QString& name, const QList<QImage>& images, int columns,
               const QColor& ground) {
    const QString dir = qEnvironmentVariable("DIVOZIZ_GRAB_DIR");
    if (dir.isEmpty() || images.isEmpty()) {
        return;
    }
    const QSize cell = images.first().size() + QSize(12, 12);
    const int rows = static_cast<int>((images.size() + columns - 1) / columns);
    QImage sheet(cell.width() * columns, cell.height() * rows, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(ground);
    QPainter p(&sheet);
    for (qsizetype i = 0; i < images.size(); ++i) {
        p.drawImage(static_cast<int>(i % columns) * cell.width() + 6,
                    static_cast<int>(i / columns) * cell.height() + 6, images.at(i));
    }
    p.end();
    sheet.save(dir + u'/' + name + QStringLiteral(".png"));
}

}  // namespace

class TileArtTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A face that draws nothing would leave the tile blank: every face must differ from the
    // blank face of its environment, and the faces of one set from each other.
    void everyFaceDrawsSomethingOfItsOwn() {
        for (int env = 0; env < 4; ++env) {
            const QImage blank =
                TileImages::tileFace(env, QStringLiteral("tile_bg_01"),
                                     QStringLiteral("YuWeiLiShuFT"), 56, QString(), 80, 108, 1);
            QList<QImage> faces;
            for (const QString& face : allFaces()) {
                const QImage image = TileImages::tileFace(
                    env, backgroundFor(face), QStringLiteral("YuWeiLiShuFT"), 56, face, 80, 108, 1);
                QCOMPARE(image.size(), QSize(80, 108));
                if (!face.startsWith(u"ov_animal_")) {
                    QVERIFY2(differingPixels(image, blank) > 200, qPrintable(face));
                }
                faces << image;
            }
            saveSheet(QStringLiteral("faces_env%1").arg(env), faces, 14,
                      env >= 2 ? QColor(30, 30, 40) : QColor(120, 130, 120));
            if (env == 0) {
                for (qsizetype i = 0; i < faces.size(); ++i) {
                    for (qsizetype j = i + 1; j < faces.size(); ++j) {
                        QVERIFY2(differingPixels(faces.at(i), faces.at(j)) > 80,
                                 qPrintable(allFaces().at(i) + QStringLiteral(" ~ ") +
                                            allFaces().at(j)));
                    }
                }
            }
        }
    }

    // Sharp at every size: the picture is painted at the tile's size times the pixel ratio.
    void picturesArePaintedAtTheirPixelSize_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("ratio");
        QTest::newRow("smallest") << 30.0 << 1.0;
        QTest::newRow("medium on a dense screen") << 80.0 << 2.0;
        QTest::newRow("largest on a dense screen") << 220.0 << 2.0;
        QTest::newRow("fractional ratio") << 57.5 << 1.5;
    }
    void picturesArePaintedAtTheirPixelSize() {
        QFETCH(double, width);
        QFETCH(double, ratio);
        const double height = width * 1.35;
        const QSize expected(qRound(width * ratio), qRound(height * ratio));
        QCOMPARE(
            TileImages::tileFace(1, QStringLiteral("tile_bg_02"), QStringLiteral("HanWangWeBe"),
                                 0.7 * width, QStringLiteral("trad_dot_5"), width, height, ratio)
                .size(),
            expected);
        const double margin = TileImageProvider::bodyMargin(0, false);
        QCOMPARE(
            TileImages::tileBody(0, false, width, height, ratio).size(),
            QSize(qRound((width + 2 * margin) * ratio), qRound((height + 2 * margin) * ratio)));
    }

    void sizesThatAreNotPositiveFallBack() {
        QCOMPARE(
            TileImages::tileFace(0, {}, {}, 0, QStringLiteral("trad_dot_1"), -4, qQNaN(), 1).size(),
            QSize(60, 80));
    }

    void providerCachesAndRefusesMalformedIds() {
        TileImageProvider provider;
        const QString id =
            QStringLiteral("tile/2/tile_bg_01/YuWeiLiShuFT/42.00/60.00/81.00/1.00/trad_bam_1");
        const QImage first = provider.image(id);
        QVERIFY(!first.isNull());
        QCOMPARE(provider.image(id).cacheKey(), first.cacheKey());
        // A face name is percent-encoded in the address.
        QVERIFY(
            !provider.image(QStringLiteral("tile/0/tile_bg_01/HanWangWeBe/42/60/81/1/%E5%94%90"))
                 .isNull());
        for (const char* bad :
             {"", "tile/0", "body/0/1", "glow/hint", "nonsense/1/2/3", "fx/unknown"}) {
            QVERIFY2(provider.image(QString::fromLatin1(bad)).isNull(), bad);
        }
    }

    // A cached picture costs its pixels, not also the raster engine that painted it.
    void keptPicturesHoldOnlyTheirPixels() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
        const QStringList faces = traditionalFaces() + dynastyFaces();
        const auto id = [](const QString& face, const char* fontSize) {
            return QStringLiteral("tile/2/tile_bg_01/YuWeiLiShuFT/%1/60.00/81.00/1.00/%2")
                .arg(QLatin1String(fontSize), QString::fromUtf8(QUrl::toPercentEncoding(face)));
        };
        {
            // Fonts, outlines and the backgrounds of this size are made once, outside the count.
            TileImageProvider warm;
            for (const QString& face : faces) {
                QVERIFY(!warm.image(id(face, "42.00")).isNull());
            }
        }
        const auto heap = [] {
            const struct mallinfo2 info = mallinfo2();
            return static_cast<qint64>(info.uordblks + info.hblkhd);
        };
        TileImageProvider provider;
        const qint64 before = heap();
        qint64 pixels = 0;
        for (const QString& face : faces) {
            // The same pixel size of type under another address: painted afresh, and kept.
            const QImage image = provider.image(id(face, "42.20"));
            QVERIFY(!image.isNull());
            pixels += image.sizeInBytes();
        }
        const qint64 grown = heap() - before;
        QVERIFY2(
            grown < pixels + pixels / 4,
            qPrintable(QStringLiteral("%1 bytes kept for %2 of pixels").arg(grown).arg(pixels)));
#else
        QSKIP("counts the C library's heap");
#endif
    }

    void particlePicturesHaveTheirSizesAndColours() {
        const QImage spark = SharedEmitterLogic::sparkImage();
        QCOMPARE(spark.size(), QSize(20, 20));
        const QColor centre = spark.pixelColor(10, 10);
        QCOMPARE(centre.red(), 255);
        QCOMPARE(centre.green(), qRound(0.85 * 255));
        QCOMPARE(centre.alpha(), 255);
        QCOMPARE(spark.pixelColor(0, 0).alpha(), 0);  // outside the disc
        const QImage glow = SharedEmitterLogic::glowImage();
        QCOMPARE(glow.size(), QSize(40, 40));
        QVERIFY(qAbs(glow.pixelColor(20, 20).alphaF() - 0.8) < 0.03);
        QCOMPARE(glow.pixelColor(1, 1).alpha(), 0);  // beyond the radius
    }

    void backdropsAreInTheResources() {
        QList<QImage> plates;
        for (const char* name :
             {"bg_mountain_1", "bg_mountain_2", "bg_mountain_3", "bg_mountain_4", "bg_courtyard_1",
              "bg_courtyard_2", "bg_courtyard_3", "bg_courtyard_4", "bg_courtyard_5", "bg_neon_1",
              "bg_neon_2", "bg_neon_3", "bg_neon_4", "bg_snow_1", "bg_snow_2", "bg_snow_3",
              "bg_snow_4", "background_01"}) {
            const QImage plate(QStringLiteral(":/divoziz/art/%1.jpg").arg(QLatin1String(name)));
            QVERIFY2(!plate.isNull(), name);
            QCOMPARE(plate.width() * 9, plate.height() * 16);
            plates << plate.scaled(480, 270, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        QVERIFY(!TileFacePainter::ironTexture().isNull());
        saveSheet(QStringLiteral("backdrops"), plates, 3, Qt::black);
    }
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    TileArtTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TileArt.moc"
