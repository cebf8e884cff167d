import QtQuick
import QtQuick.Controls
import Divoziz.Foundation

// Holds the house-message card as a modal sheet over the main window.
Item {
    id: host
    anchors.fill: parent

    Component.onCompleted: HouseAdPresenter.registerHost(host)
    // A card that goes away with its window still ends, unwatched, so the shop is never left busy.
    Component.onDestruction: if (HouseAdPresenter.isPresenting) HouseAdPresenter.finish(false)

    Popup {
        id: sheet
        objectName: "houseAdSheet"
        modal: true
        closePolicy: Popup.NoAutoClose
        anchors.centerIn: parent
        width: 460
        height: 640
        padding: 0
        background: Rectangle { color: "black"; radius: 12 }
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.55) }

        HouseAdView {
            id: view
            anchors.fill: parent
            onCompleted: (watched) => HouseAdPresenter.finish(watched)
        }
    }

    Connections {
        target: HouseAdPresenter
        function onShowRequested(ad) {
            view.ad = ad
            view.start()
            sheet.open()
        }
        function onCloseRequested() { sheet.close() }
    }
}
