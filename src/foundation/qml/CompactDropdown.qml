pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation

// A pop-up choice list over its neighbours. At most one is open in the whole application: a
// dropdown is open exactly while the board model's activeDropdownID holds its title.
Item {
    id: root
    // Identity for the one-open rule; two dropdowns shown together need different titles.
    property string title: ""
    // The board model that coordinates every dropdown (anything with an activeDropdownID).
    property var vm: null
    property string selection: ""
    // The options' raw values, in order.
    property var options: []
    property real fontSize: 14
    property bool opensUpward: false
    // Optional function(raw) -> caption; without it the raw value is looked up as a text key in
    // the catalogue of the owner's subsystem.
    property var label: null
    property string textContext: "foundation"
    // Emitted when an option is clicked (also when it already was the selection). The owner
    // writes its value, which comes back through the `selection` binding.
    signal chosen(string value)

    readonly property bool open: vm !== null && vm.activeDropdownID === title
    readonly property real rowHeight: 38

    function caption(raw) {
        return label ? label(raw) : qsTranslate(textContext, raw)
    }

    implicitWidth: 180
    implicitHeight: rowHeight
    z: open ? 1000 : 1

    Rectangle {
        id: header
        objectName: "dropdownHeader"
        width: root.width
        height: root.rowHeight
        radius: 6
        color: "black"
        border.color: Theme.gold
        border.width: 1

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.right: chevron.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: root.caption(root.selection)
            color: "white"
            font.family: Theme.serif
            font.pixelSize: root.fontSize
            font.bold: true
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        SymbolIcon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            weight: 1.2
            name: root.opensUpward ? "chevron.up" : "chevron.down"
            color: Theme.gold
            // Points away from the list while closed, toward it while open.
            rotation: root.open ? 0 : 180
            Behavior on rotation { SpringAnimation { spring: 4; damping: 0.5 } }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (!root.vm)
                    return
                root.vm.activeDropdownID = root.open ? "" : root.title
            }
        }
    }

    Item {
        id: listHolder
        objectName: "dropdownList"
        visible: opacity > 0
        opacity: root.open ? 1 : 0
        z: 100
        width: root.width
        height: list.height
        // 4 points clear of the header, above or below it.
        y: root.opensUpward ? -height - 4 : root.rowHeight + 4
        Behavior on opacity { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }

        RectangularGlow {
            anchors.fill: frame
            glowRadius: 10
            spread: 0
            cornerRadius: 6 + glowRadius
            color: Qt.rgba(0, 0, 0, 0.33)
        }
        Rectangle {
            id: frame
            anchors.fill: parent
            radius: 6
            color: "black"
            clip: true

            Column {
                id: list
                width: parent.width
                Repeater {
                    model: root.options
                    delegate: Column {
                        id: entry
                        required property var modelData
                        required property int index
                        readonly property bool isSelection: modelData === root.selection
                        width: list.width
                        Rectangle {
                            objectName: "dropdownOption"
                            width: parent.width
                            height: root.rowHeight
                            color: "black"
                            Text {
                                anchors.left: parent.left
                                anchors.leftMargin: 8
                                anchors.right: check.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.caption(entry.modelData)
                                color: entry.isSelection ? Theme.gold : Theme.cream
                                font.family: Theme.serif
                                font.pixelSize: root.fontSize
                                font.weight: Font.Medium
                                elide: Text.ElideRight
                            }
                            SymbolIcon {
                                id: check
                                anchors.right: parent.right
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                width: root.fontSize
                                height: root.fontSize
                                visible: entry.isSelection
                                name: "checkmark"
                                color: Theme.gold
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    root.chosen(entry.modelData)
                                    if (root.vm)
                                        root.vm.activeDropdownID = ""
                                }
                            }
                        }
                        // No separator after an option equal to the last one.
                        Rectangle {
                            width: parent.width
                            height: 1
                            visible: entry.modelData !== root.options[root.options.length - 1]
                            color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.5)
                        }
                    }
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: "transparent"
            border.color: Theme.gold
            border.width: 1.5
        }
    }
}
