#pragma once
// The game's main window as the shell tests drive it: the settings of a new user, every QML
// warning recorded, and the window itself once `openMainWindow()` has brought it on screen. A test
// derives from it, prepares what must come before the window (a clock, a seeded draw), opens it
// in initTestCase and reaches its pieces by name.

#include <QQuickItem>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "connect/DivozizViewModel.h"
#include "shell/RootFlows.h"
#include "support/StateWaits.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

class MainWindowFixture : public QObject {
protected:
    // Loads the main window; true once it is on screen.
    bool openMainWindow() {
        m_view = std::make_unique<ViewHarness>();
        return m_view->load(QUrl(QStringLiteral("qrc:/qt/qml/Divoziz/Shell/qml/Main.qml"))) &&
               m_view->waitExposed();
    }

    QQuickItem* item(const QString& name) const { return m_view->item(name); }
    QQuickItem* item(const char* name) const { return item(QString::fromUtf8(name)); }
    // There and visible.
    bool visible(const QString& name) const {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    bool visible(const char* name) const { return visible(QString::fromUtf8(name)); }
    // There, visible and not faded out.
    bool shown(const QString& name) const {
        QQuickItem* found = item(name);
        return found && found->isVisible() && found->opacity() > 0;
    }
    bool shown(const char* name) const { return shown(QString::fromUtf8(name)); }

    // The root view and what it owns.
    QQuickItem* content() const { return item("contentView"); }
    QObject* models() const { return content()->property("models").value<QObject*>(); }
    RootFlows* flows() const { return content()->property("flows").value<RootFlows*>(); }
    DivozizViewModel* vm() const { return content()->property("vm").value<DivozizViewModel*>(); }
    template <class T>
    T* model(const char* name) const {
        return qobject_cast<T*>(models()->property(name).value<QObject*>());
    }
    QString route() const {
        return content()->property("router").value<QObject*>()->property("route").toString();
    }

    bool clickVisible(const char* name) {
        return m_view->clickWhenVisible(QString::fromUtf8(name));
    }
    // The main menu's flyout of a group ("connect", "classic") open and settled (it may still be
    // open from before), then one of its entries.
    bool chooseInMenu(const char* group, const char* entry) {
        QQuickItem* menu = nullptr;
        if (!QTest::qWaitFor([&] { return (menu = item("menuContent")) != nullptr; },
                             kStateWaitMs)) {
            return false;
        }
        if (menu->property("submenu").toString() != QString::fromUtf8(group) &&
            !clickVisible((std::string(group) + "Button").c_str())) {
            return false;
        }
        QQuickItem* found = nullptr;
        const QString name = QStringLiteral("flyout:") + QString::fromUtf8(entry);
        // The flyout slides in as it fades in: faded in, it is in its place.
        if (!QTest::qWaitFor(
                [&] { return (found = item(name)) && found->parentItem()->opacity() == 1; },
                kStateWaitMs)) {
            return false;
        }
        m_view->click(found);
        return true;
    }
    // The result card's buttons respond 1.5 s after it shows.
    bool waitForTheCard() {
        QQuickItem* card = nullptr;
        return QTest::qWaitFor(
            [&] { return (card = item("duelResult")) && card->property("armed").toBool(); },
            kStateWaitMs);
    }
    // Sockets answer in real time while the game's waits run on the virtual clock: each step
    // lets some real time pass, so that a loaded machine is not outrun.
    bool pumpUntil(const std::function<bool()>& done, double seconds = 10, double step = 0.05) {
        for (double t = 0; t < seconds; t += step) {
            if (done()) {
                return true;
            }
            m_clock->advance(std::chrono::milliseconds(std::llround(step * 1000)));
            QTest::qWait(10);
        }
        return done();
    }

    // Fails the test with every QML warning recorded so far.
    void noWarnings() const {
        QVERIFY2(m_warnings.warnings().isEmpty(), qPrintable(m_warnings.warnings().join(u'\n')));
    }

    TemporaryDefaults m_defaults;
    // The virtual clock of a test that makes one before the window opens.
    std::unique_ptr<VirtualClock> m_clock;
    QmlWarningRecorder m_warnings;
    std::unique_ptr<ViewHarness> m_view;
};
