#pragma once
// Keyboard and trackpad moves for the Bump board: the arrow keys, W A S D and two-finger swipes,
// heard on the window the catcher stands in, before any control of that window sees them. The
// keys it knows (with no Control, Alt or Super held) and every trackpad scroll are consumed and
// turned into `move(direction)`; everything else passes on. It hears nothing while it is hidden
// or disabled, while a sheet, menu or other popup of the window is open, or while a text field has
// the focus; other windows (the help window) are never heard.
//
// W A S D are read by their place on the keyboard (X11 and Wayland key codes), as on every
// layout the four keys left of the arrows' hand are meant; events without a key code (tests,
// other platforms) are read by their letter. Held keys repeat: every repeat asks for one move,
// and the game model plays them one after another as each settles.

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <optional>

#include "bump/rules/MergeGame.h"
#include "bump/rules/MergeSwipe.h"

class QKeyEvent;
class QWheelEvent;

class MergeInputCatcher : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MergeInputCatcher(QQuickItem* parent = nullptr);
    ~MergeInputCatcher() override;

    // The direction of a key press, none for a key the board does not take.
    static std::optional<MergeDirection> keyDirection(const QKeyEvent& event);
    // Whether the window's input goes to the board now.
    bool listening() const;

Q_SIGNALS:
    void move(int direction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    bool handleKey(QKeyEvent& event);
    bool handleScroll(QWheelEvent& event);
    void watch(QQuickWindow* window);

    QPointer<QQuickWindow> m_window;
    MergeSwipeTracker m_swipes;
};
