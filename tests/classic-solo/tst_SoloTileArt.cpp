// The pictures of the Classic tile views: every tile's face (the Traditional art Connect draws)
// and every back style paint at the size and ratio asked for, the role border follows its
// rules (drawn wins over hinted), and the provider refuses every address it cannot trust. With
// DIVOZIZ_GRAB_DIR set it also writes a contact sheet of the faces in their four roles and the
// five backs.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "classic-solo/SoloQt.h"
#include "classic-solo/SoloTileArt.h"
#include "classic-solo/rules/SoloTile.h"

namespace {

std::vector<SoloTile> everyTile() {
    std::vector<SoloTile> tiles(SoloTile::allKinds().begin(), SoloTile::allKinds().end());
    for (int s = 0; s < 4; ++s) {
        tiles.push_back(SoloTile::season(s));
    }
    return tiles;
}

QString assetOf(SoloTile tile) {
    return qtText(tile.assetName());
}

// The share of a picture's pixels that are not transparent.
double coverage(const QImage& image) {
    qint64 opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            opaque += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return static_cast<double>(opaque) / (image.width() * image.height());
}

}  // namespace

class SoloTileArtTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyFaceAndBackPaints() {
        SoloTileImageProvider provider;
        const std::vector<SoloTile> tiles = everyTile();
        QCOMPARE(tiles.size(), std::size_t(38));
        for (SoloTile tile : tiles) {
            const QImage face = provider.image(
                QStringLiteral("face/%1/floater/0/0/31.08/42.00/2.00").arg(assetOf(tile)));
            QVERIFY2(!face.isNull(), qPrintable(assetOf(tile)));
            QCOMPARE(face.size(), QSize(62, 84));
            QVERIFY(coverage(face) > 0.95);
        }
        for (const char* style : {"jade", "bamboo", "lacquer", "bone", "indigo"}) {
            for (bool highlight : {false, true}) {
                const QImage back = provider.image(QStringLiteral("back/%1/%2/41.44/56.00/1.00")
                                                       .arg(QLatin1String(style))
                                                       .arg(highlight ? 1 : 0));
                QVERIFY2(!back.isNull(), style);
                const double margin = SoloTilePictures::backMargin(highlight);
                QCOMPARE(back.width(), qRound(41.44 + 2 * margin));
            }
        }
        // The same address is the same picture, painted once.
        const QString address = QStringLiteral("slab/1/69.32/93.67/1.50");
        QCOMPARE(provider.image(address).constBits(), provider.image(address).constBits());
    }

    void theRoleBorderFollowsItsRules() {
        using SoloTilePictures::roleBorder;
        struct Case {
            SoloTileRole role;
            bool drawn, hinted;
            QColor colour;  // invalid for none
        };
        const QColor cyan(50, 173, 230);
        const QColor yellow(255, 204, 0);
        const Case cases[] = {
            {SoloTileRole::floater, false, false, QColor()},
            {SoloTileRole::floater, true, false, cyan},
            {SoloTileRole::floater, false, true, yellow},
            {SoloTileRole::meld, true, true, cyan},  // drawn wins
            {SoloTileRole::pair, false, true, yellow},
            {SoloTileRole::meld, false, false, QColor(52, 199, 89, qRound(0.7 * 255))},
            {SoloTileRole::pair, false, false, QColor(255, 149, 0, qRound(0.8 * 255))},
            {SoloTileRole::bonus, false, false, QColor(255, 59, 48, qRound(0.5 * 255))},
        };
        for (const Case& c : cases) {
            const auto border = roleBorder(c.role, c.drawn, c.hinted);
            QCOMPARE(border.colour.isValid(), c.colour.isValid());
            QCOMPARE(border.width, c.colour.isValid() ? 2.5 : 0.0);
            if (c.colour.isValid()) {
                QCOMPARE(border.colour.rgba(), c.colour.rgba());
            }
        }
        QVERIFY(!SoloTilePictures::roleTint(SoloTileRole::floater).isValid());
        QCOMPARE(SoloTilePictures::roleTint(SoloTileRole::bonus).alpha(), qRound(0.10 * 255));
    }

    // Addresses come from the views, but nothing read from one may make the provider paint
    // something unbounded or unknown: such addresses get no picture.
    void untrustworthyAddressesAreRefused() {
        SoloTileImageProvider provider;
        const char* refused[] = {
            "face/trad_dot_1/floater/0/0/31.08/42.00",          // no ratio
            "face/trad_dot_1/floater/0/0/31.08/42.00/1/extra",  // one part too many
            "face/trad_dot_9x/floater/0/0/31.08/42.00/1.00",    // no such face
            "face/..%2F..%2Fetc/floater/0/0/31.08/42.00/1.00",  // no such face either
            "face/trad_dot_1/winner/0/0/31.08/42.00/1.00",      // no such role
            "face/trad_dot_1/floater/2/0/31.08/42.00/1.00",     // not a flag
            "face/trad_dot_1/floater/0/0/99999/42.00/1.00",     // too wide
            "face/trad_dot_1/floater/0/0/31.08/nan/1.00",       // not a number
            "face/trad_dot_1/floater/0/0/31.08/42.00/64.00",    // no such ratio
            "back/marble/0/41.44/56.00/1.00",                   // no such style
            "glow/bright/31.08/42.00/1.00",                     // no such glow
            "slab/1/-5/42.00/1.00",                             // negative
            "",
        };
        for (const char* address : refused) {
            QVERIFY2(provider.image(QString::fromLatin1(address)).isNull(), address);
        }
        SoloTileArt::install(nullptr);  // no engine, nothing to do
    }

    void contactSheet() {
        const QString dir = qEnvironmentVariable("DIVOZIZ_GRAB_DIR");
        if (dir.isEmpty()) {
            QSKIP("DIVOZIZ_GRAB_DIR is not set");
        }
        SoloTileImageProvider provider;
        const std::vector<SoloTile> tiles = everyTile();
        const char* roles[] = {"floater", "meld", "pair", "bonus"};
        QImage sheet(19 * 70 + 20, 9 * 100 + 20, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(30, 60, 40));
        QPainter p(&sheet);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const int row = static_cast<int>(i / 19) * 4;
            for (int r = 0; r < 4; ++r) {
                const QImage face =
                    provider.image(QStringLiteral("face/%1/%2/%3/%4/46.25/62.50/1.00")
                                       .arg(assetOf(tiles[i]), QLatin1String(roles[r]))
                                       .arg(r == 0 && i % 5 == 0 ? 1 : 0)
                                       .arg(r == 0 && i % 7 == 0 ? 1 : 0));
                p.drawImage(10 + static_cast<int>(i % 19) * 70, 10 + (row / 4) * 400 + r * 100,
                            face);
            }
        }
        int x = 10;
        for (const char* style : {"jade", "bamboo", "lacquer", "bone", "indigo"}) {
            p.drawImage(
                x, 820,
                provider.image(
                    QStringLiteral("back/%1/1/46.25/62.50/1.00").arg(QLatin1String(style))));
            x += 90;
        }
        sheet.save(dir + QStringLiteral("/solo-tiles.png"));
    }
};

QTEST_MAIN(SoloTileArtTest)
#include "tst_SoloTileArt.moc"
