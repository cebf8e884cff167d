import QtQuick

// The translucent dark pane the Bump chrome sits on (the bars' groups, the home screen's buttons,
// the bot bar), clipped to continuous-looking rounded corners.
Rectangle {
    radius: 12
    color: Qt.rgba(0.11, 0.10, 0.12, 0.66)
    border.color: Qt.rgba(1, 1, 1, 0.10)
    border.width: 1
}
