// The Classic tile views as the edge cases describe them: sizes from the tile height, the lift,
// border and glow of drawn and hinted tiles, the tooltip, the pointer's hover and tilt only on an
// interactive tile, and the wall strip's stacks, gaps, highlight and spent look. Fails on any
// QML warning.
#include <QQuickItem>
#include <QSet>
#include <QTest>

#include "foundation/AppLanguageStore.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

namespace {

const QUrl kScene = QUrl::fromLocalFile(
    QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/classic-solo/qml/SoloViewsScene.qml"));

// The vertical offset of a tile's body (its lift), once its spring has settled.
double liftOf(QQuickItem* tile) {
    return tile->property("lift").toDouble();
}

}  // namespace

class SoloViewsTest : public QObject {
    Q_OBJECT

private:
    TemporaryDefaults m_defaults;
    QmlWarningRecorder m_warnings;
    std::unique_ptr<ViewHarness> m_view;

    QQuickItem* item(const char* name) const { return m_view->item(QString::fromLatin1(name)); }
    static QString glowOf(QQuickItem* tile) {
        return ViewHarness::item(tile, QStringLiteral("tileGlow"))->property("source").toString();
    }
    static QString faceOf(QQuickItem* tile) {
        return ViewHarness::item(tile, QStringLiteral("tileFace"))->property("source").toString();
    }

private Q_SLOTS:
    void initTestCase() {
        m_view = std::make_unique<ViewHarness>();
        QVERIFY(m_view->load(kScene));
        QVERIFY(m_view->waitExposed());
        QTest::mouseMove(m_view->window(), QPoint(1270, 710));
    }
    void cleanupTestCase() {
        m_view->grabAndKeep(QStringLiteral("solo-views"));
        QVERIFY2(m_warnings.warnings().isEmpty(), qPrintable(m_warnings.warnings().join(u'\n')));
    }

    void tileSizesFollowTheHeight() {
        QCOMPARE(item("plain")->width(), 31.08);
        QCOMPARE(item("plain")->height(), 42.0);
        QCOMPARE(item("small")->width(), 14.8);
    }

    // A loose tile has no border and no glow; drawn, it is lifted 6 points and glows cyan; drawn
    // and hinted, cyan still wins the border and the glow while the hint's 12 points win the lift.
    void drawnAndHintedTiles() {
        QCOMPARE(liftOf(item("plain")), 0.0);
        QVERIFY(glowOf(item("plain")).isEmpty());
        QVERIFY(faceOf(item("plain")).contains(u"/floater/0/0/"));
        QCOMPARE(liftOf(item("drawn")), -6.0);
        QVERIFY(glowOf(item("drawn")).contains(u"glow/drawn/"));
        QCOMPARE(liftOf(item("drawnAndHinted")), -12.0);
        QVERIFY(glowOf(item("drawnAndHinted")).contains(u"glow/drawn/"));
        QVERIFY(faceOf(item("drawnAndHinted")).contains(u"/floater/1/1/"));
        QCOMPARE(liftOf(item("hinted")), -12.0);
        QVERIFY(glowOf(item("hinted")).contains(u"glow/hinted/"));
        QCOMPARE(item("season")->opacity(), 0.85);
    }

    void theTooltipNamesTheTile() {
        QCOMPARE(item("drawn")->property("ToolTip").isValid(), false);
        QObject* attached = nullptr;
        for (QObject* child : item("season")->children()) {
            if (QString::fromLatin1(child->metaObject()->className())
                    .contains(u"ToolTipAttached")) {
                attached = child;
            }
        }
        QVERIFY(attached);
        QCOMPARE(attached->property("text").toString(),
                 QStringLiteral("Spring (bonus) — just drawn — bonus, discard it"));
    }

    // The pointer lifts and tilts only an interactive tile. (Driven through the tile's pointer
    // handlers: view tests share one display, and another test's pointer may cross this one.)
    void hoverOnlyOnAnInteractiveTile() {
        for (const char* name : {"still", "live"}) {
            QQuickItem* tile = item(name);
            const bool live = tile->property("interactive").toBool();
            QMetaObject::invokeMethod(tile, "pointerMoved", Q_ARG(QVariant, 7.0),
                                      Q_ARG(QVariant, 5.0));
            QCOMPARE(tile->property("hover").toBool(), live);
            QCOMPARE(tile->property("hovered").toBool(), live);
            QCOMPARE(tile->z(), live ? 100.0 : 0.0);
            QTRY_COMPARE(tile->scale(), live ? 1.04 : 1.0);
            // 7 points from the left edge of a 59.2-point tile, 5 from the top of an 80-point
            // one: the face turns towards the pointer, 0.125 degree a point.
            QTRY_COMPARE(tile->property("tiltX").toDouble(), live ? 7.0 - 59.2 / 2 : 0.0);
            QTRY_COMPARE(tile->property("tiltY").toDouble(), live ? 5.0 - 80.0 / 2 : 0.0);
            QMetaObject::invokeMethod(tile, "pointerLeft");
            QVERIFY(!tile->property("hover").toBool());
            QTRY_COMPARE(tile->property("tiltX").toDouble(), 0.0);
            QTRY_COMPARE(tile->scale(), 1.0);
        }
    }

    void theWallStrip() {
        auto stacks = [](QQuickItem* wall) {
            QList<int> backs;
            for (QQuickItem* stack : ViewHarness::items(wall, QStringLiteral("wallStack"))) {
                backs << stack->property("backs").toInt();
            }
            return backs;
        };
        QList<int> full = stacks(item("fullHardWall"));
        QCOMPARE(full.size(), 18);
        QCOMPARE(full.last(), 1);
        QCOMPARE(stacks(item("wallAfterKongs")), (QList<int>{0, 2, 2}));
        QQuickItem* spent = item("spentWall");
        QCOMPARE(stacks(spent), (QList<int>{0}));
        QTRY_COMPARE(ViewHarness::item(spent, QStringLiteral("wallStacks"))->opacity(), 0.25);
        // It keeps the height of the 35 draws it was made for.
        QCOMPARE(ViewHarness::item(spent, QStringLiteral("wallStacks"))->height(),
                 ViewHarness::item(item("fullHardWall"), QStringLiteral("wallStacks"))->height());
        const QColor red = ViewHarness::item(spent, QStringLiteral("wallLabel"))
                               ->property("color")
                               .value<QColor>();
        QCOMPARE(red, QColor(255, 59, 48));
        QCOMPARE(ViewHarness::item(spent, QStringLiteral("wallLabel"))->property("text").toString(),
                 QStringLiteral("WALL · 0"));
    }

    // The wall's count keeps one width as it changes, in Chinese too, whose serif draws its
    // Latin digits in widths of their own: the label does not jitter as the wall shrinks.
    void theWallCountKeepsItsWidth() {
        AppLanguageStore::shared().setSelected(AppLanguage::zhHans);
        QQuickItem* wall = item("fullHardWall");
        QQuickItem* count = ViewHarness::item(wall, QStringLiteral("wallCount"));
        QVERIFY(count);
        QSet<qreal> widths;
        for (int remaining : {11, 18, 40, 88}) {
            wall->setProperty("remaining", remaining);
            QCOMPARE(count->property("text").toString(), QString::number(remaining));
            widths.insert(count->implicitWidth());
        }
        QCOMPARE(widths.size(), 1);
        QCOMPARE(ViewHarness::item(wall, QStringLiteral("wallLabel"))->property("text").toString(),
                 QStringLiteral("牌墙 · 88"));
        wall->setProperty("remaining", 35);
        AppLanguageStore::shared().setSelected(AppLanguage::en);
    }
};

DIVOZIZ_VIEWTEST_MAIN(SoloViewsTest)
#include "tst_SoloViews.moc"
