import QtQuick
import Divoziz.Foundation

// Between the four-player table and the player's hand: what the player may do now, the latest
// event, and the moves that are not plain discards (win, run, pung, kong, pass, a kong from the
// hand). With a hint bought while answering a discard, the bots' own answer is ringed.
TableStatusRow {
    id: row
    required property var game
    property bool showHint: false
    property real renderScale: 1

    readonly property var table: game.table
    readonly property bool hasMatch: table.seats !== undefined
    readonly property var claim: game.localClaimOptions
    readonly property bool answering: claim.win !== undefined
    readonly property bool playersMove: game.canLocalDiscard || answering

    statusGroup: statusGroup
    actionBar: actionBar

    function statusLine() {
        if (!hasMatch || !game.isInProgress)
            return qsTranslate("classic-tables", "Real Divoziz for four. First to win.")
        if (answering) {
            return claim.win ? qsTranslate("classic-tables", "That tile wins it for you!")
                             : qsTranslate("classic-tables", "Take the discard to make a set, or pass")
        }
        if (game.canLocalDiscard) {
            if (table.moverComplete)
                return qsTranslate("classic-tables", "Your hand is complete: declare WIN")
            if (game.localKongOptions.length > 0)
                return qsTranslate("classic-tables", "Declare a Kong, or tap a tile to discard")
            return qsTranslate("classic-tables", "Tap a tile to discard")
        }
        if (table.turn !== 0)
            return L10n.format(qsTranslate("classic-tables", "%@ is thinking…"), [game.seatName(table.turn)])
        return qsTranslate("classic-tables", "Drawing…")
    }
    function actions() {
        const list = []
        const advice = answering && showHint ? game.recommendedAnswer : ({})
        if (answering) {
            if (claim.win)
                list.push({ name: "winDiscard", kind: "winDiscard", tiles: [], text: qsTranslate("classic-tables", "WIN!"),
                            color: Theme.systemRed, emphasised: true })
            for (let i = 0; i < claim.chows.length; ++i) {
                const pair = claim.chows[i]
                const shown = [pair[0], pair[1]]
                if (table.lastDiscard && table.lastDiscard.code !== undefined)
                    shown.push(table.lastDiscard)
                shown.sort((a, b) => a.code - b.code)
                const codes = [pair[0].code, pair[1].code]
                const ringed = advice.kind === "chow" && advice.tiles.length === 2
                        && advice.tiles.slice().sort((a, b) => a - b).join() === codes.slice().sort((a, b) => a - b).join()
                list.push({ name: "chow:" + i, kind: "chow", tiles: codes, run: shown, emphasised: ringed })
            }
            if (claim.pung)
                list.push({ name: "pung", kind: "pung", tiles: [], text: qsTranslate("classic-tables", "Pung"),
                            color: Theme.systemOrange, emphasised: advice.kind === "pung" })
            if (claim.kong)
                list.push({ name: "kong", kind: "kong", tiles: [], text: qsTranslate("classic-tables", "Kong"),
                            color: Theme.systemPurple, emphasised: advice.kind === "kong" })
            list.push({ name: "pass", kind: "pass", tiles: [], text: qsTranslate("classic-tables", "Pass"),
                        color: Theme.systemGray, emphasised: advice.kind === "pass" })
        } else if (game.canLocalDiscard) {
            if (table.moverComplete)
                list.push({ name: "winSelf", kind: "winSelf", tiles: [], text: qsTranslate("classic-tables", "WIN!"),
                            color: Theme.systemRed, emphasised: true })
            for (let k = 0; k < game.localKongOptions.length; ++k)
                list.push({ name: "kongSelf:" + k, kind: "kongSelf", tiles: [game.localKongOptions[k].code],
                            text: qsTranslate("classic-tables", "Kong"), color: Theme.systemPurple, emphasised: false })
        }
        return list
    }

    Row {
        id: statusGroup
        objectName: "statusGroup"
        spacing: 10
        TableStatusPill {
            objectName: "statusPill"
            anchors.verticalCenter: parent.verticalCenter
            text: row.statusLine()
            mine: row.playersMove
        }
        Text {
            objectName: "eventText"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.game.isInProgress && text !== ""
            text: row.game.lastEvent
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.6)
            font.family: Theme.serif
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }

    TableActionBar {
        id: actionBar
        objectName: "actionBar"
        actions: row.actions()
        phaseKey: row.hasMatch ? row.table.phase : ""
        renderScale: row.renderScale
        onChosen: (kind, tiles) => row.game.playLocal(kind, tiles)
    }
}
