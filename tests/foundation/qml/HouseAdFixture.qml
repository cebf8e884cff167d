import QtQuick
import Divoziz.Foundation

Rectangle {
    width: 1280
    height: 720
    color: "#303030"
    HouseAdHost {}
}
