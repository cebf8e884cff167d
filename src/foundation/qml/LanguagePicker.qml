import QtQuick
import Divoziz.Foundation

// The interface language: a captioned dropdown over the five choices. The language names are
// shown in their own script; only "System default" follows the chosen language.
Column {
    id: picker
    // The board model that coordinates every dropdown of the application.
    property var vm: null
    property bool opensUpward: false

    spacing: 8
    z: dropdown.open ? 10 : 1

    Text {
        text: qsTranslate("foundation", "LANGUAGE")
        color: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.6)
        font.family: Theme.serif
        font.pixelSize: 12
        font.bold: true
    }
    CompactDropdown {
        id: dropdown
        objectName: "languageDropdown"
        title: "Language"
        vm: picker.vm
        width: 180
        fontSize: 14
        opensUpward: picker.opensUpward
        options: ["system", "en", "zh-Hant", "zh-Hans", "ja"]
        selection: AppLanguageStore.selected
        label: (raw) => {
            const options = AppLanguageStore.options
            for (let i = 0; i < options.length; ++i) {
                if (options[i].raw === raw)
                    return options[i].label
            }
            return raw
        }
        // Clicks count only while no other dropdown is open.
        enabled: !picker.vm || picker.vm.activeDropdownID === "" || picker.vm.activeDropdownID === title
        onChosen: (value) => AppLanguageStore.selected = value
    }
}
