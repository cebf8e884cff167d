// The main window as a new user meets it: 16:9 content of at least 1209 x 680, its menus, the
// help window on request, and a language change that redraws the texts at once.
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "foundation/AppLanguageStore.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    TemporaryDefaults m_defaults;
    QmlWarningRecorder m_warnings;
    std::unique_ptr<ViewHarness> m_view;

    QQuickItem* item(const char* name) { return m_view->find<QQuickItem>(name); }
    QObject* object(const char* name) { return m_view->find<QObject>(name); }
    QString textOf(const char* name) { return object(name)->property("text").toString(); }
    void trigger(const char* name) { QMetaObject::invokeMethod(object(name), "triggered"); }

    QWindow* helpWindow() {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->objectName() == u"helpWindow") {
                return window;
            }
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() {
        m_view = std::make_unique<ViewHarness>();
        QVERIFY(m_view->load(QUrl(QStringLiteral("qrc:/qt/qml/Divoziz/Shell/qml/Main.qml"))));
        QVERIFY(m_view->waitExposed());
    }

    void opensAtSixteenByNineWithTheMinimumContent() {
        QQuickItem* stage = item("stage");
        QQuickItem* letterbox = item("letterbox");
        QVERIFY(stage && letterbox);
        QTRY_VERIFY(stage->width() >= 1209 && stage->height() >= 680);
        QCOMPARE(letterbox->width() * 9, letterbox->height() * 16);
        QVERIFY(qAbs(stage->width() / stage->height() - 16.0 / 9.0) <= 0.01);
    }

    void everyMenuItemIsThere() {
        const std::pair<const char*, const char*> items[] = {
            {"checkForUpdatesItem", "Check for Updates…"},
            {"resize1080Item", "Resize Window to 1920 × 1080"},
            {"resize720Item", "Resize Window to 1280 × 720"},
            {"resizeLargestItem", "Resize Window to Largest 16:9"},
            {"helpAction", "Pelavo Divoziz Help"},
            {"supportItem", "Support"},
            {"privacyItem", "Privacy Policy"},
        };
        for (const auto& [name, text] : items) {
            QVERIFY2(object(name), name);
            QCOMPARE(textOf(name), QString::fromUtf8(text));
        }
        QCOMPARE(object("helpAction")->property("shortcut").toString(), QStringLiteral("Ctrl+?"));
        // No update feed is set in this build, so the update check is disabled.
        QCOMPARE(object("checkForUpdatesItem")->property("enabled").toBool(), false);
        QVERIFY(object("supportItem")->property("enabled").toBool());
    }

    void theContentIsDrawnOnParchment() {
        const QImage image = m_view->grabAndKeep(QStringLiteral("main-window"));
        QVERIFY(!image.isNull());
        QQuickItem* stage = item("stage");
        const QPointF corner = stage->mapToScene(QPointF(stage->width() * 0.5, 10));
        const QColor pixel =
            image.pixelColor((corner * m_view->window()->devicePixelRatio()).toPoint());
        // Parchment: warm, light, red above blue.
        QVERIFY2(pixel.red() > 180 && pixel.red() > pixel.blue(), qPrintable(pixel.name()));
    }

    void helpOpensItsWindowOnRequestOnly() {
        QVERIFY(!helpWindow() || !helpWindow()->isVisible());
        trigger("helpAction");
        QTRY_VERIFY(helpWindow() && helpWindow()->isVisible());
        QCOMPARE(helpWindow()->size(), QSize(720, 700));
        QCOMPARE(helpWindow()->title(), QStringLiteral("How to Play"));
        // A second request brings the same window forward instead of opening another.
        QWindow* first = helpWindow();
        trigger("helpAction");
        int count = 0;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            count += window->objectName() == u"helpWindow" ? 1 : 0;
        }
        QCOMPARE(count, 1);
        QCOMPARE(helpWindow(), first);
    }

    void windowSizeCommandsResizeTheMainWindowEvenWhileHelpHasFocus() {
        QWindow* help = helpWindow();
        QVERIFY(help);
        help->requestActivate();
        const QSize helpSize = help->size();
        trigger("resize720Item");
        QQuickItem* stage = item("stage");
        QTRY_COMPARE(stage->size(), QSizeF(1280, 720));
        QCOMPARE(help->size(), helpSize);
        trigger("resizeLargestItem");
        QTRY_VERIFY(stage->width() > 1280);
        QVERIFY(qAbs(stage->width() / stage->height() - 16.0 / 9.0) <= 0.01);
    }

    void choosingJapaneseRetranslatesAtOnce() {
        QCOMPARE(textOf("title"), QStringLiteral("Pelavo Divoziz"));
        AppLanguageStore::shared().setSelected(AppLanguage::ja);
        QCOMPARE(textOf("title"), QStringLiteral("麻雀コネクト"));
        QTest::qWait(50);
        m_view->grabAndKeep(QStringLiteral("main-window-ja"));
        QCOMPARE(textOf("helpAction"), QStringLiteral("麻雀コネクト ヘルプ"));
        QVERIFY(helpWindow());
        QCOMPARE(helpWindow()->title(), QStringLiteral("遊び方"));
        // A translated title is set at 120 points instead of 60.
        QCOMPARE(object("title")->property("baseSize").toReal(), 120.0);
        AppLanguageStore::shared().setSelected(AppLanguage::en);
        QCOMPARE(textOf("title"), QStringLiteral("Pelavo Divoziz"));
    }

    void cleanupTestCase() {
        const QStringList warnings = m_warnings.warnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(MainWindowTest)
#include "tst_MainWindow.moc"
