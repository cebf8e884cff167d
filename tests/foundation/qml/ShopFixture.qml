import QtQuick
import Divoziz.Foundation

Rectangle {
    width: 1280
    height: 720
    color: "#303030"
    ShopView {
        objectName: "shop"
        anchors.centerIn: parent
        width: 450
        height: 550
    }
    HouseAdHost {}
}
