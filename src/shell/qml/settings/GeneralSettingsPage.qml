import QtQuick
import Divoziz.Foundation

// The General page: the interface language.
Column {
    id: page
    property var vm: null
    spacing: 20
    leftPadding: 30

    LanguagePicker {
        vm: page.vm
        opensUpward: false
    }
    SettingsNote {
        text: qsTranslate("shell", "Applies to the whole game.")
    }
}
