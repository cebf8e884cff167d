pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation
import Divoziz.Scenery
import "internal"

// The two boards of a duel race under the heads-up bar: side by side (a row on a wide screen, a
// column otherwise), or the player's board filling the area with the opponent's as a small card
// in the top-trailing corner that the user drags by its header. Over them, the banners of the
// last power-up sent and received. The card's resting place is the area's only state.
Item {
    id: area
    objectName: "duelBoardArea"

    required property var duelManager
    property ParticleBridge particleBridge: null
    property ParticleBridge botParticles: null
    // The size the root view gives the screen: it picks row or column and sizes the card.
    property size screenSize: Qt.size(width, height)
    // Where the card rests, and how far the drag under way has moved it.
    property point pipOffset: Qt.point(0, 0)
    property point pipDragDelta: Qt.point(0, 0)

    readonly property bool pip: !!duelManager && duelManager.usePiPLayout
    // "pip", "row" or "column".
    readonly property string layoutName: pip ? "pip"
                                             : (screenSize.width > screenSize.height ? "row" : "column")
    readonly property real cardWidth: Math.min(0.28 * screenSize.width, 130)
    readonly property real cardHeight: 1.3 * cardWidth
    readonly property alias playerPanel: playerPanel
    readonly property alias opponentPanel: opponentPanel
    readonly property alias pipCard: card

    // 1. The boards. Each panel lives as long as the area; a change of layout moves them.
    readonly property real gap: 4
    readonly property real divider: 2
    readonly property real half: layoutName === "row" ? (width - 2 * gap - divider) / 2
                                                      : (height - 2 * gap - divider) / 2

    DuelBoardPanel {
        id: playerPanel
        objectName: "playerPanel"
        x: 0
        y: 0
        width: area.layoutName === "row" ? area.half : area.width
        height: area.layoutName === "column" ? area.half : area.height
        board: area.duelManager ? area.duelManager.playerVM : null
        particleBridge: area.particleBridge
        interactive: !(area.duelManager && area.duelManager.isSpectating)
    }
    Rectangle {
        objectName: "boardDivider"
        visible: !area.pip
        color: Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.3)
        x: area.layoutName === "row" ? area.half + area.gap : 0
        y: area.layoutName === "column" ? area.half + area.gap : 0
        width: area.layoutName === "row" ? area.divider : area.width
        height: area.layoutName === "row" ? area.height : area.divider
    }
    Item {
        id: opponentSlot
        visible: !area.pip
        x: area.layoutName === "row" ? area.half + 2 * area.gap + area.divider : 0
        y: area.layoutName === "column" ? area.half + 2 * area.gap + area.divider : 0
        width: area.layoutName === "row" ? area.half : area.width
        height: area.layoutName === "column" ? area.half : area.height
    }

    // The opponent's card of the picture-in-picture layout.
    RectangularGlow {
        visible: area.pip
        x: card.x
        y: card.y
        width: card.width
        height: card.height
        glowRadius: 4
        cornerRadius: 8 + glowRadius
        color: Qt.rgba(0, 0, 0, 0.5)
        opacity: card.opacity
    }
    Item {
        id: card
        objectName: "pipCard"
        visible: area.pip
        width: area.cardWidth
        height: area.cardHeight
        x: area.width - width - 8 + area.pipOffset.x + area.pipDragDelta.x
        y: 8 + area.pipOffset.y + area.pipDragDelta.y
        opacity: 0.55
        // Drawn as one picture: the card fades as a whole and keeps its rounded corners.
        layer.enabled: visible
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: card.width
                height: card.height
                radius: 8
            }
        }

        Rectangle {
            id: header
            objectName: "pipHeader"
            width: parent.width
            height: headerRow.implicitHeight + 6
            color: Qt.rgba(0, 0, 0, 0.85)
            Row {
                id: headerRow
                x: 6
                width: parent.width - 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                SymbolIcon {
                    id: grip
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8
                    height: 8
                    weight: 1.3
                    name: "line.3.horizontal"
                    color: Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.5)
                }
                Text {
                    objectName: "pipName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, headerRow.width - grip.width - percent.implicitWidth - 2 * headerRow.spacing - 2)
                    text: area.duelManager ? String(area.duelManager.opponentLabel).substring(0, 64) : ""
                    textFormat: Text.PlainText
                    color: Theme.imperialGold
                    font.family: Theme.serif
                    font.pixelSize: 10
                    font.bold: true
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Text {
                    id: percent
                    objectName: "pipPercent"
                    anchors.verticalCenter: parent.verticalCenter
                    text: {
                        const board = area.duelManager ? area.duelManager.botVM : null
                        const progress = board ? board.progress : 0
                        return L10n.format(qsTranslate("duel", "%lld%%"), [Math.floor(100 * progress)])
                    }
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.family: Theme.monospace
                    font.pixelSize: 10
                    font.bold: true
                }
            }
            // Only the header starts a drag; a move under 10 points is no drag at all.
            MouseArea {
                id: dragArea
                objectName: "pipDragArea"
                anchors.fill: parent
                cursorShape: Qt.OpenHandCursor
                preventStealing: true
                property point start
                property bool dragging: false
                function translation(mouse) {
                    const at = mapToItem(null, mouse.x, mouse.y)
                    return Qt.point(at.x - start.x, at.y - start.y)
                }
                onPressed: (mouse) => {
                    start = mapToItem(null, mouse.x, mouse.y)
                    dragging = false
                }
                onPositionChanged: (mouse) => {
                    const moved = translation(mouse)
                    if (!dragging && Math.hypot(moved.x, moved.y) >= 10)
                        dragging = true
                    if (dragging)
                        area.pipDragDelta = moved
                }
                onReleased: (mouse) => {
                    if (dragging) {
                        const moved = translation(mouse)
                        area.pipOffset = Qt.point(area.pipOffset.x + moved.x, area.pipOffset.y + moved.y)
                    }
                    dragging = false
                    area.pipDragDelta = Qt.point(0, 0)
                }
                onCanceled: {
                    dragging = false
                    area.pipDragDelta = Qt.point(0, 0)
                }
            }
        }
        // The body lets every pointer event through to the player's board beneath.
        Item {
            id: pipBody
            objectName: "pipBody"
            y: header.height
            width: parent.width
            height: parent.height - header.height
            enabled: false
            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(0, 0, 0, 0.7)
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "transparent"
            border.color: Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.5)
            border.width: 1.5
        }
    }

    DuelBoardPanel {
        id: opponentPanel
        objectName: "opponentPanel"
        parent: area.pip ? pipBody : opponentSlot
        anchors.fill: parent
        board: area.duelManager ? area.duelManager.botVM : null
        particleBridge: area.botParticles
        interactive: false
    }

    // 2. The power-up banners; they take no pointer input.
    Column {
        objectName: "powerUpBanners"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        spacing: 4
        enabled: false
        PowerUpBanner {
            objectName: "sentBanner"
            anchors.horizontalCenter: parent.horizontalCenter
            sent: true
            type: area.duelManager ? area.duelManager.lastPowerUpSent : ""
            title: area.duelManager ? area.duelManager.lastPowerUpSentTitle : ""
        }
        PowerUpBanner {
            objectName: "receivedBanner"
            anchors.horizontalCenter: parent.horizontalCenter
            sent: false
            type: area.duelManager ? area.duelManager.lastPowerUpReceived : ""
            title: area.duelManager ? area.duelManager.lastPowerUpReceivedTitle : ""
        }
    }
}
