// The tile, zoom, weather, neon and particle views: their states and clicks as a player meets
// them, and grabs of the looks. Every test fails on any QML warning.
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "connect/MatchLineShape.h"
#include "scenery/SakuraField.h"
#include "scenery/SakuraParticle.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

namespace {
QUrl scene(const char* name) {
    return QUrl::fromLocalFile(
        QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/connect/scenes/%1.qml").arg(QLatin1String(name)));
}
}  // namespace

class ConnectViewsTest : public QObject {
    Q_OBJECT

private:
    TemporaryDefaults m_defaults;
    QmlWarningRecorder m_warnings;

    void noWarnings() {
        QVERIFY2(m_warnings.warnings().isEmpty(), qPrintable(m_warnings.warnings().join(u'\n')));
    }

    static QQuickItem* child(QQuickItem* item, const char* name) {
        return item->findChild<QQuickItem*>(name);
    }

private Q_SLOTS:
    void init() { m_warnings.clear(); }

    // A click on a covered tile neither bounces nor is handed on; a live tile hands its click
    // on at once, and its press shift of 2 points is released 0.1 s later.
    void clicksReachOnlyLiveTiles() {
        ViewHarness view;
        QVERIFY(view.load(scene("TileScene")));
        QVERIFY(view.waitExposed());
        QObject* root = view.root();
        auto* covered = view.find<QQuickItem>("coveredTile");
        view.click(covered);
        QCOMPARE(root->property("taps").toInt(), 0);
        QCOMPARE(covered->property("isTapped").toBool(), false);
        QCOMPARE(covered->property("isHovering").toBool(), false);

        auto* live = view.find<QQuickItem>("liveTile");
        view.click(live);
        QCOMPARE(root->property("taps").toInt(), 1);
        QCOMPARE(live->property("isTapped").toBool(), true);
        QTRY_COMPARE(live->property("isTapped").toBool(), false);
        noWarnings();
    }

    // Moving over a tile tilts its face towards the pointer: at the top edge by height / 16
    // degrees about the x axis; leaving springs it back.
    void hoverTiltsTheFace() {
        ViewHarness view;
        QVERIFY(view.load(scene("TileScene")));
        QVERIFY(view.waitExposed());
        auto* live = view.find<QQuickItem>("liveTile");
        QSignalSpy started(live, SIGNAL(hoverStarted()));
        QMetaObject::invokeMethod(live, "handleHover", Q_ARG(QVariant, true), Q_ARG(QVariant, 60.0),
                                  Q_ARG(QVariant, 0.0));
        QMetaObject::invokeMethod(live, "handleHover", Q_ARG(QVariant, true), Q_ARG(QVariant, 60.0),
                                  Q_ARG(QVariant, 0.0));
        QCOMPARE(started.count(), 1);  // once per entry
        QVERIFY(live->property("isHovering").toBool());
        // The spring overshoots on its way: it has settled only once it stands at its target.
        QTRY_COMPARE(live->property("hoverY").toDouble(), -81.0);
        // -hoverY / 8 = height / 16 degrees.
        QCOMPARE(-live->property("hoverY").toDouble() / 8.0, 162.0 / 16.0);
        QMetaObject::invokeMethod(live, "handleHover", Q_ARG(QVariant, false), Q_ARG(QVariant, 0.0),
                                  Q_ARG(QVariant, 0.0));
        QVERIFY(!live->property("isHovering").toBool());

        // A covered tile gets no hover at all.
        auto* covered = view.find<QQuickItem>("coveredTile");
        QMetaObject::invokeMethod(covered, "handleHover", Q_ARG(QVariant, true),
                                  Q_ARG(QVariant, 10.0), Q_ARG(QVariant, 10.0));
        QVERIFY(!covered->property("isHovering").toBool());
        noWarnings();
    }

    void overlaysFollowTheTileState() {
        ViewHarness view;
        QVERIFY(view.load(scene("TileScene")));
        QVERIFY(view.waitExposed());
        // An overlay that is not made at all counts as hidden: a tile makes its selection,
        // focus and hint overlays only while one of them shows.
        auto visible = [&](const char* tile, const char* overlay) {
            auto* item = child(view.find<QQuickItem>(tile), overlay);
            return item && item->isVisible();
        };
        QVERIFY(visible("selectedTile", "selectionOverlay"));
        QVERIFY(visible("selectedTile", "hintOverlay"));
        QVERIFY(!visible("liveTile", "selectionOverlay"));
        QVERIFY(visible("coveredTile", "coveredOverlay"));
        QVERIFY(visible("focusTile", "botFocusOverlay"));
        QVERIFY(!visible("liveTile", "hintOverlay"));
        QVERIFY(!child(view.find<QQuickItem>("liveTile"), "selectionOverlay"));
        // Selecting a tile makes its overlay; leaving every state takes it away again.
        auto* live = view.find<QQuickItem>("liveTile");
        live->setProperty("isSelected", true);
        QVERIFY(visible("liveTile", "selectionOverlay"));
        QVERIFY(!visible("liveTile", "hintOverlay"));
        live->setProperty("isSelected", false);
        QTRY_VERIFY(!child(live, "selectionOverlay"));
        // In the Neon Dynasty the selection is cyan, elsewhere lacquer red.
        auto selectionColour = [&] {
            auto* overlay = child(view.find<QQuickItem>("selectedTile"), "selectionOverlay");
            return overlay->property("border").value<QObject*>()->property("color").value<QColor>();
        };
        QCOMPARE(selectionColour(), QColor::fromRgbF(0.70f, 0.10f, 0.10f));
        view.root()->setProperty("environment", 2);
        QCOMPARE(selectionColour(), QColor(50, 173, 230));
        noWarnings();
    }

    void tileLooksInEveryEnvironment() {
        ViewHarness view;
        QVERIFY(view.load(scene("TileScene")));
        QVERIFY(view.waitExposed());
        for (int env = 0; env < 4; ++env) {
            view.root()->setProperty("environment", env);
            QVERIFY(view.waitFrames());
            const QImage image = view.grabAndKeep(QStringLiteral("tiles_env%1").arg(env));
            QVERIFY(!image.isNull());
        }
        noWarnings();
    }

    // Zoom: limits, the spring back below 1, relative pinches, drags, and the disabled view.
    void zoomKeepsItsBoundsAndSpringsBack() {
        ViewHarness view;
        QVERIFY(view.load(scene("TileScene")));
        QVERIFY(view.waitExposed());
        auto* zoom = view.find<QQuickItem>("zoom");
        auto pinch = [&](double f) {
            QMetaObject::invokeMethod(zoom, "pinchChanged", Q_ARG(QVariant, f));
        };
        auto end = [&] { QMetaObject::invokeMethod(zoom, "pinchEnded"); };
        auto scale = [&] { return zoom->property("zoomScale").toDouble(); };
        pinch(2.0);
        pinch(4.0);
        QCOMPARE(scale(), 3.0);  // stops growing at 3
        end();
        QCOMPARE(scale(), 3.0);
        pinch(0.1);
        QCOMPARE(scale(), 0.5);  // stops shrinking at 0.5
        pinch(0.14);             // relative to the previous change: 0.5 * 1.4
        QVERIFY(std::abs(scale() - 0.7) < 1e-9);
        QMetaObject::invokeMethod(zoom, "dragChanged", Q_ARG(QVariant, 30.0),
                                  Q_ARG(QVariant, 20.0));
        end();  // ending at 0.7 springs back to 1 and to the centre
        QTRY_COMPARE(scale(), 1.0);
        QCOMPARE(zoom->property("offset").toPointF(), QPointF(0, 0));

        pinch(1.8);
        end();
        QMetaObject::invokeMethod(zoom, "dragChanged", Q_ARG(QVariant, 15.0),
                                  Q_ARG(QVariant, -5.0));
        QMetaObject::invokeMethod(zoom, "dragEnded");
        QCOMPARE(scale(), 1.8);
        zoom->setProperty("isEnabled", false);
        QCOMPARE(zoom->property("shownScale").toDouble(), 1.0);
        QCOMPARE(zoom->property("shownOffset").toPointF(), QPointF(0, 0));
        zoom->setProperty("isEnabled", true);
        QCOMPARE(zoom->property("shownScale").toDouble(), 1.8);
        QCOMPARE(zoom->property("shownOffset").toPointF(), QPointF(15, -5));
        noWarnings();
    }

    // A press that moves less than 10 points is still a click on the tile; a longer one pans.
    void shortMovesStillClickThroughTheZoom() {
        ViewHarness view;
        QVERIFY(view.load(scene("TileScene")));
        QVERIFY(view.waitExposed());
        auto* tile = view.find<QQuickItem>("zoomTile");
        const QPoint centre = tile->mapToScene(QPointF(60, 81)).toPoint();
        QTest::mousePress(view.window(), Qt::LeftButton, {}, centre);
        QTest::mouseMove(view.window(), centre + QPoint(4, 3));
        QTest::mouseRelease(view.window(), Qt::LeftButton, {}, centre + QPoint(4, 3));
        QCOMPARE(view.root()->property("zoomTaps").toInt(), 1);

        auto* zoom = view.find<QQuickItem>("zoom");
        QTest::mousePress(view.window(), Qt::LeftButton, {}, centre);
        for (int i = 1; i <= 8; ++i) {
            QTest::mouseMove(view.window(), centre + QPoint(i * 8, i * 4));
        }
        QTest::mouseRelease(view.window(), Qt::LeftButton, {}, centre + QPoint(64, 32));
        QCOMPARE(view.root()->property("zoomTaps").toInt(), 1);
        QVERIFY(zoom->property("offset").toPointF().x() > 30);
        noWarnings();
    }

    void matchLineIsTrimmedAlongItsLength() {
        const QList<QPointF> path{{0, 0}, {0, 100}, {300, 100}};
        QCOMPARE(MatchLineShape::trimmed(path, 0).size(), 0);
        QCOMPARE(MatchLineShape::trimmed(path, 1), path);
        const QList<QPointF> quarter = MatchLineShape::trimmed(path, 0.25);  // 100 of 400
        QCOMPARE(quarter.size(), 2);
        QCOMPARE(quarter.last(), QPointF(0, 100));
        const QList<QPointF> half = MatchLineShape::trimmed(path, 0.5);
        QCOMPARE(half.last(), QPointF(100, 100));
        QCOMPARE(MatchLineShape::trimmed({{5, 5}}, 1).size(), 0);
    }

    // The weather's motion: falling from 0.1 h above the top, petals spinning, snow and rain not.
    void weatherParticlesFallAsTheirAtmosphereSays() {
        SakuraParticle p;
        p.randomYOffset = 0;
        p.speed = 0.1;
        p.randomX = 0.5;
        p.rotationSpeed = 40;
        p.angleOffset = 10;
        const double h = 1000;
        QCOMPARE(particlePose(p, WeatherKind::petals, 0, 800, h).y, -0.1 * h);
        QVERIFY(std::abs(particlePose(p, WeatherKind::petals, 10, 800, h).y - 0.9 * h) < 1e-9);
        QCOMPARE(particlePose(p, WeatherKind::petals, 2, 800, h).angle, 90.0);
        QCOMPARE(particlePose(p, WeatherKind::snow, 2, 800, h).angle, 0.0);
        QCOMPARE(particlePose(p, WeatherKind::rain, 2, 800, h).angle, 0.0);
        // Rain falls four times as fast as petals.
        QVERIFY(std::abs(particlePose(p, WeatherKind::rain, 1, 800, h).y - 0.3 * h) < 1e-9);
        for (int i = 0; i < 200; ++i) {
            const SakuraParticle r = SakuraParticle::random();
            QVERIFY(r.scale >= 0.3 && r.scale <= 0.7);
            QVERIFY(r.opacity >= 0.5 && r.opacity <= 0.9);
            QVERIFY(r.randomYOffset >= 0 && r.randomYOffset <= 1.2);
        }
    }

    void atmospheresOverTheirPlates_data() {
        QTest::addColumn<QString>("plate");
        QTest::addColumn<int>("atmosphere");
        QTest::addColumn<bool>("neon");
        QTest::newRow("mountains with petals") << "bg_mountain_3" << 0 << false;
        QTest::newRow("courtyard in the rain") << "bg_courtyard_1" << 2 << false;
        QTest::newRow("neon city") << "bg_neon_1" << 0 << true;
        QTest::newRow("snow temple") << "bg_snow_3" << 1 << false;
        QTest::newRow("courtyard without weather") << "bg_courtyard_2" << 3 << false;
    }
    void atmospheresOverTheirPlates() {
        QFETCH(QString, plate);
        QFETCH(int, atmosphere);
        QFETCH(bool, neon);
        ViewHarness view;
        QVERIFY(view.load(scene("AtmosphereScene"), {{QStringLiteral("plate"), plate},
                                                     {QStringLiteral("atmosphere"), atmosphere},
                                                     {QStringLiteral("neon"), neon}}));
        QVERIFY(view.waitExposed());
        auto* field = view.find<SakuraField>("field");
        QVERIFY(field);
        QCOMPARE(field->particleCount(), 40);
        QCOMPARE(field->isVisible(), atmosphere != 3);
        field->setElapsed(4.0);
        QVERIFY(view.waitFrames());
        view.grabAndKeep(QStringLiteral("atmosphere_") + plate);
        noWarnings();
    }

    // A burst adds a layer that removes itself after 2 s; clicks pass through the overlay.
    void particleBurstsComeAndGoAndLetClicksThrough() {
        ViewHarness view;
        QVERIFY(view.load(scene("AtmosphereScene")));
        QVERIFY(view.waitExposed());
        auto* overlay = view.find<QQuickItem>("particles");
        QObject* bridge = view.root()->property("bridge").value<QObject*>();
        QVERIFY(bridge);
        QMetaObject::invokeMethod(bridge, "emitSubject", Q_ARG(QPointF, QPointF(640, 340)),
                                  Q_ARG(int, 40));
        // Particles age by the clock: the first burst is a moment older in the picture.
        QTest::qWait(100);
        QMetaObject::invokeMethod(bridge, "emitSubject", Q_ARG(QPointF, QPointF(300, 300)),
                                  Q_ARG(int, 0));
        QMetaObject::invokeMethod(bridge, "winSubject", Q_ARG(QPointF, QPointF(640, 500)));
        QCOMPARE(overlay->property("layerCount").toInt(), 3);
        QTest::qWait(150);  // the bursts spread for a moment before the picture
        view.grabAndKeep(QStringLiteral("particles"));
        view.click(view.find<QQuickItem>("target"));
        QCOMPARE(view.root()->property("clicks").toInt(), 1);
        QTRY_COMPARE(overlay->property("layerCount").toInt(), 1);  // the bursts
        QTRY_COMPARE(overlay->property("layerCount").toInt(), 0);  // the celebration
        noWarnings();
    }
};

DIVOZIZ_VIEWTEST_MAIN(ConnectViewsTest)
#include "tst_ConnectViews.moc"
