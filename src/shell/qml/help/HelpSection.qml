pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation

// One section of a help page: a heading over its paragraph. A body never shortens: it wraps to
// the column and grows as tall as its text. Each line break starts a new line; a line beginning
// with "•" is a bullet, set with a hanging indent so that its wrapped lines stay under its text.
Column {
    id: section
    objectName: "helpSection"
    property string heading
    property string body

    width: parent ? parent.width : 0
    spacing: 8

    Text {
        objectName: "helpHeading"
        width: parent.width
        text: section.heading
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.sealRed
        font.family: Theme.serif
        font.pixelSize: 20
        font.weight: Font.Black
    }
    Column {
        id: bodyColumn
        objectName: "helpBody"
        width: parent.width

        FontMetrics {
            id: bodyMetrics
            font.family: Theme.serif
            font.pixelSize: 17
            font.weight: Font.Medium
        }

        Repeater {
            model: section.body.split("\n")
            delegate: Item {
                id: bodyLine
                required property string modelData
                readonly property bool bullet: modelData.startsWith("•")
                width: bodyColumn.width
                height: lineText.height

                // The CJK faces draw "•" as a speck; the Latin serif's bullet reads in every
                // language.
                Text {
                    visible: bodyLine.bullet
                    x: 2
                    anchors.baseline: lineText.baseline
                    text: "•"
                    color: lineText.color
                    font.family: "Noto Serif"
                    font.pixelSize: 17
                    font.weight: Font.Bold
                }
                Text {
                    id: lineText
                    x: bodyLine.bullet ? 18 : 0
                    width: parent.width - x
                    text: bodyLine.bullet ? bodyLine.modelData.slice(1).trim() : bodyLine.modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Qt.rgba(0, 0, 0, 0.88)
                    font: bodyMetrics.font
                    // Four points between lines, also from one line of the body to the next.
                    lineHeightMode: Text.FixedHeight
                    lineHeight: bodyMetrics.height + 4
                }
            }
        }
    }
}
