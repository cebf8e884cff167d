import QtQuick

// A transparent layer that swallows every click, drag, hover and wheel over what lies beneath.
MouseArea {
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onWheel: (wheel) => wheel.accepted = true
}
