// Every particle look the game has, drawn frame after frame for its whole life on the display's
// own GL driver (software GL under Xvfb): a driver that cannot draw them kills this test, as it
// would kill the game at a player's win.
#include <QDirIterator>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include "foundation/SystemRandom.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

namespace {

QUrl stage() {
    return QUrl::fromLocalFile(
        QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/scenery/ParticleStage.qml"));
}

// Pixels in the sparks' gold and in the glows' cyan.
struct Colours {
    int gold = 0;
    int cyan = 0;
};
Colours colours(const QImage& image) {
    Colours c;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 120 && qRed(p) > qBlue(p) + 70 && qGreen(p) > qBlue(p) + 40) {
                ++c.gold;
            } else if (qBlue(p) > 90 && qGreen(p) > 80 && qBlue(p) > qRed(p) + 50) {
                ++c.cyan;
            }
        }
    }
    return c;
}

}  // namespace

class ParticleOverlayTest : public QObject {
    Q_OBJECT

private:
    TemporaryDefaults m_defaults;
    QmlWarningRecorder m_warnings;

private Q_SLOTS:
    void init() {
        std::uint64_t word = 0x5eed;
        SystemRandom::replaceForTests([word]() mutable { return word += 0x9e3779b97f4a7c15ULL; });
    }
    void cleanup() { SystemRandom::replaceForTests({}); }

    // The crash class itself: a Qt Quick Particles ImageParticle with a colour table kills the
    // software GL driver's rasteriser (ten lines of QML do it: one emitter of 1500 sparks a
    // second, size 19, life 1.1 s, and a colour table of any size). No view of the game may
    // bring it back; the heaviest row below draws that same emitter with the game's own item.
    void noViewUsesTheParticlesThatCrashSoftwareGl() {
        const QRegularExpression comment(QStringLiteral("//[^\\n]*"));
        const QRegularExpression banned(
            QStringLiteral("\\bcolorTable\\b|^\\s*import\\s+QtQuick\\.Particles"),
            QRegularExpression::MultilineOption);
        int read = 0;
        QDirIterator it(QStringLiteral(DIVOZIZ_SOURCE_DIR "/src"), {QStringLiteral("*.qml")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString code = QString::fromUtf8(file.readAll()).remove(comment);
            QVERIFY2(!banned.match(code).hasMatch(), qPrintable(file.fileName()));
            ++read;
        }
        QVERIFY(read > 100);
    }

    void everyLookIsDrawnForItsWholeLife_data() {
        QTest::addColumn<int>("bursts");
        QTest::addColumn<int>("celebrations");
        QTest::addColumn<bool>("glowsShow");
        QTest::newRow("a match burst") << 1 << 0 << true;
        // The heaviest look: 1500 sparks a second of size 19 living 1.1 s, with embers and glows.
        QTest::newRow("a celebration") << 0 << 1 << true;
        QTest::newRow("a chain of matches under two celebrations") << 12 << 2 << true;
    }
    void everyLookIsDrawnForItsWholeLife() {
        QFETCH(int, bursts);
        QFETCH(int, celebrations);
        QFETCH(bool, glowsShow);
        VirtualClock clock;
        ViewHarness view;
        QVERIFY(view.load(stage()));
        QVERIFY(view.waitExposed());
        auto* overlay = view.item(QStringLiteral("particles"));
        QVERIFY(overlay);
        QObject* bridge = view.root()->property("bridge").value<QObject*>();
        QVERIFY(bridge);
        QVERIFY(colours(view.grab()).gold == 0);

        for (int i = 0; i < bursts; ++i) {
            QMetaObject::invokeMethod(bridge, "emitSubject",
                                      Q_ARG(QPointF, QPointF(300 + 60 * i, 360)), Q_ARG(int, 40));
        }
        for (int i = 0; i < celebrations; ++i) {
            QMetaObject::invokeMethod(bridge, "winSubject",
                                      Q_ARG(QPointF, QPointF(640 + 200 * i, 500)));
        }
        QCOMPARE(overlay->property("layerCount").toInt(), bursts + celebrations);

        // A second of frames, a sixtieth of a second apart, each one swapped on screen.
        for (int frame = 1; frame <= 60; ++frame) {
            clock.advance(std::chrono::milliseconds(1000 / 60));
            QVERIFY(view.waitFrames(1));
            if (frame == 6) {
                const QImage early = view.grabAndKeep(QString::fromLatin1(QTest::currentDataTag())
                                                          .replace(u' ', u'_')
                                                          .prepend(QStringLiteral("particles_")));
                const Colours seen = colours(early);
                QVERIFY2(seen.gold > 200, qPrintable(QString::number(seen.gold)));
                QVERIFY2(!glowsShow || seen.cyan > 100, qPrintable(QString::number(seen.cyan)));
            }
        }

        // Each layer goes when its time is up, and nothing of it stays on screen.
        clock.advanceSeconds(3.0);
        QCOMPARE(overlay->property("layerCount").toInt(), 0);
        QCOMPARE(colours(view.grab()).gold, 0);
        QVERIFY2(m_warnings.warnings().isEmpty(), qPrintable(m_warnings.warnings().join(u'\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(ParticleOverlayTest)
#include "tst_ParticleOverlay.moc"
