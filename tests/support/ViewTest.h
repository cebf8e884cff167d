#pragma once
// View tests: load a QML file into a window, fail on any QML warning, click, and grab pictures.

#include <QAtomicInt>
#include <QImage>
#include <QKeySequence>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <QUrl>
#include <QVariantMap>
#include <memory>
#include "support/StateWaits.h"

// Records every message that comes from QML (its context names a .qml file, or its category is
// qml or js). Services' own console lines, such as an absent audio device, are not recorded.
class QmlWarningRecorder {
public:
    QmlWarningRecorder();
    ~QmlWarningRecorder();
    QStringList warnings() const;
    void clear();
};

// Everything a view test needs set before the application object exists.
void prepareViewTestEnvironment();

// An engine with every module of the game, and the windows it loads.
class ViewHarness {
public:
    ViewHarness();
    ~ViewHarness();

    QQmlApplicationEngine& engine() { return *m_engine; }
    // Loads a QML file (a window, or an item that is put into a 1280 x 720 window) with initial
    // properties; returns its root object, or null when loading failed.
    QObject* load(const QUrl& url, const QVariantMap& properties = {});
    QQuickWindow* window() const { return m_window; }
    // Waits until the window is exposed and has drawn.
    bool waitExposed();
    // Resizes the window and waits until the display has resized it (the window's own size
    // reads the request at once) and a frame of the new size has been drawn.
    bool resize(QSize size);
    // Frames the window has swapped since it was loaded (counted on the render thread).
    int framesSwapped() const { return m_frames.loadAcquire(); }
    // Asks for frames until `count` more have been swapped. A loaded machine may draw only a few
    // a second: the wait fails only when no frame at all comes for `timeoutMs`.
    bool waitFrames(int count = 1, int timeoutMs = kStateWaitMs);
    // Lets Qt Quick's animations run `ms` of their own time and draws the result, for a look or
    // a check that needs a movement with no state of its own to have ended. The render loop
    // advances animations by one display frame per frame it draws, however long drawing takes,
    // or by the clock where it falls back to one: `ms` have passed for them once both that many
    // frames were drawn and that much time went by.
    bool waitAnimationTime(int ms);
    // Waits until no picture shown in the window is still loading (pictures loaded off the main
    // thread, such as Bump's tile art).
    bool waitPictures();
    // Lets the event loop deliver what a change of the models posted and take down what it
    // removed, then waits until the window has laid out every item that asked for it.
    bool settle();
    QImage grab();
    // Grabs the window and, when DIVOZIZ_GRAB_DIR is set, saves it there as <name>.png so that
    // a developer can look at the screen a test saw.
    QImage grabAndKeep(const QString& name);
    // The same once the pictures on screen have loaded and its animations have had
    // `animationMs` of their time to end; only while pictures are kept, as nothing else looks.
    QImage keepSettled(const QString& name, int animationMs);
    // The first object under the root whose objectName matches.
    template <class T = QObject>
    T* find(const QString& objectName) const {
        return m_root ? m_root->findChild<T*>(objectName) : nullptr;
    }
    QObject* root() const { return m_root; }

    // Items by objectName in the visual tree under `from` (Repeater and Loader delegates are
    // found too, which QObject::findChildren misses), in depth-first order.
    static QList<QQuickItem*> items(QQuickItem* from, const QString& objectName);
    static QQuickItem* item(QQuickItem* from, const QString& objectName);
    // A window of the application by its objectName, or null.
    static QWindow* topLevelWindow(const QString& objectName);
    // Searches the whole window.
    QQuickItem* item(const QString& objectName) const;

    // Clicks the centre of an item.
    void click(QQuickItem* item);
    // Waits until the item of that objectName is there and visible, then clicks it; false when it
    // does not come.
    bool clickWhenVisible(const QString& objectName);
    // Rests the pointer in the window's top left corner and waits until no popup (a tooltip of
    // what it hovered) is left open: an open tooltip takes the presses that land on it.
    bool restPointer();
    // Presses a key sequence as the player would. Tests sharing one display cannot always make
    // their window the active one; then the one enabled Shortcut bound to the sequence is fired
    // as Qt would fire it (none, or two that collide, fire nothing).
    void pressKeys(const QKeySequence& sequence);

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QObject* m_root = nullptr;
    QQuickWindow* m_window = nullptr;
    std::unique_ptr<QQuickWindow> m_ownedWindow;
    QAtomicInt m_frames;
};

// Every value an item's property takes from the moment the trail is made, heard through the
// item's own change signal: a test of an animation tells a change that moved through values
// from one made at once.
class ValueTrail {
public:
    template <class Signal, class Read>
    ValueTrail(QQuickItem* item, Signal changed, Read read)
        : m_values(std::make_shared<QList<qreal>>()) {
        m_connection = QObject::connect(item, changed, item,
                                        [values = m_values, read] { values->append(read()); });
    }
    // The item's opacity: a fade.
    static ValueTrail opacityOf(QQuickItem* item) {
        return ValueTrail(item, &QQuickItem::opacityChanged, [item] { return item->opacity(); });
    }
    ValueTrail(ValueTrail&&) = default;
    ~ValueTrail() { QObject::disconnect(m_connection); }

    const QList<qreal>& values() const { return *m_values; }
    // Some value lay strictly between the two ends, a little way from both.
    bool passedBetween(qreal from, qreal to) const;

private:
    std::shared_ptr<QList<qreal>> m_values;
    QMetaObject::Connection m_connection;
};

#define DIVOZIZ_VIEWTEST_MAIN(TestObject)       \
    int main(int argc, char** argv) {           \
        prepareViewTestEnvironment();           \
        QGuiApplication app(argc, argv);        \
        TestObject test;                        \
        QTEST_SET_MAIN_SOURCE_PATH              \
        return QTest::qExec(&test, argc, argv); \
    }
