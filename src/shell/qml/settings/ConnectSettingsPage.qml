pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation

// The Connect page: layout, level, environment, tiles, 2D or 3D, gravity and the duel's layout. A change of level,
// environment, tiles or dimension deals a fresh board at once (silently, clock stopped); a new
// layout waits for the next deal.
Item {
    id: page
    property var vm: null
    // The duel manager whose layout the page switches, or null while the duel is not built.
    property var duelManager: null
    // Another dropdown than this control's own is open.
    readonly property bool dropdownOpen: !!vm && vm.activeDropdownID !== ""

    function redealBoard() {
        vm.startNewGame(false, false)
    }

    implicitHeight: rows.implicitHeight

    Column {
        id: rows
        width: parent.width
        spacing: 24

        Row {
            z: 3
            spacing: 30
            anchors.horizontalCenter: parent.horizontalCenter
            SettingsDropdown {
                caption: qsTranslate("shell", "LAYOUT")
                title: "Layout"
                vm: page.vm
                options: page.vm.layoutTypeNames
                selection: page.vm.layoutTypeName
                onPicked: (value) => page.vm.layoutType = page.vm.layoutTypeNames.indexOf(value)
            }
            SettingsDropdown {
                caption: qsTranslate("shell", "LEVEL")
                title: "Level"
                vm: page.vm
                options: page.vm.difficultyNames
                selection: page.vm.difficultyName
                onPicked: (value) => {
                    page.vm.difficulty = page.vm.difficultyNames.indexOf(value)
                    page.redealBoard()
                }
            }
        }
        Row {
            z: 2
            spacing: 30
            anchors.horizontalCenter: parent.horizontalCenter
            SettingsDropdown {
                caption: qsTranslate("shell", "ENVIRONMENT")
                title: "Env"
                vm: page.vm
                options: page.vm.environmentNames
                selection: page.vm.currentEnvironmentName
                onPicked: (value) => {
                    page.vm.currentEnvironment = page.vm.environmentNames.indexOf(value)
                    page.redealBoard()
                }
            }
            SettingsDropdown {
                caption: qsTranslate("shell", "TILES")
                title: "Tiles"
                vm: page.vm
                options: page.vm.tileSetNames
                selection: page.vm.currentTileSetName
                onPicked: (value) => {
                    page.vm.currentTileSet = page.vm.tileSetNames.indexOf(value)
                    page.redealBoard()
                }
            }
        }
        Row {
            z: 1
            spacing: 30
            anchors.horizontalCenter: parent.horizontalCenter
            Column {
                width: 140
                spacing: 8
                SettingsCaption { text: qsTranslate("shell", "MODE") }
                CompactModePicker {
                    objectName: "modePicker"
                    enabled: !page.dropdownOpen
                    is3DMode: page.vm.is3DMode
                    onChanged: {
                        page.vm.is3DMode = is3DMode
                        if (is3DMode)
                            page.vm.isHardMode = false
                        page.redealBoard()
                    }
                }
            }
            Column {
                width: 140
                spacing: 8
                SettingsCaption { text: qsTranslate("shell", "PHYSICS") }
                Item {
                    width: 140
                    height: gravity.implicitHeight
                    CompactToggle {
                        id: gravity
                        objectName: "gravityToggle"
                        text: qsTranslate("shell", "Gravity")
                        enabled: !page.dropdownOpen && !page.vm.is3DMode
                        checked: page.vm.isHardMode
                        labelColor: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b,
                                            page.vm.is3DMode ? 0.4 : 0.8)
                        onToggled: (on) => page.vm.isHardMode = on
                    }
                }
            }
        }
        // 4. The duel's screen layout, when this build has the duel.
        Column {
            objectName: "duelLayoutRow"
            visible: !!page.duelManager
            width: parent.width
            topPadding: 6
            spacing: 8
            SettingsCaption { text: qsTranslate("shell", "DUEL LAYOUT") }
            Item {
                width: 300
                height: duelLayout.implicitHeight
                CompactToggle {
                    id: duelLayout
                    objectName: "duelLayoutToggle"
                    text: qsTranslate("shell", "Picture-in-Picture opponent board")
                    enabled: !page.dropdownOpen
                    checked: !!page.duelManager && page.duelManager.usePiPLayout
                    labelColor: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.8)
                    onToggled: (on) => page.duelManager.usePiPLayout = on
                }
            }
        }
    }

    // A captioned dropdown of the page, 140 wide; its column rises over the rows below while open.
    component SettingsDropdown: Column {
        id: holder
        property alias caption: captionText.text
        property alias title: dropdown.title
        property alias vm: dropdown.vm
        property alias options: dropdown.options
        property alias selection: dropdown.selection
        // Only a real change of the value is reported.
        signal picked(string value)

        width: 140
        spacing: 8
        z: dropdown.open ? 10 : 1
        SettingsCaption { id: captionText }
        CompactDropdown {
            id: dropdown
            objectName: "dropdown:" + title
            textContext: "shell"
            width: 140
            fontSize: 14
            enabled: !page.dropdownOpen || open
            onChosen: (value) => {
                if (value !== holder.selection)
                    holder.picked(value)
            }
        }
    }
}
