// The backdrop draws the constant dimming of the screens over it with the plate itself while
// nothing lies between them, and as a veil over the neon light where it shows: either way the
// window looks as the plate under a black veil does.
#include <QQuickItem>
#include <QTest>

#include "support/TestSupport.h"
#include "support/ViewTest.h"

namespace {

QUrl stage() {
    return QUrl::fromLocalFile(
        QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/scenery/BackdropStage.qml"));
}

// The largest and the mean difference of any channel between two pictures.
struct Difference {
    int largest = 0;
    double mean = 0;
};
Difference compare(const QImage& a, const QImage& b) {
    Difference d;
    qint64 total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            d.largest = std::max(d.largest, most);
            total += most;
        }
    }
    d.mean = double(total) / (double(a.width()) * a.height());
    return d;
}

}  // namespace

class BackdropTest : public QObject {
    Q_OBJECT

private:
    TemporaryDefaults m_defaults;
    QmlWarningRecorder m_warnings;

private Q_SLOTS:
    void theDimmedPlateLooksAsAPlateUnderAVeil_data() {
        QTest::addColumn<QString>("plate");
        QTest::addColumn<int>("environment");
        QTest::newRow("wet window") << "bg_mountain_2" << 0;
        QTest::newRow("jade pavilion") << "bg_courtyard_3" << 1;
        QTest::newRow("neon dynasty, under its light") << "bg_neon_1" << 2;
    }
    void theDimmedPlateLooksAsAPlateUnderAVeil() {
        QFETCH(QString, plate);
        QFETCH(int, environment);
        ViewHarness view;
        QVERIFY(view.load(stage(), {{QStringLiteral("plate"), plate},
                                    {QStringLiteral("environment"), environment}}));
        QVERIFY(view.waitExposed());
        // The neon light holds still between the two pictures.
        if (auto* neon = view.find<QQuickItem>(QStringLiteral("neonOverlay"))) {
            neon->setProperty("running", false);
            neon->setProperty("time", 0.0);
        }
        // Under the neon light the plate shows with a veil over both; elsewhere the dimmed plate
        // alone.
        const bool veiled = environment == 2;
        auto* shown =
            view.find<QQuickItem>(veiled ? QStringLiteral("plate") : QStringLiteral("dimmedPlate"));
        QVERIFY(shown->isVisible());
        QCOMPARE(view.find<QQuickItem>(QStringLiteral("dimming"))->isVisible(), veiled);
        QTRY_COMPARE(shown->property("status").toInt(), 1);  // Image.Ready
        QVERIFY(view.waitFrames());
        const QImage drawn = view.grabAndKeep(QStringLiteral("backdrop_") + plate);
        view.root()->setProperty("reference", true);
        QTRY_COMPARE(
            view.find<QQuickItem>(QStringLiteral("referencePlate"))->property("status").toInt(), 1);
        QVERIFY(view.waitFrames());
        const QImage reference = view.grabAndKeep(QStringLiteral("backdrop_reference_") + plate);
        const Difference d = compare(drawn, reference);
        // One level of rounding between multiplying the plate and laying a veil over it.
        QVERIFY2(d.largest <= 3 && d.mean < 1.0,
                 qPrintable(QStringLiteral("%1 %2").arg(d.largest).arg(d.mean)));
        QVERIFY2(m_warnings.warnings().isEmpty(), qPrintable(m_warnings.warnings().join(u'\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(BackdropTest)
#include "tst_Backdrop.moc"
