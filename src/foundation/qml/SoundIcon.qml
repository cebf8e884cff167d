import QtQuick
import Divoziz.Foundation

// The speaker or note that shows whether effects or music are muted; it has no action itself.
Item {
    id: root
    // "effects" or "music"
    property string kind: "effects"
    property bool muted: false
    property color color: "white"
    property real size: 20

    implicitWidth: size
    implicitHeight: size

    SymbolIcon {
        anchors.fill: parent
        name: root.kind === "effects" ? (root.muted ? "speaker.slash.fill" : "speaker.wave.2.fill")
                                      : "music.note"
        color: root.muted ? "#ff3b30" : root.color
    }
    SymbolIcon {
        anchors.fill: parent
        visible: root.kind === "music" && root.muted
        name: "line.diagonal"
        weight: 1.3
        color: "#ff3b30"
    }
}
