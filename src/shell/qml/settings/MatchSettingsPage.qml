import QtQuick
import Divoziz.Foundation
import Divoziz.Match

// The Match page: the level the next Match game is dealt at, with its one-line description. A
// stored text that names no level shows as Medium; picking a level stores a valid one.
Column {
    id: page
    property var vm: null

    spacing: 10
    leftPadding: 30
    z: dropdown.open ? 10 : 1

    SettingsCaption { text: qsTranslate("shell", "LEVEL") }
    CompactDropdown {
        id: dropdown
        objectName: "dropdown:Match Level"
        title: "Match Level"
        vm: page.vm
        width: 160
        fontSize: 14
        options: TripleMatchLevels.levels
        selection: TripleMatchLevels.level
        label: (raw) => TripleMatchLevels.titles[TripleMatchLevels.levels.indexOf(raw)]
        onChosen: (value) => TripleMatchLevels.choose(value)
    }
    SettingsNote {
        objectName: "matchLevelSubtitle"
        size: 12
        color: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.7)
        text: TripleMatchLevels.subtitle
    }
}
