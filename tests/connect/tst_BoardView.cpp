// The Connect board on screen over the real board model: the layout fits the grid to the area,
// a player clicks tiles through to the model and a match answers with its line, two ink splashes
// and a burst of 40 sparks at the second tile. Grabs of every environment (flat and stacked)
// and every tile set. Every test fails on any QML warning.
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "scenery/MaterialSimulationManager.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

namespace {
QUrl scene() {
    return QUrl::fromLocalFile(
        QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/connect/scenes/BoardScene.qml"));
}

// Delegates of a repeater are found through the item tree, not the object tree.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) {
        return nullptr;
    }
    if (item->objectName() == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

struct Screen {
    std::unique_ptr<ViewHarness> view = std::make_unique<ViewHarness>();
    QObject* vm = nullptr;
    QQuickItem* board = nullptr;
    QAbstractItemModel* tiles = nullptr;
};

}  // namespace

class BoardViewTest : public QObject {
    Q_OBJECT

private:
    TemporaryDefaults m_defaults;
    QmlWarningRecorder m_warnings;

    void noWarnings() {
        QVERIFY2(m_warnings.warnings().isEmpty(), qPrintable(m_warnings.warnings().join(u'\n')));
    }

    static Screen open(QVariantMap properties) {
        Screen s;
        if (!s.view->load(scene(), properties)) {
            return s;
        }
        QMetaObject::invokeMethod(s.view->root(), "deal");
        s.vm = s.view->root()->property("vm").value<QObject*>();
        s.board = s.view->find<QQuickItem>("board");
        s.tiles = s.vm->property("tiles").value<QAbstractItemModel*>();
        s.view->waitExposed();
        return s;
    }

    static QVariant role(QAbstractItemModel* model, int row, const char* name) {
        const int r = model->roleNames().key(name, -1);
        return model->data(model->index(row, 0), r);
    }

    // The quads the face layers draw.
    static int faceQuads(const Screen& s) {
        int quads = 0;
        for (int layer = 0;; ++layer) {
            QQuickItem* view = findItem(s.board, QStringLiteral("faceLayer_%1").arg(layer));
            if (!view) {
                return quads;
            }
            quads += view->property("drawnQuads").toInt();
        }
    }

    // The live tiles whose tile views leave their drawing to the layers (all but one the
    // pointer may rest on), and the quads the face layers then draw: a face each, and the
    // darkening of a covered one.
    static int restingTiles(const Screen& s, bool quads = false) {
        int n = 0;
        for (int row = 0; row < s.tiles->rowCount(); ++row) {
            QQuickItem* tile = findItem(
                s.board, QStringLiteral("tile_") + role(s.tiles, row, "tileId").toString());
            if (tile && tile->isVisible() && tile->property("drawnByLayer").toBool()) {
                n += quads && role(s.tiles, row, "isCovered").toBool() ? 2 : 1;
            }
        }
        return n;
    }

    // The tiles that have a tile view of their own.
    static int tileViews(const Screen& s) {
        int n = 0;
        for (int row = 0; row < s.tiles->rowCount(); ++row) {
            QQuickItem* tile = findItem(
                s.board, QStringLiteral("tile_") + role(s.tiles, row, "tileId").toString());
            n += findItem(tile, QStringLiteral("tileView")) ? 1 : 0;
        }
        return n;
    }

    static int liveCount(QAbstractItemModel* tiles) {
        int n = 0;
        for (int row = 0; row < tiles->rowCount(); ++row) {
            n += role(tiles, row, "isEmpty").toBool() ? 0 : 1;
        }
        return n;
    }

private Q_SLOTS:
    void init() { m_warnings.clear(); }

    // The flat easy landscape board in 1280 x 720: a half-tile unit of 61.6 points, the grid
    // centred, one tile view per live tile at its grid place.
    void laysTheBoardOutOnItsGrid() {
        Screen s = open({});
        QVERIFY(s.board);
        if (!s.board)
            return;
        const QVariantMap layout = s.board->property("layout").toMap();
        QVERIFY(std::abs(layout.value("unitSize").toDouble() - 61.6) < 1e-9);
        QVERIFY(std::abs(layout.value("tH").toDouble() - 1.35 * 123.2) < 1e-9);
        QVERIFY(std::abs(layout.value("startX").toDouble() - (1280 - 61.6 * 20) / 2) < 1e-9);
        const QString id = role(s.tiles, 0, "tileId").toString();
        auto* first = findItem(s.board, QStringLiteral("tile_") + id);
        QVERIFY(first);
        const int x = role(s.tiles, 0, "tileX").toInt();
        QVERIFY(std::abs(first->x() - (x * 61.6 + layout.value("startX").toDouble())) < 1e-6);
        QCOMPARE(first->width(), 123.2);
        noWarnings();
    }

    // A stacked board lifts each layer up and to the left and reports its top layer to the
    // ink simulation.
    void stackedLayersAreLiftedAndReported() {
        Screen s = open({{QStringLiteral("stacked"), true}, {QStringLiteral("difficulty"), 2}});
        const QVariantMap layout = s.board->property("layout").toMap();
        const double depth = layout.value("tileDepth").toDouble();
        int top = 0;
        for (int row = 0; row < s.tiles->rowCount(); ++row) {
            const int z = role(s.tiles, row, "tileZ").toInt();
            top = std::max(top, z);
            if (z == 3) {
                QQuickItem* tile = findItem(
                    s.board, QStringLiteral("tile_") + role(s.tiles, row, "tileId").toString());
                QVERIFY(tile);
                const double expected =
                    role(s.tiles, row, "tileX").toInt() * layout.value("unitSize").toDouble() +
                    layout.value("startX").toDouble() - 0.17 * depth * 3;
                QVERIFY(std::abs(tile->x() - expected) < 1e-6);
                QVERIFY(tile->z() >= 3);
            }
        }
        QCOMPARE(top, 3);
        QCOMPARE(MaterialSimulationManager::shared().maxZ(), 3.0);
        noWarnings();
    }

    // Clicks go through the tile views to the model: a first click selects, a click on a
    // matching partner removes the pair, draws the line and bursts at the second tile.
    void playsAPairByMouse() {
        Screen s = open({});
        QObject* bridge = s.view->root()->property("bridge").value<QObject*>();
        QSignalSpy bursts(bridge, SIGNAL(emitSubject(QPointF, int)));
        const int before = liveCount(s.tiles);
        auto tileItem = [&](int row) {
            return findItem(s.board,
                            QStringLiteral("tile_") + role(s.tiles, row, "tileId").toString());
        };
        // Click the first tile twice: selected, then not.
        s.view->click(tileItem(0));
        QCOMPARE(s.vm->property("selectedTileID").toString(),
                 role(s.tiles, 0, "tileId").toString());
        QVERIFY(role(s.tiles, 0, "isSelected").toBool());
        s.view->click(tileItem(0));
        QCOMPARE(s.vm->property("selectedTileID").toString(), QString());

        // Try same-faced pairs by mouse until one connects.
        bool matched = false;
        for (int a = 0; a < s.tiles->rowCount() && !matched; ++a) {
            for (int b = a + 1; b < s.tiles->rowCount() && !matched; ++b) {
                if (role(s.tiles, a, "val") != role(s.tiles, b, "val") ||
                    role(s.tiles, a, "isEmpty").toBool() || role(s.tiles, b, "isEmpty").toBool()) {
                    continue;
                }
                const int bx = role(s.tiles, b, "tileX").toInt();
                const int by = role(s.tiles, b, "tileY").toInt();
                s.view->click(tileItem(a));
                s.view->click(tileItem(b));
                if (liveCount(s.tiles) == before - 2) {
                    matched = true;
                    QCOMPARE(bursts.count(), 1);
                    const QVariantMap layout = s.board->property("layout").toMap();
                    const QPointF centre(
                        bx * layout.value("unitSize").toDouble() +
                            layout.value("startX").toDouble() + layout.value("tW").toDouble() / 2,
                        by * layout.value("tH").toDouble() / 2 + layout.value("startY").toDouble() +
                            layout.value("tH").toDouble() / 2);
                    QCOMPARE(bursts.first().at(0).toPointF(), s.board->mapToScene(centre));
                    QCOMPARE(bursts.first().at(1).toInt(), 40);
                    QVERIFY(s.view->find<QQuickItem>("matchLine")->isVisible());
                    // Part of the way into the line's drawing itself along the path.
                    s.view->keepSettled(QStringLiteral("board_match"), 200);
                } else if (!s.vm->property("selectedTileID").toString().isEmpty()) {
                    // A mismatch leaves the second tile selected: clear it for the next try.
                    s.view->click(tileItem(b));
                }
            }
        }
        QVERIFY(matched);
        // The line goes when the model clears the path half a second later.
        QTRY_VERIFY(!s.view->find<QQuickItem>("matchLine")->isVisible());
        noWarnings();
    }

    void environmentsFlatAndStacked_data() {
        QTest::addColumn<int>("environment");
        QTest::addColumn<bool>("stacked");
        const char* names[] = {"wet_window", "jade_pavilion", "neon_dynasty", "snow_temple"};
        for (int env = 0; env < 4; ++env) {
            QTest::newRow(qPrintable(QStringLiteral("%1_2d").arg(QLatin1String(names[env]))))
                << env << false;
            QTest::newRow(qPrintable(QStringLiteral("%1_3d").arg(QLatin1String(names[env]))))
                << env << true;
        }
    }
    void environmentsFlatAndStacked() {
        QFETCH(int, environment);
        QFETCH(bool, stacked);
        Screen s = open({{QStringLiteral("environment"), environment},
                         {QStringLiteral("stacked"), stacked},
                         {QStringLiteral("difficulty"), 1}});
        QVERIFY(s.view->waitFrames());
        const QImage image = s.view->grabAndKeep(QStringLiteral("board_") +
                                                 QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(!image.isNull());
        noWarnings();
    }

    // Resting tiles are drawn a layer at a time: every environment and tile set, stacked, looks
    // as it does when each tile view draws itself, and the batch leaves no tile out.
    void batchedLayersLookAsTheTileViewsDrawThem_data() {
        QTest::addColumn<int>("environment");
        QTest::addColumn<int>("tileSet");
        const char* names[] = {"wet_window", "jade_pavilion", "neon_dynasty", "snow_temple"};
        for (int env = 0; env < 4; ++env) {
            QTest::newRow(names[env]) << env << env;
        }
    }
    void batchedLayersLookAsTheTileViewsDrawThem() {
        QFETCH(int, environment);
        QFETCH(int, tileSet);
        Screen s = open({{QStringLiteral("environment"), environment},
                         {QStringLiteral("tileSet"), tileSet},
                         {QStringLiteral("stacked"), true},
                         {QStringLiteral("difficulty"), 2}});
        QTRY_VERIFY(restingTiles(s) >= liveCount(s.tiles) - 1);
        QTRY_COMPARE(faceQuads(s), restingTiles(s, true));
        // The neon light holds still between the two pictures.
        if (QQuickItem* neon = findItem(s.view->window()->contentItem(), "neonOverlay")) {
            neon->setProperty("running", false);
        }
        QVERIFY(s.view->waitFrames());
        const QImage batched = s.view->grabAndKeep(QStringLiteral("batched_") +
                                                   QString::fromLatin1(QTest::currentDataTag()));
        s.board->setProperty("batchesRestingTiles", false);
        QTRY_COMPARE(faceQuads(s), 0);
        QCOMPARE(restingTiles(s), 0);
        QVERIFY(s.view->waitFrames());
        const QImage single = s.view->grabAndKeep(QStringLiteral("single_") +
                                                  QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(batched.size(), single.size());
        // Only the sampling at the very edge of a face may differ a little.
        qint64 off = 0;
        qint64 total = 0;
        for (int y = 0; y < batched.height(); ++y) {
            for (int x = 0; x < batched.width(); ++x) {
                const QRgb a = batched.pixel(x, y);
                const QRgb b = single.pixel(x, y);
                const int d =
                    std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
                total += d;
                off += d > 40 ? 1 : 0;
            }
        }
        const double pixels = double(batched.width()) * batched.height();
        QVERIFY2(off < pixels * 0.002, qPrintable(QString::number(off)));
        QVERIFY2(total / pixels < 0.5, qPrintable(QString::number(total / pixels)));
        noWarnings();
    }

    // A tile leaves its layer's batch while the pointer is over it (it lifts and tilts on its
    // own) and comes back once it has settled. Resting tiles have no tile view at all: only the
    // one under the pointer, if any, and a selected one.
    void aHoveredTileDrawsItselfUntilItSettles() {
        Screen s = open({});
        QTRY_VERIFY(restingTiles(s) >= liveCount(s.tiles) - 1);
        QTRY_COMPARE(faceQuads(s), restingTiles(s, true));
        QVERIFY(tileViews(s) <= 1);
        QMetaObject::invokeMethod(s.vm, "tapTile",
                                  Q_ARG(QString, role(s.tiles, 0, "tileId").toString()));
        QTRY_VERIFY(findItem(
            findItem(s.board, QStringLiteral("tile_") + role(s.tiles, 0, "tileId").toString()),
            QStringLiteral("selectionOverlay")));
        QVERIFY(tileViews(s) <= 2);
        QMetaObject::invokeMethod(s.vm, "tapTile",
                                  Q_ARG(QString, role(s.tiles, 0, "tileId").toString()));
        // A tile the pointer is not over.
        QQuickItem* tile = nullptr;
        for (int row = 0; row < s.tiles->rowCount() && !tile; ++row) {
            QQuickItem* candidate = findItem(
                s.board, QStringLiteral("tile_") + role(s.tiles, row, "tileId").toString());
            if (candidate->property("drawnByLayer").toBool()) {
                tile = candidate;
            }
        }
        QVERIFY(tile);
        const int resting = faceQuads(s);
        QMetaObject::invokeMethod(tile, "handleHover", Q_ARG(QVariant, true), Q_ARG(QVariant, 20.0),
                                  Q_ARG(QVariant, 20.0));
        QTRY_COMPARE(faceQuads(s), resting - 1);
        QVERIFY(findItem(tile, QStringLiteral("facePicture"))->isVisible());
        QMetaObject::invokeMethod(tile, "handleHover", Q_ARG(QVariant, false), Q_ARG(QVariant, 0.0),
                                  Q_ARG(QVariant, 0.0));
        QCOMPARE(faceQuads(s), resting - 1);  // still springing back
        QTRY_COMPARE(faceQuads(s), resting);
        // Back in the batch, the tile keeps no face view of its own.
        QTRY_VERIFY(!findItem(tile, QStringLiteral("face")));
        noWarnings();
    }

    void tileSets_data() {
        QTest::addColumn<int>("tileSet");
        QTest::newRow("traditional") << 0;
        QTest::newRow("dynasties") << 1;
        QTest::newRow("legend_posters") << 2;
        QTest::newRow("orvane_kingdom") << 3;
    }
    void tileSets() {
        QFETCH(int, tileSet);
        Screen s = open({{QStringLiteral("tileSet"), tileSet}});
        QVERIFY(s.view->waitFrames());
        s.view->grabAndKeep(QStringLiteral("tileset_") +
                            QString::fromLatin1(QTest::currentDataTag()));
        noWarnings();
    }
};

DIVOZIZ_VIEWTEST_MAIN(BoardViewTest)
#include "tst_BoardView.moc"
