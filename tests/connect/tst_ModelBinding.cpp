// The board model as QML sees it: the module loads without a warning, the tile rows carry their
// roles, clicks by tile id reach the model and the event stream reaches a QML listener.
#include <QQuickItem>
#include <QTest>

#include "connect/ConnectQt.h"
#include "connect/DivozizViewModel.h"
#include "foundation/EconomyManager.h"
#include "support/FakeAudio.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

// Loads one QML scene and checks the board model through it, from both sides: properties read from
// the tile items are compared with the C++ model, and taps invoked on those items must change that
// model. The view and its board are built once and shared by the tests, which Qt Test runs in
// declaration order. The click test therefore plays on the game that the row test started and
// cannot run without it. QML warnings gather over the whole run and are checked at the end.
class ModelBindingTest : public QObject {
    Q_OBJECT

private:
    TemporaryDefaults m_defaults;
    VirtualClock m_clock;
    FakeSound m_sound;
    QmlWarningRecorder m_warnings;
    // Members are destroyed in reverse order, so the scene goes first, while the defaults, clock
    // and sound above still exist.
    std::unique_ptr<ViewHarness> m_view;

    // Null when the property is missing or holds another type; initTestCase checks this once, and
    // a failure there skips the tests, which dereference it unchecked.
    DivozizViewModel* board() {
        return qobject_cast<DivozizViewModel*>(m_view->root()->property("board").value<QObject*>());
    }
    QList<QQuickItem*> cells() {
        return m_view->items(m_view->window()->contentItem(), "tileCell");
    }

private Q_SLOTS:
    void initTestCase() {
        m_view = std::make_unique<ViewHarness>();
        const QString fixture =
            QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/connect/qml/ModelBindingFixture.qml");
        QVERIFY(m_view->load(QUrl::fromLocalFile(fixture)));
        QVERIFY(m_view->waitExposed());
        QVERIFY(board());
    }
    void cleanupTestCase() {
        QVERIFY2(m_warnings.warnings().isEmpty(), qPrintable(m_warnings.warnings().join('\n')));
    }

    void rowsCarryTheTiles() {
        QVERIFY(QMetaObject::invokeMethod(board(), "startNewGame", Q_ARG(bool, false),
                                          Q_ARG(bool, false)));
        const auto items = cells();
        QCOMPARE(items.size(), static_cast<int>(board()->allTiles().size()));
        const auto& first = board()->allTiles().front();
        QCOMPARE(items.front()->property("tileId").toString(), connect::tileIdText(first.id));
        QCOMPARE(items.front()->property("val").toString(), connect::qtText(*first.val));
        QCOMPARE(items.front()->property("tileX").toInt(), first.x);
        QCOMPARE(board()->property("layoutTypeName").toString(), QStringLiteral("Square"));
        // Starting a game leaves the state at menu.
        QCOMPARE(board()->property("gameStateName").toString(), QStringLiteral("menu"));
    }

    void clicksByIdReachTheModelAndEventsReachQml() {
        // The hint's two indices serve both lists, so cells must come in the order of allTiles().
        const auto hint = board()->board().findHint().value();
        const auto items = cells();
        QVariant result;
        QVERIFY(QMetaObject::invokeMethod(items[static_cast<int>(hint.first)], "tap",
                                          Q_RETURN_ARG(QVariant, result)));
        // The first tap only selects and returns false; the second completes the pair and returns
        // true.
        QVERIFY(!result.toBool());
        QVERIFY(items[static_cast<int>(hint.first)]->property("isSelected").toBool());
        QVERIFY(QMetaObject::invokeMethod(items[static_cast<int>(hint.second)], "tap",
                                          Q_RETURN_ARG(QVariant, result)));
        QVERIFY(result.toBool());
        QVERIFY(!items[static_cast<int>(hint.second)]->isVisible());
        // The whole list is compared, so an event recorded for the new game or the selecting tap
        // would fail here.
        QCOMPARE(m_view->root()->property("eventKinds").toStringList(),
                 QStringList{QStringLiteral("match")});
        // The event carries the position of the tile tapped second.
        QCOMPARE(m_view->root()->property("lastMatchX").toInt(),
                 board()->allTiles()[hint.second].x);
        QCOMPARE(board()->property("lastMatchPath").toList().size(),
                 static_cast<int>(board()->lastMatchPath().size()));
    }
};

DIVOZIZ_VIEWTEST_MAIN(ModelBindingTest)
#include "tst_ModelBinding.moc"
