/*
 * Loads QML into a real window and lets a test drive and inspect it, while a message handler
 * collects QML warnings into one process-wide list. After load has set the window, the waiting
 * methods poll state and a frame counter raised by frameSwapped, with time limits, and the lookup
 * methods walk the visual item tree. Most calls answer false, null or an empty image when there is
 * no window. Environment preparation belongs before the first window and the first load.
 */
#include "support/ViewTest.h"

#include <QtQuickTest/quicktest.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMutex>
#include <QQuickStyle>
#include <QSGRendererInterface>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "QmlPlugins.h"
#include "foundation/AppLanguageStore.h"

namespace {

// The mutex, the list and the previous handler are function statics, built on first use, so a
// message logged early still finds them ready.
QMutex& recorderMutex() {
    static QMutex mutex;
    return mutex;
}
QStringList& recorded() {
    static QStringList list;
    return list;
}
QtMessageHandler& previousHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

// A message counts as QML's by its source file, its category or a ".qml:" in its text, since the
// context's file and category may be null.
bool comesFromQml(const QMessageLogContext& context, const QString& message) {
    const QString file = QString::fromUtf8(context.file ? context.file : "");
    const QString category = QString::fromUtf8(context.category ? context.category : "");
    return file.endsWith(u".qml") || file.endsWith(u".js") || category == u"qml" ||
           category == u"js" || category.startsWith(u"qt.qml") || message.contains(u".qml:");
}

void recordingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && comesFromQml(context, message)) {
        // Messages can come from other threads, such as the renderer's, so the list is locked. The
        // lock ends with this block, before the message is passed on.
        QMutexLocker lock(&recorderMutex());
        recorded().append(message);
    }
    if (previousHandler()) {
        previousHandler()(type, context, message);
    }
}

}  // namespace

// QTest installs its own message handler when a test object starts running, which would cut
// the recorder off: every harness call makes sure the recording handler sits in front again,
// passing messages on to whatever handler it found.
void ensureRecording() {
    // Installing returns the handler that was in place. When that is already the recorder, the
    // saved one stays; saving the recorder as its own predecessor would make it call itself
    // without end.
    const QtMessageHandler found = qInstallMessageHandler(recordingHandler);
    if (found != recordingHandler) {
        previousHandler() = found;
    }
}

QmlWarningRecorder::QmlWarningRecorder() {
    ensureRecording();
}

QmlWarningRecorder::~QmlWarningRecorder() = default;

// The list is shared by all recorders and survives them, so a test that wants just its own
// warnings calls clear first.
QStringList QmlWarningRecorder::warnings() const {
    ensureRecording();
    QMutexLocker lock(&recorderMutex());
    return recorded();
}

void QmlWarningRecorder::clear() {
    QMutexLocker lock(&recorderMutex());
    recorded().clear();
}

void prepareViewTestEnvironment() {
    // Whatever starts a view test, a window's nearby transport never leaves this machine.
    qputenv("DIVOZIZ_NEARBY_ADDRESS", "127.0.0.1");
    // Qt Quick takes the graphics API before the first window is created, and the style before QML
    // that imports Controls is loaded.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
}

ViewHarness::ViewHarness() : m_engine(std::make_unique<QQmlApplicationEngine>()) {
    ensureRecording();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    AppLanguageStore::shared().attachEngine(m_engine.get());
}

ViewHarness::~ViewHarness() {
    // A root item is merely shown in the owned window; the engine owns the item and deletes it
    // after the window is gone.
    m_ownedWindow.reset();
    m_engine.reset();
}

QObject* ViewHarness::load(const QUrl& url, const QVariantMap& properties) {
    ensureRecording();
    // Initial properties apply to objects created by later loads, so they are set first.
    m_engine->setInitialProperties(properties);
    m_engine->load(url);
    const auto roots = m_engine->rootObjects();
    if (roots.isEmpty()) {
        return nullptr;
    }
    // The engine keeps the roots of earlier loads; the newest is at the end.
    m_root = roots.last();
    if (auto* window = qobject_cast<QQuickWindow*>(m_root)) {
        m_window = window;
    } else if (auto* item = qobject_cast<QQuickItem*>(m_root)) {
        // A root that is an item has no window of its own, so it gets one of 1280 by 720 and fills
        // it.
        m_ownedWindow = std::make_unique<QQuickWindow>();
        m_ownedWindow->resize(1280, 720);
        item->setParentItem(m_ownedWindow->contentItem());
        item->setSize(QSizeF(1280, 720));
        m_window = m_ownedWindow.get();
    }
    if (m_window) {
        // With the threaded render loop the signal is emitted on the render thread. The direct
        // connection counts the frame there at once, without waiting for this thread's event loop.
        QObject::connect(
            m_window, &QQuickWindow::frameSwapped, m_window, [this] { m_frames.ref(); },
            Qt::DirectConnection);
    }
    if (m_window && !m_window->isVisible()) {
        // Test windows share one display and open at its origin, under the display's own
        // pointer: each window opened, closed or raised over another sends the one under the
        // pointer an enter or a leave at that place, which moves or ends the hover a test has
        // set up. A test drives the pointer itself; the display's pointer does not reach its
        // window.
        m_window->setFlag(Qt::WindowTransparentForInput);
        m_window->show();
    }
    return m_root;
}

bool ViewHarness::waitExposed() {
    if (!m_window) {
        return false;
    }
    return QTest::qWaitForWindowExposed(m_window, kStateWaitMs) && waitFrames(1);
}

bool ViewHarness::resize(QSize size) {
    if (!m_window) {
        return false;
    }
    m_window->resize(size);
    // The content item takes the new size once the window has handled its resize, so its size
    // shows that the scene has followed.
    return QTest::qWaitFor([&] { return m_window->contentItem()->size() == QSizeF(size); },
                           kStateWaitMs) &&
           waitFrames(2);  // the first may have begun before the resize
}

// The limit applies to the gap between frames, not to the whole wait, because each new frame
// restarts the timer. With count 3 and a limit of 1000 ms, frames 900 ms apart succeed after about
// 2.7 seconds. A count of 0 returns true at once.
bool ViewHarness::waitFrames(int count, int timeoutMs) {
    if (!m_window) {
        return false;
    }
    const int target = framesSwapped() + count;
    int seen = framesSwapped();
    QElapsedTimer waited;
    waited.start();
    while (seen < target) {
        if (waited.elapsed() > timeoutMs) {
            return false;
        }
        // A scene at rest draws nothing by itself, so each round asks for a frame.
        m_window->update();
        QTest::qWait(5);
        if (framesSwapped() != seen) {
            seen = framesSwapped();
            waited.restart();
        }
    }
    return true;
}

bool ViewHarness::waitAnimationTime(int ms) {
    if (!m_window) {
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    const qreal rate = m_window->screen() && m_window->screen()->refreshRate() >= 1
                           ? m_window->screen()->refreshRate()
                           : 60;
    // Both the frames and the clock must reach the duration. At 60 Hz, 250 ms needs 15 frames and
    // 110 ms needs 6.6, rounded up to 7.
    if (!waitFrames(int(std::ceil(ms * rate / 1000)))) {
        return false;
    }
    while (clock.elapsed() < ms) {
        m_window->update();
        QTest::qWait(5);
    }
    // The animations' last step, drawn.
    return waitFrames(1);
}

namespace {

// A hidden item ends the search of its branch, so pictures that are not shown cannot hold up the
// wait.
bool picturesLoading(const QQuickItem* item) {
    if (!item->isVisible()) {
        return false;
    }
    // Image.Loading
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2) {
        return true;
    }
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), picturesLoading);
}

}  // namespace

bool ViewHarness::waitPictures() {
    return m_window &&
           QTest::qWaitFor([&] { return !picturesLoading(m_window->contentItem()); }, kStateWaitMs);
}

bool ViewHarness::settle() {
    if (!m_window) {
        return false;
    }
    QCoreApplication::processEvents();
    // processEvents can leave deferred deletions queued, so they are delivered explicitly;
    // otherwise items already given to deleteLater could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QQuickTest::qWaitForPolish(m_window, kStateWaitMs);
}

QImage ViewHarness::grab() {
    return m_window ? m_window->grabWindow() : QImage();
}

QImage ViewHarness::grabAndKeep(const QString& name) {
    const QImage image = grab();
    const QString dir = qEnvironmentVariable("DIVOZIZ_GRAB_DIR");
    if (!dir.isEmpty() && !image.isNull()) {
        image.save(dir + u'/' + name + QStringLiteral(".png"));
    }
    return image;
}

QImage ViewHarness::keepSettled(const QString& name, int animationMs) {
    // The waits serve the kept picture, so they are skipped when no folder is set; the grab is
    // taken either way.
    if (!qEnvironmentVariableIsEmpty("DIVOZIZ_GRAB_DIR")) {
        waitPictures();
        waitAnimationTime(animationMs);
    }
    return grabAndKeep(name);
}

// Searches depth first, parents before their children, and goes on below a match. The starting
// item itself is not tested.
QList<QQuickItem*> ViewHarness::items(QQuickItem* from, const QString& objectName) {
    QList<QQuickItem*> found;
    if (!from) {
        return found;
    }
    const QList<QQuickItem*> children = from->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == objectName) {
            found.append(child);
        }
        found.append(items(child, objectName));
    }
    return found;
}

QQuickItem* ViewHarness::item(QQuickItem* from, const QString& objectName) {
    const QList<QQuickItem*> found = items(from, objectName);
    return found.isEmpty() ? nullptr : found.first();
}

QQuickItem* ViewHarness::item(const QString& objectName) const {
    return m_window ? item(m_window->contentItem(), objectName) : nullptr;
}

namespace {

// A Shortcut is no visual item, so it is sought among the object children, while the descent
// follows the visual children. The break keeps a shortcut that binds the sequence twice from being
// counted twice.
void collectShortcuts(QObject* from, const QKeySequence& sequence, QList<QObject*>& found) {
    for (QObject* child : from->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickShortcut") == 0 &&
            child->property("enabled").toBool()) {
            QList<QVariant> bound = child->property("sequences").toList();
            bound.append(child->property("sequence"));
            for (const QVariant& entry : bound) {
                if (QKeySequence(entry.toString()) == sequence) {
                    found.append(child);
                    break;
                }
            }
        }
    }
    if (auto* item = qobject_cast<QQuickItem*>(from)) {
        for (QQuickItem* child : item->childItems()) {
            collectShortcuts(child, sequence, found);
        }
    }
}

}  // namespace

void ViewHarness::pressKeys(const QKeySequence& sequence) {
    if (!m_window) {
        return;
    }
    m_window->requestActivate();
    // Real key events need an active window, which some displays never grant. After a second
    // without it, the matching enabled shortcut is activated directly, but just when exactly one
    // is found; with none or several, nothing is sent.
    if (QTest::qWaitForWindowActive(m_window, 1000)) {
        QTest::keySequence(m_window, sequence);
        return;
    }
    QList<QObject*> found;
    collectShortcuts(m_window->contentItem(), sequence, found);
    if (found.size() == 1) {
        QMetaObject::invokeMethod(found.first(), "activated");
    }
}

QWindow* ViewHarness::topLevelWindow(const QString& objectName) {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == objectName) {
            return window;
        }
    }
    return nullptr;
}

void ViewHarness::click(QQuickItem* item) {
    if (!item || !m_window) {
        return;
    }
    // Mapping to the scene takes in the parents' positions and transforms: an unscaled 100 by 40
    // item at (10, 20) is clicked at (60, 40).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

bool ViewHarness::clickWhenVisible(const QString& objectName) {
    QQuickItem* target = nullptr;
    // The item is looked up again on each poll, as it may be created or replaced meanwhile; target
    // holds the result of the last one.
    if (!QTest::qWaitFor([&] { return (target = item(objectName)) && target->isVisible(); },
                         kStateWaitMs)) {
        return false;
    }
    click(target);
    return true;
}

bool ViewHarness::restPointer() {
    if (!m_window) {
        return false;
    }
    QTest::mouseMove(m_window, QPoint(2, 2));
    // The popups' overlay shows while it holds a popup, an exiting one too.
    return QTest::qWaitFor(
        [&] {
            const QList<QQuickItem*> layers = m_window->contentItem()->childItems();
            return std::none_of(layers.begin(), layers.end(), [](const QQuickItem* layer) {
                return layer->inherits("QQuickOverlay") && layer->isVisible();
            });
        },
        kStateWaitMs);
}

// Tells a gradual change from a jump: some value must lie strictly inside the range, 2% away from
// either end. From 0 to 100, or back, 50 counts but 1 and 99 do not. Equal ends give false.
bool ValueTrail::passedBetween(qreal from, qreal to) const {
    const qreal low = std::min(from, to);
    const qreal high = std::max(from, to);
    const qreal margin = 0.02 * (high - low);
    return std::any_of(m_values->begin(), m_values->end(),
                       [&](qreal value) { return value > low + margin && value < high - margin; });
}
