import QtQuick
import QtQuick.Layouts
import Divoziz.Foundation

// The hairline between the help window's header, page and footer.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.3)
}
