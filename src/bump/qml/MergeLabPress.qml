import QtQuick

// The effects lab's long press on the play screen's title: held at least 1 s with the pointer
// staying within 10 points. Put it on the title and handle `longPressed`.
TapHandler {
    longPressThreshold: 1.0
    dragThreshold: 10
    gesturePolicy: TapHandler.DragThreshold
}
