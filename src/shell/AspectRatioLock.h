#pragma once
// Holds the main window's content to 16:9. When the window is first shown with another shape it
// is fitted to the largest 16:9 frame; after a user resize the size is corrected once the drag
// settles. Where the window system refuses the correction, the main window letterboxes its
// content instead, so the picture always stays 16:9.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSizeF>
#include <QTimer>

// Fits `window` so that its `content` gets the requested size, or the largest 16:9 one.
void resizeMainWindow(QQuickWindow* window, QQuickItem* content, double width, double height,
                      bool largest);

class AspectRatioLock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(QSizeF ratio READ ratio CONSTANT)
public:
    explicit AspectRatioLock(QObject* parent = nullptr);

    QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);
    QQuickItem* content() const { return m_content; }
    void setContent(QQuickItem* content);
    QSizeF ratio() const { return {16, 9}; }

Q_SIGNALS:
    void windowChanged();
    void contentChanged();

private:
    void applyRatio();
    void correctAfterResize();
    void windowResized();

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_content;
    QTimer m_settle;
    bool m_applied = false;
    bool m_resizing = false;
    QSize m_lastSize;
};
