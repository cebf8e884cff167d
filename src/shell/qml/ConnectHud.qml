import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// The Connect heads-up display over the menu, the board and the victory screen. In recording
// mode it fades while the bot plays and the pointer rests.
Item {
    id: hud
    objectName: "hudLayer"
    required property WindowModels models
    required property RootFlows flows

    readonly property bool hidden: AutoPlaySettings.recordingMode && models.autoPlay.isActive
                                   && models.mouseIdle.isIdle
    opacity: hidden ? 0 : 1
    enabled: !hidden
    Behavior on opacity { NumberAnimation { duration: 550; easing.type: Easing.InOutQuad } }

    HUDLeftSection {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 30
        anchors.topMargin: 25
        vm: hud.models.vm
        onOpenShop: hud.flows.showShop = true
    }
    HUDRightSection {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: 30
        anchors.topMargin: 25
        vm: hud.models.vm
        onOpenSettings: hud.flows.openGameSettings("")
    }
    SpectateBar {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 35
        visible: hud.models.autoPlay.isActive
        vm: hud.models.vm
        autoPlay: hud.models.autoPlay
    }
    HUDControlBar {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 35
        visible: !hud.models.autoPlay.isActive && hud.models.vm.gameStateName === "playing"
        vm: hud.models.vm
        autoPlay: hud.models.autoPlay
    }
}
