import QtQuick
import Divoziz.Foundation

// The shared controls side by side, over a dark backdrop, for the kit's view test.
Rectangle {
    id: fixture
    width: 1280
    height: 720
    color: "#202830"

    property alias board: board
    QtObject {
        id: board
        property string activeDropdownID: ""
    }
    property int modeChanges: 0
    property var chosenValues: []

    CompactDropdown {
        id: layoutDropdown
        objectName: "layoutDropdown"
        x: 40; y: 200; width: 180
        title: "Layout"
        vm: board
        options: ["Square", "Turtle", "Fortress"]
        selection: "Turtle"
        onChosen: (value) => {
            selection = value
            fixture.chosenValues = fixture.chosenValues.concat([value])
        }
    }
    CompactDropdown {
        id: upDropdown
        objectName: "upDropdown"
        x: 260; y: 400; width: 180
        title: "Difficulty"
        vm: board
        opensUpward: true
        options: ["Easy", "Medium", "Hard"]
        selection: "Medium"
    }
    CompactToggle {
        objectName: "toggle"
        x: 40; y: 500
        text: "Gravity"
    }
    CompactModePicker {
        objectName: "modePicker"
        x: 40; y: 560
        onChanged: fixture.modeChanges += 1
    }
    DivozizMenuButton {
        objectName: "heldButton"
        x: 40; y: 620
        text: "Connect"
        held: true
    }
    SoundIcon { objectName: "musicIcon"; x: 260; y: 620; kind: "music"; muted: true; size: 30 }
    SoundIcon { x: 300; y: 620; kind: "effects"; muted: false; size: 30 }

    ResultScreen {
        objectName: "resultScreen"
        x: 480; y: 0; width: 800; height: 720
        seal: "勝"
        title: "VICTORY!"
        badge: "NEW RECORD!  +2 🔵"
        sections: [
            { rows: [{ label: "SCORE:", value: "1200", small: false },
                     { label: "TIME:", value: "95s", small: false }] },
            { rows: [{ label: "TOTAL XP:", value: "5400", small: false }] }
        ]
        reward: ["+5 🔵", "Daily win", "First of the day"]
        buttons: Component {
            ResultButtons {
                objectName: "resultButtons"
                tab: "Connect"
            }
        }
    }

    DailyBonusToast { objectName: "toast12"; x: 40; y: 20; amount: 5; streak: 12 }
    DailyBonusToast { objectName: "toast1"; x: 40; y: 90; amount: 2; streak: 1 }

    LanguagePicker { objectName: "languagePicker"; x: 260; y: 80; vm: board }
}
