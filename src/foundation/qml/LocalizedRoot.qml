import QtQuick
import Divoziz.Foundation

// Wraps the main window's content in the chosen language: texts retranslate when it changes and
// formatted values follow its locale.
Item {
    id: root
    default property alias content: holder.data
    readonly property var locale: Qt.locale(AppLanguageStore.localeName)

    Item {
        id: holder
        anchors.fill: parent
    }
}
