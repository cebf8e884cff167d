import QtQuick

// The band between a table and the player's hand: the status group and the action bar side by
// side, 18 apart, when both fit the width; otherwise the status above the bar, 6 apart. Both
// are centred. The two are the band's own children, named by the two properties.
Item {
    id: band
    required property Item statusGroup
    required property Item actionBar

    readonly property bool sideBySide: statusGroup.width + 18 + actionBar.width <= width
    readonly property real contentHeight: sideBySide
                                          ? Math.max(statusGroup.height, actionBar.height)
                                          : statusGroup.height + (actionBar.width > 0 ? 6 + actionBar.height : 0)

    implicitHeight: Math.max(46, contentHeight)

    Binding {
        target: band.statusGroup
        property: "x"
        value: band.sideBySide ? (band.width - band.statusGroup.width - 18 - band.actionBar.width) / 2
                               : (band.width - band.statusGroup.width) / 2
    }
    Binding {
        target: band.statusGroup
        property: "y"
        value: band.sideBySide ? (band.height - band.statusGroup.height) / 2
                               : (band.height - band.contentHeight) / 2
    }
    Binding {
        target: band.actionBar
        property: "x"
        value: band.sideBySide ? band.statusGroup.x + band.statusGroup.width + 18
                               : (band.width - band.actionBar.width) / 2
    }
    Binding {
        target: band.actionBar
        property: "y"
        value: band.sideBySide ? (band.height - band.actionBar.height) / 2
                               : band.statusGroup.y + band.statusGroup.height + 6
    }
}
