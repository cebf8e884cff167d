import QtQuick
import Divoziz.Foundation

// The band between a table and the player's hand: what to do now (a pill, gold on the player's
// move) with the last thing that happened beside it, and the move buttons of the moment. The two
// stand side by side, 18 apart, when both fit the width; otherwise the status above the bar, 6
// apart. Both are centred. The table fills in the texts and the buttons and plays what is chosen.
Item {
    id: band
    property string statusText: ""
    property bool mine: false
    property string eventText: ""
    property bool eventShown: false
    // See TableActionBar.
    property var actions: []
    property string phaseKey: ""
    property real renderScale: 1

    signal chosen(string kind, var tiles)

    // The buttons for a discard the player may claim, in their order: win, each run, pung, kong,
    // then `last` (draw or pass). `claim` is { win, chows, pung, kong }; `advice` the move to
    // ring ({} for none).
    function claimActions(claim, discard, advice, last) {
        const list = []
        if (claim.win)
            list.push({ name: "winDiscard", kind: "winDiscard", tiles: [], text: qsTranslate("classic-tables", "WIN!"),
                        color: Theme.systemRed, emphasised: true })
        for (let i = 0; i < claim.chows.length; ++i) {
            const pair = claim.chows[i]
            const shown = [pair[0], pair[1]]
            if (discard && discard.code !== undefined)
                shown.push(discard)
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
        list.push(last)
        return list
    }
    // The buttons on the player's own turn: WIN when the hand is complete, then a Kong for each
    // concealed four.
    function ownTurnActions(complete, kongs) {
        const list = []
        if (complete)
            list.push({ name: "winSelf", kind: "winSelf", tiles: [], text: qsTranslate("classic-tables", "WIN!"),
                        color: Theme.systemRed, emphasised: true })
        for (let k = 0; k < kongs.length; ++k)
            list.push({ name: "kongSelf:" + k, kind: "kongSelf", tiles: [kongs[k].code],
                        text: qsTranslate("classic-tables", "Kong"), color: Theme.systemPurple, emphasised: false })
        return list
    }

    readonly property bool sideBySide: statusGroup.width + 18 + actionBar.width <= width
    readonly property real contentHeight: sideBySide
                                          ? Math.max(statusGroup.height, actionBar.height)
                                          : statusGroup.height + (actionBar.width > 0 ? 6 + actionBar.height : 0)

    implicitHeight: Math.max(46, contentHeight)

    Row {
        id: statusGroup
        objectName: "statusGroup"
        x: band.sideBySide ? (band.width - width - 18 - actionBar.width) / 2 : (band.width - width) / 2
        y: band.sideBySide ? (band.height - height) / 2 : (band.height - band.contentHeight) / 2
        spacing: 10
        TableStatusPill {
            objectName: "statusPill"
            anchors.verticalCenter: parent.verticalCenter
            text: band.statusText
            mine: band.mine
        }
        Text {
            objectName: "eventText"
            anchors.verticalCenter: parent.verticalCenter
            visible: band.eventShown && text !== ""
            text: band.eventText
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
        x: band.sideBySide ? statusGroup.x + statusGroup.width + 18 : (band.width - width) / 2
        y: band.sideBySide ? (band.height - height) / 2 : statusGroup.y + statusGroup.height + 6
        actions: band.actions
        phaseKey: band.phaseKey
        renderScale: band.renderScale
        onChosen: (kind, tiles) => band.chosen(kind, tiles)
    }
}
