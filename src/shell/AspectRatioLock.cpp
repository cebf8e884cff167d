/*
 * Corrects the main window's size in two stages. applyRatio takes effect once, when the window is
 * first visible, and refits it only if the content is out of shape. After that, size changes start
 * a timer whose timeout runs correctAfterResize. m_applied shuts out resizes before the first fit,
 * m_resizing those signalled during the code's own resize calls, and m_lastSize is the size the
 * next drag is measured against.
 */
#include "shell/AspectRatioLock.h"

#include <QGuiApplication>
#include <QScreen>

#include "shell/WindowGeometry.h"

namespace {

// What the frame adds around the content: decorations and the menu bar.
QSizeF chromeOf(QQuickWindow* window, QQuickItem* content) {
    if (!content) {
        return {};
    }
    const QSizeF frame = window->frameGeometry().size();
    // Clamped so that content larger than the frame does not count as negative chrome.
    return QSizeF(std::max(0.0, frame.width() - content->width()),
                  std::max(0.0, frame.height() - content->height()));
}

}  // namespace

void resizeMainWindow(QQuickWindow* window, QQuickItem* content, double width, double height,
                      bool largest) {
    if (!window) {
        return;
    }
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRectF frame =
        fitWindowFrame(QRectF(screen->availableGeometry()), QRectF(window->frameGeometry()), width,
                       height, largest, chromeOf(window, content));
    // The fitted rectangle includes the decorations, but QWindow::resize takes the size without
    // them. A frame 1000 wide with margins of 8 on both sides is resized to 984.
    const QMargins decorations = window->frameMargins();
    window->setFramePosition(frame.topLeft().toPoint());
    window->resize(qRound(frame.width()) - decorations.left() - decorations.right(),
                   qRound(frame.height()) - decorations.top() - decorations.bottom());
}

AspectRatioLock::AspectRatioLock(QObject* parent) : QObject(parent) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(250);
    connect(&m_settle, &QTimer::timeout, this, &AspectRatioLock::correctAfterResize);
}

void AspectRatioLock::setWindow(QQuickWindow* window) {
    if (m_window == window) {
        return;
    }
    if (m_window) {
        // Cuts the old window's signals to this object, so that its resizes no longer start the
        // timer.
        m_window->disconnect(this);
    }
    m_window = window;
    if (m_window) {
        connect(m_window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (visible && !m_applied) {
                // On a later turn of the event loop, once the window has its frame.
                QTimer::singleShot(0, this, &AspectRatioLock::applyRatio);
            }
        });
        connect(m_window, &QWindow::widthChanged, this, &AspectRatioLock::windowResized);
        connect(m_window, &QWindow::heightChanged, this, &AspectRatioLock::windowResized);
        // A window that is already visible will not signal visibleChanged for it, so the first fit
        // is queued here.
        if (m_window->isVisible() && !m_applied) {
            QTimer::singleShot(0, this, &AspectRatioLock::applyRatio);
        }
    }
    Q_EMIT windowChanged();
}

void AspectRatioLock::setContent(QQuickItem* content) {
    if (m_content == content) {
        return;
    }
    m_content = content;
    Q_EMIT contentChanged();
}

void AspectRatioLock::applyRatio() {
    if (!m_window || m_applied) {
        return;
    }
    // Set before the fit, so that a second queued call returns at once.
    m_applied = true;
    const QSizeF contentSize = m_content ? m_content->size() : QSizeF(m_window->size());
    if (!isWithinAspect(contentSize)) {
        m_resizing = true;
        resizeMainWindow(m_window, m_content, 0, 0, true);
        m_resizing = false;
    }
    m_lastSize = m_window->size();
}

void AspectRatioLock::windowResized() {
    if (!m_applied || m_resizing || !m_window) {
        return;
    }
    // Starting a running timer restarts it, so the correction waits for 250 ms without a size
    // change.
    m_settle.start();
}

void AspectRatioLock::correctAfterResize() {
    if (!m_window || !m_content || m_window->visibility() == QWindow::Maximized ||
        m_window->visibility() == QWindow::FullScreen) {
        return;
    }
    const QSizeF content = m_content->size();
    if (isWithinAspect(content)) {
        m_lastSize = m_window->size();
        return;
    }
    // Keep the side the user moved more; derive the other.
    const QSize now = m_window->size();
    // A tie goes to the width. From 1600x900 to 1760x920 the width moved 160 and the height 20, so
    // without chrome the width stays and the height becomes 990.
    const bool widthLed =
        std::abs(now.width() - m_lastSize.width()) >= std::abs(now.height() - m_lastSize.height());
    double width = content.width();
    double height = content.height();
    if (widthLed) {
        height = width / kWindowAspect;
    } else {
        width = height * kWindowAspect;
    }
    // The minimum height overrides the side the user led, and the width is derived again to keep
    // the shape.
    if (height < kMinimumContentHeight) {
        height = kMinimumContentHeight;
        width = height * kWindowAspect;
    }
    // What the window holds besides the content. Adding it back gives the content, not the whole
    // window, the wanted shape.
    const QSizeF chrome(m_window->width() - content.width(), m_window->height() - content.height());
    m_resizing = true;
    m_window->resize(qRound(width + chrome.width()), qRound(height + chrome.height()));
    m_resizing = false;
    m_lastSize = m_window->size();
}
