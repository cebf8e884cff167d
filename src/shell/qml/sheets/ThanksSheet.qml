import QtQuick
import QtQuick.Controls
import Divoziz.Foundation

// The thanks dialog after the thanks bonus was paid.
Popup {
    objectName: "thanksSheet"
    modal: true
    anchors.centerIn: parent
    padding: 0
    width: 380
    height: 400
    visible: ReviewPrompter.showThanks
    onClosed: ReviewPrompter.showThanks = false
    ThanksBonusDialog {
        anchors.fill: parent
        amount: ReviewPrompter.thanksBonusAmount
        onDone: ReviewPrompter.showThanks = false
    }
}
