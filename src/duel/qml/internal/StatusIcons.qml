import QtQuick
import Divoziz.Foundation

// The marks of the timed power-ups on a board: the snowflake before the cloud.
Row {
    id: marks
    property var board: null

    spacing: 5
    height: 14

    SymbolIcon {
        objectName: "frozenMark"
        anchors.verticalCenter: parent.verticalCenter
        visible: !!marks.board && marks.board.isFrozen
        width: 12
        height: 12
        name: "snowflake"
        color: "cyan"
    }
    SymbolIcon {
        objectName: "foggedMark"
        anchors.verticalCenter: parent.verticalCenter
        visible: !!marks.board && marks.board.isFogged
        width: 12
        height: 12
        name: "cloud.fog.fill"
        color: "gray"
    }
}
