import QtQuick
import Divoziz.Foundation

// The daily-bonus toast, over everything at the top; gone after 4 s or on a click.
DailyBonusToast {
    id: toast
    objectName: "dailyBonusToast"
    z: 900
    y: EconomyManager.showDailyReward ? 24 : -height - 20
    opacity: EconomyManager.showDailyReward ? 1 : 0
    visible: opacity > 0
    amount: EconomyManager.dailyRewardAmount
    streak: EconomyManager.currentStreak
    streakText: EconomyManager.currentStreakText
    Behavior on y { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }
    Behavior on opacity { NumberAnimation { duration: 350 } }
    MouseArea {
        anchors.fill: parent
        onClicked: EconomyManager.showDailyReward = false
    }
    Timer {
        interval: 4000
        running: EconomyManager.showDailyReward
        onTriggered: EconomyManager.showDailyReward = false
    }
}
