// Bump in the main window: the menu opens it and its Menu button returns; the Watch Bot chooser
// opens it with its bot playing a Classic 4×4 game at once (no tutorial), Esc hands the board
// back, and every new game moves the backdrop to another room, never the Snow Temple.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "MainWindowFixture.h"
#include "bump/MergeAutoPlayController.h"
#include "bump/MergeGameModel.h"
#include "connect/DivozizViewModel.h"
#include "foundation/EconomyManager.h"
#include "shell/RootFlows.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

class BumpInShellTest : public MainWindowFixture {
    Q_OBJECT

private:
    RootFlows* m_flows = nullptr;
    DivozizViewModel* m_vm = nullptr;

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
        QVERIFY(openMainWindow());
        QObject* content = item("contentView");
        m_flows = content->property("flows").value<RootFlows*>();
        m_vm = content->property("vm").value<DivozizViewModel*>();
        QVERIFY(m_flows && m_vm);
    }

    void theMenuOpensBumpAndItsMenuButtonReturns() {
        click("bumpButton");
        QTRY_VERIFY(visible("bumpHome"));
        QVERIFY(!item("menuTitle"));
        QVERIFY(!visible("hudLayer"));
        QVERIFY(!bot()->isActive());
        m_view->keepSettled(QStringLiteral("shell-bump-home"), 400);
        click("bumpHomeMenu");
        QTRY_VERIFY(visible("menuTitle"));
        QVERIFY(!bump());
        QVERIFY(m_flows->openScreens().isEmpty());
    }

    void theChooserStartsTheBotAndEscStopsIt() {
        click("watchBotButton");
        click("chooserRow:bump");
        QTRY_VERIFY(visible("bumpPlay"));
        QVERIFY(bot()->isActive());
        QVERIFY(bot()->chaining());
        QCOMPARE(model()->n(), 4);
        QVERIFY(model()->mode().isClassic());
        // The bot plays at once, even before the player ever saw the tutorial.
        QVERIFY(!item("bumpTutorial"));
        QTRY_VERIFY(model()->moves() > 1);
        QTRY_VERIFY(visible("bumpSpectateBarWide"));
        m_view->grabAndKeep(QStringLiteral("shell-bump-bot"));
        m_view->pressKeys(QKeySequence(Qt::Key_Escape));
        QTRY_VERIFY(!bot()->isActive());
        QTRY_VERIFY(!visible("bumpSpectateBarWide"));
        QVERIFY(visible("bumpControlPanel"));
        // The player plays on from where the bot left the board.
        QVERIFY(visible("bumpPlay"));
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
        QTRY_VERIFY(visible("bumpHome"));
        click("bumpHomeMenu");
        QTRY_VERIFY(visible("menuTitle"));
        QVERIFY(!m_flows->autoStartsBot(QStringLiteral("bump")));
    }

    void cleanupTestCase() {
        const QStringList warnings = m_warnings.warnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(BumpInShellTest)
#include "tst_BumpInShell.moc"
