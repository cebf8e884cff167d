/*
 * Filters the events of the window the item stands in and turns key presses and scrolls into
 * move(). itemChange() follows the item from window to window and lets watch() shift the filter
 * along. eventFilter() asks listening() first, then hands the event to handleKey() or
 * handleScroll(); their true result stops it from reaching the window. Scrolls pass through one
 * swipe tracker that lives as long as the item, so the samples of a gesture meet in the same
 * place.
 */
#include "bump/MergeInputCatcher.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QWheelEvent>

#include "platform/MediaClock.h"

namespace {

// Key codes of X11 and Wayland (evdev + 8) for the places of W, A, S and D.
constexpr quint32 kScanW = 25;
constexpr quint32 kScanA = 38;
constexpr quint32 kScanS = 39;
constexpr quint32 kScanD = 40;

// Native scan codes differ between platforms, so the constants above hold only here. The prefix
// also admits names such as "wayland-egl".
bool scanCodesAreEvdev() {
    const QString platform = QGuiApplication::platformName();
    return platform == u"xcb" || platform.startsWith(u"wayland");
}

MergeSwipeTracker::Phase phaseOf(Qt::ScrollPhase phase) {
    switch (phase) {
        case Qt::ScrollBegin:
            return MergeSwipeTracker::Phase::began;
        case Qt::ScrollUpdate:
            return MergeSwipeTracker::Phase::changed;
        case Qt::ScrollEnd:
            return MergeSwipeTracker::Phase::ended;
        // Momentum has no phase of its own here; handleScroll() passes it on in a separate flag.
        case Qt::ScrollMomentum:
        case Qt::NoScrollPhase:
            break;
    }
    return MergeSwipeTracker::Phase::none;
}

// A popup (sheet, menu, dialog) is open over the window's content.
bool popupOpen(QQuickWindow* window) {
    const QList<QQuickItem*> layers = window->contentItem()->childItems();
    for (QQuickItem* layer : layers) {
        // The overlay of Qt Quick Controls is recognised by its class name among the content
        // item's children. A hidden child of it does not count as open.
        if (!layer->inherits("QQuickOverlay")) {
            continue;
        }
        const QList<QQuickItem*> popups = layer->childItems();
        for (QQuickItem* popup : popups) {
            if (popup->isVisible()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

MergeInputCatcher::MergeInputCatcher(QQuickItem* parent) : QQuickItem(parent) {}

MergeInputCatcher::~MergeInputCatcher() {
    watch(nullptr);
}

std::optional<MergeDirection> MergeInputCatcher::keyDirection(const QKeyEvent& event) {
    // Shift and the keypad flag are not in the mask, so Shift with an arrow still moves.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    switch (event.key()) {
        case Qt::Key_Left:
            return MergeDirection::left;
        case Qt::Key_Right:
            return MergeDirection::right;
        case Qt::Key_Up:
            return MergeDirection::up;
        case Qt::Key_Down:
            return MergeDirection::down;
        default:
            break;
    }
    // Once a scan code is usable, the place alone decides and the letter is not consulted. On a
    // French layout the key at code 25 types Z and moves up, while the key that types W gives
    // nothing.
    if (event.nativeScanCode() != 0 && scanCodesAreEvdev()) {
        switch (event.nativeScanCode()) {
            case kScanA:
                return MergeDirection::left;
            case kScanS:
                return MergeDirection::down;
            case kScanD:
                return MergeDirection::right;
            case kScanW:
                return MergeDirection::up;
            default:
                return std::nullopt;
        }
    }
    switch (event.key()) {
        case Qt::Key_A:
            return MergeDirection::left;
        case Qt::Key_S:
            return MergeDirection::down;
        case Qt::Key_D:
            return MergeDirection::right;
        case Qt::Key_W:
            return MergeDirection::up;
        default:
            return std::nullopt;
    }
}

// Worked out anew for each event, so a popup or a focus change takes effect at once. An item that
// accepts an input method is taken for a text field, which keeps W, A, S, D and the arrows for
// typing.
bool MergeInputCatcher::listening() const {
    if (!m_window || !isVisible() || !isEnabled()) {
        return false;
    }
    if (popupOpen(m_window)) {
        return false;
    }
    const QQuickItem* focus = m_window->activeFocusItem();
    return !(focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod));
}

bool MergeInputCatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window) {
        return false;
    }
    switch (event->type()) {
        case QEvent::KeyPress:
            return listening() && handleKey(static_cast<QKeyEvent&>(*event));
        case QEvent::Wheel:
            return listening() && handleScroll(static_cast<QWheelEvent&>(*event));
        default:
            return false;
    }
}

bool MergeInputCatcher::handleKey(QKeyEvent& event) {
    const auto direction = keyDirection(event);
    if (!direction) {
        return false;
    }
    Q_EMIT move(mergeDirectionRaw(*direction));
    return true;
}

bool MergeInputCatcher::handleScroll(QWheelEvent& event) {
    const bool touchpad = event.pointingDevice() &&
                          event.pointingDevice()->type() == QInputDevice::DeviceType::TouchPad;
    MergeSwipeTracker::Event sample;
    // Pixel deltas or a touchpad mark the sample as precise; the device check covers touchpads
    // that report angles only.
    sample.precise = !event.pixelDelta().isNull() || touchpad;
    sample.momentum = event.phase() == Qt::ScrollMomentum;
    sample.phase = phaseOf(event.phase());
    sample.inverted = event.inverted();
    // Angle deltas come in eighths of a degree, so a common wheel notch of 120 becomes 15. Pixel
    // deltas are used as they are.
    const QPointF delta = !event.pixelDelta().isNull() ? QPointF(event.pixelDelta())
                                                       : QPointF(event.angleDelta()) / 8.0;
    sample.dx = delta.x();
    sample.dy = delta.y();
    // Event timestamps are milliseconds and the tracker gets seconds: 1500 becomes 1.5. An event
    // without a timestamp takes the media clock's time.
    sample.time = event.timestamp() != 0 ? event.timestamp() / 1000.0 : mediaTimeSeconds();
    const MergeSwipeTracker::Verdict verdict = m_swipes.handle(sample);
    if (verdict.move) {
        Q_EMIT move(mergeDirectionRaw(*verdict.move));
    }
    // Separate from the move: a scroll can be consumed without producing one.
    return verdict.consumed;
}

void MergeInputCatcher::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) {
        // The window is null when the item leaves its scene, which takes the filter off the old
        // window.
        watch(value.window);
    }
    QQuickItem::itemChange(change, value);
}

void MergeInputCatcher::watch(QQuickWindow* window) {
    if (m_window == window) {
        return;
    }
    if (m_window) {
        m_window->removeEventFilter(this);
    }
    // Held in a QPointer, so a window destroyed first reads as null and is not touched again.
    m_window = window;
    if (m_window) {
        m_window->installEventFilter(this);
    }
}
