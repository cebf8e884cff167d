import QtQuick
import Divoziz.Foundation
import Divoziz.Scenery
import Divoziz.ClassicSolo
import "internal"

// The four-player Classic table: the player at the bottom against three bots, on a 1240 × 660
// design canvas scaled to the window. It keeps no game state: it draws the manager's hand, turns
// the player's taps into moves, sells the hint, and at the end of a hand shows the win bursts and
// the result card, which REVIEW TABLE puts away to look at the finished table.
Item {
    id: view
    objectName: "soloFourView"

    // The table manager (SoloFourManager).
    required property var game
    // The Connect model: the felt's room, moved on at every new hand.
    required property var vm
    property ParticleBridge particleBridge: null
    property var onExit: null
    // The shop; absent: no "Get Orbs".
    property var onShop: null
    // Never called here: a four-player hand costs no Orbs.
    property var onBlockedByOrbs: null
    property var sound: SoundManager
    property var economy: EconomyManager
    property bool chromeHidden: AppEnvironment.recordingChromeHidden

    // View state.
    property bool showHint: false
    property bool resultVisible: false
    property bool cardShown: true

    readonly property var table: game.table
    readonly property bool hasMatch: table.seats !== undefined
    readonly property int groups: hasMatch ? table.groups : 4
    readonly property real tileSize: Math.min(80, 1184 / ((3 * groups + 2) * 0.74 * 1.16))
    readonly property real canvasScale: Math.max(0.3, Math.min(Math.max(120, height - 64 - 28) / 660, width / 1240))
    readonly property bool playersMove: game.canLocalDiscard || game.localClaimOptions.win !== undefined
    readonly property bool hintEnabled: playersMove && !showHint && economy.orbBalance >= economy.hintCost
                                        && !(hasMatch && table.moverComplete)
    readonly property string moveKey: hasMatch ? table.turnsPlayed + ":" + table.phase : ""
    onMoveKeyChanged: showHint = false

    function call(action) {
        if (typeof action === "function")
            action()
    }
    function leave() {
        game.stop()
        call(onExit)
    }
    function hintAction() {
        economy.spendForHint()
        sound.playEffect(6)
        showHint = true
    }
    function playAgain() {
        resultVisible = false
        cardShown = true
        showHint = false
        game.playAgain()
    }
    function resultTitle() {
        if (!hasMatch || table.phase !== "over")
            return null
        const result = table.result
        if (!result.isWin)
            return qsTranslate("classic-tables", "The wall ran out. A draw.")
        const winner = game.seatName(result.seat)
        if (!result.byDiscard)
            return L10n.format(qsTranslate("classic-tables", "%@ completed the hand"), [winner])
        if (table.winningDiscarder >= 0)
            return L10n.format(qsTranslate("classic-tables", "%@ won on %@'s discard"),
                               [winner, game.seatName(table.winningDiscarder)])
        return L10n.format(qsTranslate("classic-tables", "%@ won on a discard"), [winner])
    }
    function stateChanged() {
        if (game.stateName === "finished") {
            if (resultVisible)
                return
            handEnd.begin(game.lastWinnerName === "localPlayer", Qt.point(0.5 * width, 0.7 * height))
        } else {
            resultVisible = false
            cardShown = true
            showHint = false
        }
    }

    Connections {
        target: view.game
        function onStateChanged() { view.stateChanged() }
    }
    TableHandEnd {
        id: handEnd
        manager: view.game
        vm: view.vm
        particleBridge: view.particleBridge
        onRevealed: view.resultVisible = true
    }

    SoloFelt {
        anchors.fill: parent
        vm: view.vm
    }

    // The table is drawn into a picture of its own and composed as one layer over the
    // felt: the frames in which only the weather falls take it as it is, and a change on it draws
    // it again. (Shown while the canvas is.)
    Item {
        id: restingContent
        anchors.fill: parent
        visible: view.hasMatch
        layer.enabled: visible
    }

    // The table, the status row and the hand on the design canvas.
    Item {
        id: canvas
        objectName: "tableCanvas"
        parent: restingContent
        visible: view.hasMatch
        width: 1240
        height: 660
        x: (view.width - width) / 2
        y: 64 + (view.height - 64 - 28 - height) / 2
        scale: view.canvasScale

        SoloFourTablePanel {
            id: tablePanel
            objectName: "tablePanel"
            x: 28
            width: 1184
            height: 660 - 16 - statusRow.height - handArea.height
            game: view.game
            renderScale: view.canvasScale
        }
        SoloFourStatusRow {
            id: statusRow
            objectName: "statusRow"
            x: 28
            y: tablePanel.height + 8
            width: 1184
            height: implicitHeight
            game: view.game
            showHint: view.showHint
            renderScale: view.canvasScale
        }
        SoloFourHandArea {
            id: handArea
            objectName: "handArea"
            x: 28
            y: statusRow.y + statusRow.height + 8
            width: 1184
            game: view.game
            showHint: view.showHint
            tileSize: view.tileSize
            renderScale: view.canvasScale
        }
    }

    TableTopBar {
        objectName: "tableTopBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        anchors.topMargin: 6
        economy: view.economy
        sound: view.sound
        showsShop: typeof view.onShop === "function"
        opacity: view.chromeHidden ? 0 : 1
        enabled: !view.chromeHidden
        onQuit: view.leave()
        onShop: view.call(view.onShop)
    }
    TableHintButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 20
        anchors.bottomMargin: 14
        visible: !view.resultVisible
        active: view.hintEnabled
        onRequested: view.hintAction()
    }

    // The result: the card, or only the way back to it while the table is reviewed.
    // It fades in; the next hand takes it away at once.
    Item {
        id: resultLayer
        objectName: "resultLayer"
        anchors.fill: parent
        visible: view.resultVisible
        onVisibleChanged: if (visible) resultFade.restart()
        NumberAnimation {
            id: resultFade
            target: resultLayer
            property: "opacity"
            from: 0
            to: 1
            duration: 300
            easing.type: Easing.InOutQuad
        }

        Rectangle {
            id: card
            objectName: "resultCard"
            // Never over the top bar: a long score card shrinks until it fits between the bar and
            // an equal margin at the bottom.
            readonly property real barReserve: 6 + 60 + 8
            readonly property real cardScale: Math.min(view.width / 1000, 1, view.height / 640,
                                                       (view.height - 2 * barReserve) / Math.max(1, height))
            anchors.centerIn: parent
            // As wide as the card's own content (its buttons side by side), at least 820.
            width: Math.max(820, (result.item ? result.item.implicitWidth : 0) + 52)
            height: result.implicitHeight + 52
            scale: cardScale
            visible: opacity > 0
            opacity: view.cardShown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 250 } }
            radius: 24
            color: Qt.rgba(0, 0, 0, 0.82)
            border.color: Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.5)
            border.width: 1.5

            Loader {
                id: result
                x: 26
                y: 26
                width: parent.width - 52
                height: item ? item.implicitHeight : 0
                active: view.resultVisible
                sourceComponent: TableResultCard {
                    manager: view.game
                    shownWinner: view.game.lastWinnerName !== "" ? view.game.lastWinnerName : "tie"
                    customSubtitle: view.resultTitle()
                    opponentName: view.game.winnerSeat >= 0 ? view.game.seatName(view.game.winnerSeat)
                                                            : qsTranslate("classic-tables", "BOT")
                    isOnline: false
                    rematchState: "idle"
                    rematchTimedOut: false
                    playAgainHandler: () => view.playAgain()
                    menuHandler: () => view.leave()
                    overlayStyle: true
                    reviewHandler: () => view.cardShown = false
                }
            }
        }

        Rectangle {
            objectName: "showResultButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            visible: !view.cardShown
            width: showRow.implicitWidth + 36
            height: 38
            radius: height / 2
            color: Theme.imperialGold
            Row {
                id: showRow
                anchors.centerIn: parent
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    name: "rosette"
                    color: "black"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("classic-tables", "SHOW RESULT")
                    color: "black"
                    font.family: Theme.serif
                    font.pixelSize: 14
                    font.weight: Font.Black
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: view.cardShown = true
            }
        }
    }
}
