import QtQuick
import QtQuick.Controls
import Divoziz.Foundation
import Divoziz.Bump

// A Bump test screen: the board with its keyboard and trackpad catcher, the hint line, the ladder
// panel and strip, the new-suit toast, a title with the lab's long press, the lab's key and the
// effects lab, over one game model. A focused item below counts the keys and wheel turns that
// reach the rest of the window; a sheet and a text field can be opened to take the input.
Item {
    id: scene
    width: 1280
    height: 720

    property alias game: game
    property alias board: board
    property alias catcher: catcher
    property alias sheet: sheet
    property alias field: field
    property bool showLab: false
    property bool showValues: false
    property int keysSeen: 0
    property int wheelsSeen: 0
    property int ladderBest: game.best

    MergeGameModel { id: game }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.10, 0.14, 0.12, 1)
    }

    // What passes the catcher.
    Item {
        id: focusTarget
        objectName: "focusTarget"
        anchors.fill: parent
        focus: true
        Keys.onPressed: (event) => scene.keysSeen++
        WheelHandler {
            onWheel: (event) => scene.wheelsSeen++
        }
    }

    Text {
        id: title
        objectName: "title"
        x: 40
        y: 16
        text: "vozuz"
        font.family: Theme.serif
        font.pixelSize: 28
        font.weight: Font.Black
        color: Theme.imperialGold
        MergeLabPress {
            onLongPressed: scene.showLab = !scene.showLab
        }
    }

    Shortcut {
        sequence: MergeLabCues.labShortcut
        onActivated: scene.showLab = !scene.showLab
    }

    MergeBoardView {
        id: board
        objectName: "board"
        x: 40
        y: 70
        model: game
        side: 400
        showValues: scene.showValues
        onSwipe: (direction) => game.moveRaw(direction)
    }

    MergeInputCatcher {
        id: catcher
        objectName: "catcher"
        onMove: (direction) => game.moveRaw(direction)
    }

    MergeLevelUpToast {
        objectName: "toast"
        anchors.horizontalCenter: board.horizontalCenter
        y: 80
        z: 10
        levelUp: game.levelUp
    }

    MergeHintLine {
        objectName: "hintLine"
        x: 40
        y: 480
        width: 400
        hover: board.hoverLevel
    }

    MergeLadderPanel {
        id: panel
        objectName: "ladderPanel"
        x: 480
        y: 20
        width: 236
        best: scene.ladderBest
        goal: game.goalLevel
    }

    MergeLadderStrip {
        objectName: "ladderStrip"
        x: 740
        y: 20
        width: 400
        best: scene.ladderBest
        goal: game.goalLevel
    }

    MergeEffectsLab {
        objectName: "effectsLab"
        visible: scene.showLab
        x: 760
        y: 720 - 20 - height
        width: 290
        height: implicitHeight
        model: game
        onCloseRequested: scene.showLab = false
    }

    TextField {
        id: field
        objectName: "field"
        x: 40
        y: 540
        width: 200
    }

    Popup {
        id: sheet
        objectName: "sheet"
        x: 300
        y: 540
        width: 200
        height: 100
        modal: true
    }
}
