import QtQuick
import Divoziz.Foundation
import Divoziz.Bump
import "internal"

// The compact and column layouts' ladder: the strip of all the tiles (while open) above the
// "Tile ladder" toggle. A tap on the toggle opens or closes the strip; a drag of more than 12
// points down opens it, up closes it.
Column {
    id: section
    objectName: "bumpLadderSection"
    property int best: 0
    property int goal: 12
    property bool open: false
    signal openRequested(bool open)

    spacing: 4

    // The strip comes down from above as it fades in, and goes back up as it fades out; the
    // toggle below moves with it.
    Item {
        id: reveal
        objectName: "bumpLadderReveal"
        // 0 folded away, 1 open.
        property real progress: section.open ? 1 : 0
        Behavior on progress {
            NumberAnimation { duration: 220; easing.type: Easing.OutQuad }
        }
        anchors.horizontalCenter: parent.horizontalCenter
        width: section.width
        height: strip.height * progress
        visible: progress > 0

        MergeLadderStrip {
            id: strip
            objectName: "bumpLadderStrip"
            width: section.width
            y: -(1 - reveal.progress) * height
            opacity: reveal.progress
            best: section.best
            goal: section.goal
            scales: MergeScreenLayout.stripScales
        }
    }

    Item {
        id: toggle
        objectName: "bumpLadderToggle"
        anchors.horizontalCenter: parent.horizontalCenter
        width: toggleRow.implicitWidth + 28
        height: 24

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.42)
            border.color: Qt.rgba(1, 1, 1, 0.18)
            border.width: 1
        }
        Row {
            id: toggleRow
            anchors.centerIn: parent
            spacing: 5
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 11
                height: 11
                name: section.open ? "chevron.up" : "chevron.down"
                weight: 1.4
                color: Qt.rgba(1, 1, 1, 0.85)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: section.open ? qsTranslate("bump", "Hide tile ladder") : qsTranslate("bump", "Tile ladder")
                color: Qt.rgba(1, 1, 1, 0.85)
                font.family: Theme.serif
                font.pixelSize: 11
                font.bold: true
            }
        }
        // The hit area reaches 8 points beyond the capsule. A press that moves 8 points or more
        // is a drag, decided when it ends; anything shorter is a tap.
        MouseArea {
            id: area
            objectName: "bumpLadderToggleArea"
            anchors.fill: parent
            anchors.margins: -8
            cursorShape: Qt.PointingHandCursor
            property real startX: 0
            property real startY: 0
            property bool dragging: false
            onPressed: (mouse) => {
                startX = mouse.x
                startY = mouse.y
                dragging = false
            }
            onPositionChanged: (mouse) => {
                if (Math.hypot(mouse.x - startX, mouse.y - startY) >= 8)
                    dragging = true
            }
            onReleased: (mouse) => {
                const dy = mouse.y - startY
                if (!dragging)
                    section.openRequested(!section.open)
                else if (dy > 12)
                    section.openRequested(true)
                else if (dy < -12)
                    section.openRequested(false)
            }
        }
    }
}
