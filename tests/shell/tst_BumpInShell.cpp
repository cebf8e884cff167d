// Bump in the main window: the menu opens it and its Menu button returns; the Watch Bot chooser
// opens it with its bot playing a Classic 4×4 game at once (no tutorial), Esc hands the board
// back, and every new game moves the backdrop to another room, never the Snow Temple.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "bump/MergeAutoPlayController.h"
#include "bump/MergeGameModel.h"
#include "connect/DivozizViewModel.h"
#include "foundation/EconomyManager.h"
#include "shell/RootFlows.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

class BumpInShellTest : public QObject {
    Q_OBJECT

private:
    TemporaryDefaults m_defaults;
    QmlWarningRecorder m_warnings;
    std::unique_ptr<ViewHarness> m_view;
    RootFlows* m_flows = nullptr;
    DivozizViewModel* m_vm = nullptr;

    QQuickItem* item(const char* name) { return m_view->item(QString::fromUtf8(name)); }
    bool shown(const char* name) {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    void click(const char* name) {
        QQuickItem* found = nullptr;
        QTRY_VERIFY2((found = item(name)) && found->isVisible(), name);
        m_view->click(found);
    }
    QObject* bump() { return item("bumpRoot"); }
    MergeGameModel* model() { return bump()->property("model").value<MergeGameModel*>(); }
    MergeAutoPlayController* bot() {
        return bump()->property("autoPlay").value<MergeAutoPlayController*>();
    }

private Q_SLOTS:
    void initTestCase() {
        EconomyManager::shared().setShowDailyReward(false);
        m_view = std::make_unique<ViewHarness>();
        QVERIFY(m_view->load(QUrl(QStringLiteral("qrc:/qt/qml/Divoziz/Shell/qml/Main.qml"))));
        QVERIFY(m_view->waitExposed());
        QObject* content = item("contentView");
        m_flows = content->property("flows").value<RootFlows*>();
        m_vm = content->property("vm").value<DivozizViewModel*>();
        QVERIFY(m_flows && m_vm);
    }

    void theMenuOpensBumpAndItsMenuButtonReturns() {
        click("bumpButton");
        QTRY_VERIFY(shown("bumpHome"));
        QVERIFY(!item("menuTitle"));
        QVERIFY(!shown("hudLayer"));
        QVERIFY(!bot()->isActive());
        m_view->keepSettled(QStringLiteral("shell-bump-home"), 400);
        click("bumpHomeMenu");
        QTRY_VERIFY(shown("menuTitle"));
        QVERIFY(!bump());
        QVERIFY(m_flows->openScreens().isEmpty());
    }

    void theChooserStartsTheBotAndEscStopsIt() {
        click("watchBotButton");
        click("chooserRow:bump");
        QTRY_VERIFY(shown("bumpPlay"));
        QVERIFY(bot()->isActive());
        QVERIFY(bot()->chaining());
        QCOMPARE(model()->n(), 4);
        QVERIFY(model()->mode().isClassic());
        // The bot plays at once, even before the player ever saw the tutorial.
        QVERIFY(!item("bumpTutorial"));
        QTRY_VERIFY(model()->moves() > 1);
        QTRY_VERIFY(shown("bumpSpectateBarWide"));
        m_view->grabAndKeep(QStringLiteral("shell-bump-bot"));
        m_view->pressKeys(QKeySequence(Qt::Key_Escape));
        QTRY_VERIFY(!bot()->isActive());
        QTRY_VERIFY(!shown("bumpSpectateBarWide"));
        QVERIFY(shown("bumpControlPanel"));
        // The player plays on from where the bot left the board.
        QVERIFY(shown("bumpPlay"));
    }

    void everyNewGameChangesTheRoomButNeverToTheSnowTemple() {
        QSet<QString> rooms;
        for (int game = 0; game < 20; ++game) {
            model()->newClassic(4);
            QVERIFY(m_vm->currentEnvironmentName() != u"Snow Temple");
            rooms.insert(m_vm->currentBackground());
        }
        QVERIFY(rooms.size() > 1);
    }

    void theShopOpensOverBump() {
        click("bumpGetOrbs");
        QTRY_VERIFY(m_flows->showShop());
        m_flows->setShowShop(false);
        click("bumpBackButton");
        QTRY_VERIFY(shown("bumpHome"));
        click("bumpHomeMenu");
        QTRY_VERIFY(shown("menuTitle"));
        QVERIFY(!m_flows->autoStartsBot(QStringLiteral("bump")));
    }

    void cleanupTestCase() {
        const QStringList warnings = m_warnings.warnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(BumpInShellTest)
#include "tst_BumpInShell.moc"
