import QtQuick
import QtQuick.Controls
import Divoziz.Foundation
import Divoziz.Shell

// The Orb shop, while the flows hold it open.
Popup {
    id: sheet
    objectName: "shopSheet"
    required property RootFlows flows
    modal: true
    anchors.centerIn: parent
    padding: 0
    width: 450
    height: 550
    visible: flows.showShop
    onClosed: flows.showShop = false
    ShopView {
        anchors.fill: parent
        onCloseRequested: sheet.flows.showShop = false
    }
}
