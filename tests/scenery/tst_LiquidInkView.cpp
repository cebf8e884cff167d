// The simulation on screen: a plate of our own with the live view over it. Splashes change the
// picture where they land within a few frames and nowhere else; after many frames of matches
// and shuffles the stained picture still shows the plate's detail; the glass look bends the
// picture; a look that cannot draw leaves the plate as it is.
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "scenery/LiquidInkView.h"
#include "scenery/MaterialSimulationManager.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

using Manager = MaterialSimulationManager;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Ink-wash hills under a pale sky, with a fine lattice so that bending shows: detail
// everywhere, no flat area.
QImage makePlate() {
    QImage plate(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&plate);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(236, 228, 210));
    sky.setColorAt(1, QColor(214, 200, 176));
    p.fillRect(plate.rect(), sky);
    p.setPen(QPen(QColor(190, 175, 150), 1));
    for (int x = 0; x < kWidth; x += 24) {
        p.drawLine(x, 0, x, kHeight);
    }
    for (int y = 0; y < kHeight; y += 24) {
        p.drawLine(0, y, kWidth, y);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 72, 52));
    p.drawEllipse(QPointF(980, 170), 70, 70);
    const QColor ridges[] = {QColor(150, 160, 150), QColor(100, 115, 108), QColor(60, 72, 70)};
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hill;
        const double base = 380 + layer * 110;
        hill.moveTo(0, kHeight);
        for (int x = 0; x <= kWidth; x += 16) {
            hill.lineTo(x, base - 60 * std::sin(x / (140.0 + 40 * layer) + layer) -
                               25 * std::sin(x / 37.0 + layer * 2));
        }
        hill.lineTo(kWidth, kHeight);
        p.setBrush(ridges[layer]);
        p.drawPath(hill);
    }
    return plate;
}

double luminance(QRgb c) {
    return 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c);
}

struct RegionStats {
    double mean = 0;
    double deviation = 0;
};

RegionStats stats(const QImage& image, QRect region) {
    double sum = 0;
    double squares = 0;
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const double l = luminance(image.pixel(x, y));
            sum += l;
            squares += l * l;
            ++n;
        }
    }
    const double mean = sum / n;
    return {mean, std::sqrt(std::max(0.0, squares / n - mean * mean))};
}

// Mean difference of the channels, 0 ... 255.
double difference(const QImage& a, const QImage& b, QRect region) {
    double sum = 0;
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
            n += 3;
        }
    }
    return sum / n;
}

QRect around(QPoint centre, int half) {
    return QRect(centre - QPoint(half, half), QSize(2 * half + 1, 2 * half + 1));
}

}  // namespace

class LiquidInkViewTest : public QObject {
    Q_OBJECT

private:
    TemporaryDefaults m_defaults;
    QmlWarningRecorder m_warnings;
    QTemporaryDir m_dir;
    QImage m_plate;
    QString m_platePath;
    std::unique_ptr<ViewHarness> m_view;

    Manager& manager() { return Manager::shared(); }

    void loadStage(const QString& environment, Manager* own = nullptr, QUrl plate = {}) {
        m_view = std::make_unique<ViewHarness>();
        QVERIFY(m_view->load(
            QUrl::fromLocalFile(QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/scenery/InkStage.qml")),
            {{QStringLiteral("plate"), plate.isEmpty() ? QUrl::fromLocalFile(m_platePath) : plate},
             {QStringLiteral("environment"), environment}}));
        if (own) {
            m_view->find<LiquidInkView>(QStringLiteral("ink"))->setManager(own);
        }
        QVERIFY(m_view->waitExposed());
    }

    // Frames come as fast as the software renderer can draw them: on a busy machine, a few a
    // second.
    void waitFrames(int count) { QVERIFY(m_view->waitFrames(count)); }

    // Waits until every splash (a burst's last ones too) has been drawn, then a few frames more.
    void settle(int frames = 4) {
        QTRY_VERIFY(!manager().isBursting() && manager().pendingEvents().empty());
        waitFrames(frames);
    }

    // A match as the board view reports it: a splash at each tile's centre.
    void match(QPoint first, QPoint second) {
        manager().addEvent(first.x(), first.y(), kWidth, kHeight, 0.6);
        manager().addEvent(second.x(), second.y(), kWidth, kHeight, 0.6);
    }

    // The shared manager is about to switch to the look (case name): expect its line.
    void expectLook(const QString& look) {
        if (manager().currentThemeName() != look) {
            QTest::ignoreMessage(
                QtInfoMsg,
                qPrintable(QStringLiteral("MaterialSimulationManager: Theme context switch to ") +
                           look));
        }
    }

    void switchTo(const QString& environment, const char* look) {
        expectLook(QString::fromLatin1(look));
        m_view->root()->setProperty("environment", environment);
    }

private Q_SLOTS:
    void initTestCase() {
        m_plate = makePlate();
        m_platePath = m_dir.filePath(QStringLiteral("plate.png"));
        QVERIFY(m_plate.save(m_platePath));
        manager().setBackgroundImage(m_plate);
    }

    void cleanup() {
        QVERIFY2(m_warnings.warnings().isEmpty(), qPrintable(m_warnings.warnings().join(u'\n')));
        m_view.reset();
    }

    void theInkLookLeavesThePlateAsItIsUntilASplash() {
        loadStage(QStringLiteral("Wet Window"));
        waitFrames(6);
        QVERIFY(manager().hasDevice());
        const QImage calm = m_view->grabAndKeep(QStringLiteral("ink-calm"));
        QVERIFY(difference(calm, m_plate, calm.rect()) < 1.0);
    }

    void aMatchStainsThePictureWhereItLandedWithinFrames() {
        loadStage(QStringLiteral("Wet Window"));
        waitFrames(4);
        const QImage before = m_view->grab();
        const QPoint first(320, 240);
        const QPoint second(420, 240);
        match(first, second);
        settle(2);
        const QImage after = m_view->grabAndKeep(QStringLiteral("ink-one-match"));
        for (const QPoint centre : {first, second}) {
            const double was = stats(before, around(centre, 12)).mean;
            const double is = stats(after, around(centre, 12)).mean;
            QVERIFY2(is < was * 0.8, qPrintable(QStringLiteral("%1 -> %2").arg(was).arg(is)));
        }
        // Far from both splashes nothing changed.
        QVERIFY(difference(before, after, QRect(900, 450, 300, 200)) < 1.0);
        QVERIFY(difference(before, after, QRect(40, 560, 200, 120)) < 1.0);
    }

    void manyMatchesAndShufflesNeverStainTheViewFlat() {
        loadStage(QStringLiteral("Wet Window"));
        waitFrames(2);
        manager().burst();
        for (int round = 0; round < 30; ++round) {
            const int x = 200 + (round * 173) % 880;
            const int y = 160 + (round * 97) % 400;
            match(QPoint(x, y), QPoint(x + 90, y));
            match(QPoint(640, 360), QPoint(660, 370));
            waitFrames(3);
        }
        manager().burst();
        waitFrames(20);
        settle(30);
        const QImage stained = m_view->grabAndKeep(QStringLiteral("ink-after-shuffles"));
        const QRect middle = around(QPoint(650, 365), 60);
        const RegionStats plate = stats(m_plate, middle);
        const RegionStats now = stats(stained, middle);
        QVERIFY2(now.mean < plate.mean * 0.8, qPrintable(QString::number(now.mean)));
        // The darkest stain keeps a part of the light and all of the plate's detail.
        QVERIFY2(now.mean > plate.mean * 0.2, qPrintable(QString::number(now.mean)));
        QVERIFY2(now.deviation > plate.deviation * 0.2,
                 qPrintable(QStringLiteral("%1 of %2").arg(now.deviation).arg(plate.deviation)));
        // And left alone, the stain fades.
        waitFrames(400);
        const QImage faded = m_view->grabAndKeep(QStringLiteral("ink-faded"));
        QVERIFY(stats(faded, middle).mean > now.mean + 10);
    }

    void theGlassLookBendsThePictureWhereTheSplashLands() {
        loadStage(QStringLiteral("Wet Window"));
        waitFrames(2);
        switchTo(QStringLiteral("Jade Pavilion"), "jadePavilion");
        waitFrames(4);
        QCOMPARE(manager().currentTheme(), Manager::MaterialType::jadePavilion);
        const QImage calm = m_view->grabAndKeep(QStringLiteral("glass-calm"));
        // The calm pane is the plate, tinted: close, but not the same.
        const double tint = difference(calm, m_plate, calm.rect());
        QVERIFY2(tint > 1.0 && tint < 30.0, qPrintable(QString::number(tint)));
        const QPoint centre(500, 300);
        match(centre, centre + QPoint(90, 0));
        settle(12);
        const QImage rippled = m_view->grabAndKeep(QStringLiteral("glass-one-match"));
        QVERIFY2(difference(calm, rippled, around(centre, 60)) > 3.0,
                 qPrintable(QString::number(difference(calm, rippled, around(centre, 60)))));
        QVERIFY(difference(calm, rippled, QRect(1000, 500, 200, 150)) < 1.0);
        manager().burst();
        waitFrames(30);
        settle(30);
        m_view->grabAndKeep(QStringLiteral("glass-after-shuffle"));
        switchTo(QStringLiteral("Wet Window"), "traditional");
        waitFrames(4);
    }

    // Once its field has settled the view stops asking for frames: a clean ink field shows
    // nothing, so the view says it may be hidden; a calm glass pane keeps showing. A splash
    // brings the ink back at once.
    void aSettledFieldRestsUntilASplash() {
        Manager own(Manager::defaultShaderDirectory());
        own.setBackgroundImage(m_plate);
        loadStage(QStringLiteral("Wet Window"), &own);
        auto* ink = m_view->find<LiquidInkView>(QStringLiteral("ink"));
        QTRY_VERIFY(own.isSettled());
        QTRY_VERIFY(!ink->fieldShown());
        own.addEvent(640, 360, kWidth, kHeight, 0.6);
        QVERIFY(ink->fieldShown());
        QTRY_VERIFY(own.pendingEvents().empty());
        waitFrames(2);
        QVERIFY(difference(m_view->grab(), m_plate, around(QPoint(640, 360), 30)) > 5.0);

        QTest::ignoreMessage(QtInfoMsg,
                             "MaterialSimulationManager: Theme context switch to jadePavilion");
        m_view->root()->setProperty("environment", QStringLiteral("Jade Pavilion"));
        QVERIFY(!own.isSettled());
        QTRY_VERIFY(own.isSettled());
        QVERIFY(ink->fieldShown());
        m_view.reset();
    }

    // The passes that draw the field's terms are the manager's own GL programs: they go with the
    // scene graph, on its thread, when the window closes, and come again with the next window.
    void closingTheWindowReleasesThePassesOfTheTerms() {
        Manager own(Manager::defaultShaderDirectory());
        own.setBackgroundImage(m_plate);
        loadStage(QStringLiteral("Wet Window"), &own);
        own.addEvent(640, 360, kWidth, kHeight, 0.6);
        QTRY_VERIFY(own.pendingEvents().empty());
        waitFrames(2);
        for (auto pipeline : {Manager::Pipeline::inkTerms, Manager::Pipeline::inkBend,
                              Manager::Pipeline::glassTerms}) {
            QVERIFY(own.hasPipeline(pipeline));
        }
        m_view.reset();
        QVERIFY(!own.hasDevice());
        for (auto pipeline : {Manager::Pipeline::inkTerms, Manager::Pipeline::inkBend,
                              Manager::Pipeline::glassTerms}) {
            QVERIFY(!own.hasPipeline(pipeline));
        }
        QCOMPARE(own.simulationTextureCount(), 0);
        loadStage(QStringLiteral("Wet Window"), &own);
        own.addEvent(640, 360, kWidth, kHeight, 0.6);
        QTRY_VERIFY(own.pendingEvents().empty());
        waitFrames(2);
        QVERIFY(own.hasPipeline(Manager::Pipeline::inkTerms));
        QVERIFY(difference(m_view->grab(), m_plate, around(QPoint(640, 360), 30)) > 5.0);
        m_view.reset();
    }

    void aLookThatCannotDrawLeavesThePlate() {
        QTemporaryDir shaders;
        for (const QString& name : QDir(Manager::defaultShaderDirectory()).entryList(QDir::Files)) {
            if (name != u"glassSimulation.frag") {
                QFile::copy(Manager::defaultShaderDirectory() + u'/' + name,
                            shaders.filePath(name));
            }
        }
        Manager own(shaders.path());
        own.setBackgroundImage(m_plate);
        loadStage(QStringLiteral("Wet Window"), &own);
        // A view that cannot draw does not ask for frames of its own: ask for them.
        auto* ink = m_view->find<LiquidInkView>(QStringLiteral("ink"));
        const auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                ink->update();
                waitFrames(1);
            }
        };
        own.addEvent(640, 360, kWidth, kHeight, 0.6);
        QTRY_VERIFY(own.pendingEvents().empty());
        frames(2);
        QVERIFY(difference(m_view->grab(), m_plate, around(QPoint(640, 360), 30)) > 5.0);
        QVERIFY(!own.hasPipeline(Manager::Pipeline::glassCompute));

        // The glass look cannot draw: the stain of the ink look must not stay on screen.
        QTest::ignoreMessage(QtInfoMsg,
                             "MaterialSimulationManager: Theme context switch to jadePavilion");
        m_view->root()->setProperty("environment", QStringLiteral("Jade Pavilion"));
        waitFrames(1);  // the one frame the switch asks for
        const QImage shown = m_view->grab();
        const QRect spot = around(QPoint(640, 360), 30);
        QVERIFY2(difference(shown, m_plate, spot) < 1.0,
                 qPrintable(QString::number(difference(shown, m_plate, spot))));
        QVERIFY(difference(shown, m_plate, shown.rect()) < 1.0);
        own.addEvent(640, 360, kWidth, kHeight, 0.6);
        frames(3);
        QCOMPARE(own.pendingEvents().size(), std::size_t(1));
        // The ink look of the same manager draws again.
        QTest::ignoreMessage(QtInfoMsg,
                             "MaterialSimulationManager: Theme context switch to traditional");
        m_view->root()->setProperty("environment", QStringLiteral("Wet Window"));
        QTRY_VERIFY(own.pendingEvents().empty());
        m_view.reset();
    }

    // The game's own plates, after a few matches and a shuffle: changed where the splashes
    // fell, and still the plate's picture, not a flat stain.
    void everyEnvironmentsPlateAfterMatchesAndAShuffle_data() {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QString>("look");
        QTest::newRow("Wet Window") << "Wet Window"
                                    << "bg_mountain_1"
                                    << "traditional";
        QTest::newRow("Jade Pavilion") << "Jade Pavilion"
                                       << "bg_courtyard_1"
                                       << "jadePavilion";
        QTest::newRow("Neon Dynasty") << "Neon Dynasty"
                                      << "bg_neon_1"
                                      << "traditional";
        QTest::newRow("Snow Temple") << "Snow Temple"
                                     << "bg_snow_1"
                                     << "traditional";
    }
    void everyEnvironmentsPlateAfterMatchesAndAShuffle() {
        QFETCH(QString, environment);
        QFETCH(QString, plate);
        QFETCH(QString, look);
        const QUrl address(QStringLiteral("qrc:/divoziz/art/%1.jpg").arg(plate));
        const QImage picture =
            QImage(u':' + address.path())
                .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(!picture.isNull());
        QVERIFY(manager().setBackgroundImageUrl(address));
        expectLook(look);
        loadStage(environment, nullptr, address);
        waitFrames(4);
        const QImage calm = m_view->grab();
        const QPoint matches[][2] = {
            {{400, 300}, {480, 300}}, {{760, 420}, {760, 500}}, {{560, 200}, {900, 240}}};
        for (const auto& pair : matches) {
            match(pair[0], pair[1]);
            waitFrames(8);
        }
        manager().burst();
        waitFrames(20);
        settle(24);
        const QImage after = m_view->grabAndKeep(
            QStringLiteral("plate-%1").arg(environment.toLower().replace(u' ', u'-')));
        // The spiral winds round the middle, in both looks.
        const QRect middle = around(QPoint(640, 360), 100);
        QVERIFY2(difference(calm, after, middle) > 1.5,
                 qPrintable(QString::number(difference(calm, after, middle))));
        QVERIFY2(stats(after, middle).deviation > stats(picture, middle).deviation * 0.25,
                 qPrintable(QStringLiteral("%1 of %2")
                                .arg(stats(after, middle).deviation)
                                .arg(stats(picture, middle).deviation)));
        QVERIFY(stats(after, middle).mean > stats(picture, middle).mean * 0.2);
        manager().setBackgroundImage(m_plate);
    }

    // The backdrop draws the field's terms at half the window's size and lays them on the plate
    // in one pass: after the same splashes, on the game's own plates, it looks as the look drawn
    // in one pass over the plate does, under the same veil.
    void theComposedLookMatchesTheOnePassLook_data() {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QString>("look");
        QTest::newRow("ink") << "Wet Window"
                             << "bg_mountain_1"
                             << "traditional";
        QTest::newRow("glass") << "Jade Pavilion"
                               << "bg_courtyard_1"
                               << "jadePavilion";
    }
    void theComposedLookMatchesTheOnePassLook() {
        QFETCH(QString, environment);
        QFETCH(QString, plate);
        QFETCH(QString, look);
        const QUrl address(QStringLiteral("qrc:/divoziz/art/%1.jpg").arg(plate));
        const QSize size(kWidth, kHeight);
        const QImage picture = QImage(u':' + address.path()).scaled(size);
        QVERIFY(!picture.isNull());
        // Both sides read the same pixels.
        const QString picturePath = m_dir.filePath(plate + QStringLiteral(".png"));
        QVERIFY(picture.save(picturePath));
        Manager onePass(Manager::defaultShaderDirectory());
        Manager composed(Manager::defaultShaderDirectory());
        for (Manager* own : {&onePass, &composed}) {
            own->setBackgroundImage(picture);
        }
        m_view = std::make_unique<ViewHarness>();
        // The views go before their managers, whichever way the test ends.
        const auto closeView = qScopeGuard([this] { m_view.reset(); });
        QVERIFY(m_view->load(QUrl::fromLocalFile(QStringLiteral(
                                 DIVOZIZ_SOURCE_DIR "/tests/scenery/InkComparisonStage.qml")),
                             {{QStringLiteral("plate"), QUrl::fromLocalFile(picturePath)}}));
        const auto views = m_view->root()->findChildren<LiquidInkView*>();
        QCOMPARE(views.size(), 2);
        for (LiquidInkView* view : views) {
            view->setManager(view->objectName() == u"onePass" ? &onePass : &composed);
        }
        if (look != u"traditional") {
            for (int i = 0; i < 2; ++i) {
                QTest::ignoreMessage(
                    QtInfoMsg,
                    qPrintable(
                        QStringLiteral("MaterialSimulationManager: Theme context switch to ") +
                        look));
            }
        }
        m_view->root()->setProperty("environment", environment);
        QVERIFY(m_view->waitExposed());
        QVERIFY(m_view->resize(QSize(2 * kWidth, kHeight)));
        // Both fields take the same splashes on the same frames.
        const QPoint splashes[] = {{320, 230}, {400, 240}, {690, 400}, {750, 440}, {930, 190}};
        for (const QPoint at : splashes) {
            for (Manager* own : {&onePass, &composed}) {
                own->addEvent(at.x(), at.y(), kWidth, kHeight, 0.6);
            }
            waitFrames(6);
        }
        QTRY_VERIFY(composed.pendingEvents().empty() && onePass.pendingEvents().empty());
        waitFrames(20);
        const QImage both = m_view->grabAndKeep(QStringLiteral("composed-beside-one-pass-") +
                                                environment.toLower().replace(u' ', u'-'));
        QCOMPARE(both.size(), QSize(2 * kWidth, kHeight));
        const QImage before = both.copy(QRect(QPoint(0, 0), size));
        const QImage after = both.copy(QRect(QPoint(kWidth, 0), size));
        const double mean = difference(before, after, before.rect());
        const double near = difference(before, after, around(QPoint(560, 320), 260));
        QVERIFY2(mean < 1.0 && near < 1.5, qPrintable(QStringLiteral("%1 over the view, %2 "
                                                                     "around the splashes")
                                                          .arg(mean)
                                                          .arg(near)));
    }

    void darkModeInkStillShows() {
        loadStage(QStringLiteral("Snow Temple"));
        m_view->root()->setProperty("dark", true);
        waitFrames(2);
        QVERIFY(manager().isDarkMode());
        const QImage before = m_view->grab();
        match(QPoint(300, 600), QPoint(390, 600));
        settle(20);
        const QImage after = m_view->grabAndKeep(QStringLiteral("ink-dark-mode"));
        QVERIFY(difference(before, after, around(QPoint(300, 600), 30)) > 3.0);
        m_view->root()->setProperty("dark", false);
    }
};

DIVOZIZ_VIEWTEST_MAIN(LiquidInkViewTest)
#include "tst_LiquidInkView.moc"
