import QtQuick
import QtQuick.Layouts
import Divoziz.Foundation

// One clickable row of the lobby's list: a symbol, a title (and a line under it), a trailing
// symbol or control, on a rounded card.
Rectangle {
    id: row
    property string symbol: ""
    property color symbolColor: Theme.imperialGold
    property string title: ""
    property string detail: ""
    property string trailingSymbol: ""
    property color fill: Qt.rgba(1, 1, 1, 0.08)
    property color outline: Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.3)
    property real verticalInset: 12
    property bool clickable: true
    default property alias trailing: trailingSlot.data
    signal clicked()

    implicitHeight: content.implicitHeight + 2 * verticalInset
    radius: 10
    color: fill
    border.color: outline
    border.width: 1

    MouseArea {
        anchors.fill: parent
        enabled: row.clickable
        cursorShape: row.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: row.clicked()
    }
    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: row.verticalInset
        anchors.bottomMargin: row.verticalInset
        spacing: 12
        SymbolIcon {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            name: row.symbol
            color: row.symbolColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "lobbyRowTitle"
                Layout.fillWidth: true
                text: row.title
                textFormat: Text.PlainText
                color: "white"
                font.family: Theme.serif
                font.pixelSize: 18
                font.bold: true
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                visible: row.detail !== ""
                text: row.detail
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.5)
                font.family: Theme.serif
                font.pixelSize: 13
                font.weight: Font.Medium
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        SymbolIcon {
            visible: row.trailingSymbol !== ""
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            name: row.trailingSymbol
            color: Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.7)
        }
        Item {
            id: trailingSlot
            visible: children.length > 0
            Layout.preferredWidth: childrenRect.width
            Layout.preferredHeight: childrenRect.height
        }
    }
}
