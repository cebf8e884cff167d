import QtQuick
import QtQuick.Controls
import Divoziz.Foundation
import Divoziz.Shell

// The main window: the menu bar, and the root view held to 16:9.
ApplicationWindow {
    id: mainWindow
    objectName: "mainWindow"

    readonly property real minimumContentWidth: 1209
    readonly property real minimumContentHeight: 680

    title: qsTranslate("shell", "Pelavo Divoziz")
    visible: true
    color: "#120c08"
    minimumWidth: minimumContentWidth
    minimumHeight: minimumContentHeight + (menuBar ? menuBar.implicitHeight : 0)
    width: minimumContentWidth
    height: minimumContentHeight + (menuBar ? menuBar.implicitHeight : 0)

    menuBar: MenuBar {
        objectName: "menuBar"
        Menu {
            objectName: "applicationMenu"
            title: qsTranslate("shell", "Pelavo Divoziz")
            MenuItem {
                objectName: "checkForUpdatesItem"
                text: qsTranslate("shell", "Check for Updates…")
                enabled: AppCommands.canCheckForUpdates
                onTriggered: AppCommands.checkForUpdates()
            }
            MenuSeparator {}
            Action {
                text: qsTranslate("shell", "Quit")
                shortcut: StandardKey.Quit
                onTriggered: Qt.quit()
            }
        }
        Menu {
            objectName: "windowMenu"
            title: qsTranslate("shell", "Window")
            MenuItem {
                objectName: "resize1080Item"
                text: qsTranslate("shell", "Resize Window to 1920 × 1080")
                onTriggered: AppCommands.resizeWindow(1920, 1080, false)
            }
            MenuItem {
                objectName: "resize720Item"
                text: qsTranslate("shell", "Resize Window to 1280 × 720")
                onTriggered: AppCommands.resizeWindow(1280, 720, false)
            }
            MenuItem {
                objectName: "resizeLargestItem"
                text: qsTranslate("shell", "Resize Window to Largest 16:9")
                onTriggered: AppCommands.resizeWindow(0, 0, true)
            }
            MenuSeparator {}
        }
        Menu {
            objectName: "helpMenu"
            title: qsTranslate("shell", "Help")
            Action {
                objectName: "helpAction"
                text: qsTranslate("shell", "Pelavo Divoziz Help")
                shortcut: "Ctrl+?"
                onTriggered: mainWindow.openWindow("how-to-play")
            }
            MenuSeparator {}
            MenuItem {
                objectName: "supportItem"
                text: qsTranslate("shell", "Support")
                enabled: AppCommands.supportUrl.toString() !== ""
                onTriggered: AppCommands.openExternal(AppCommands.supportUrl)
            }
            MenuItem {
                objectName: "privacyItem"
                text: qsTranslate("shell", "Privacy Policy")
                enabled: AppCommands.privacyUrl.toString() !== ""
                onTriggered: AppCommands.openExternal(AppCommands.privacyUrl)
            }
        }
    }

    // X11 delivers Ctrl+? as Ctrl+Shift+? on most layouts; F1 is the desktop's help key.
    Shortcut {
        sequences: ["Ctrl+Shift+?", StandardKey.HelpContents]
        onActivated: mainWindow.openWindow("how-to-play")
    }

    // The area under the menu bar; the root view sits in its largest 16:9 box.
    Item {
        id: stage
        objectName: "stage"
        anchors.fill: parent

        Item {
            id: letterbox
            objectName: "letterbox"
            width: Math.min(stage.width, stage.height * 16 / 9)
            height: width * 9 / 16
            anchors.centerIn: parent
            clip: true

            LocalizedRoot {
                anchors.fill: parent
                ContentView {
                    id: content
                    objectName: "contentView"
                    anchors.fill: parent
                }
            }
        }
    }

    AspectRatioLock {
        window: mainWindow
        content: stage
    }

    Component.onCompleted: AppCommands.registerMainWindow(mainWindow, stage)

    // The single help window, made on first request and kept afterwards.
    property Window helpWindow: null
    Component {
        id: helpWindowComponent
        HelpWindow {}
    }
    function openWindow(identifier) {
        if (identifier !== "how-to-play")
            return
        if (!helpWindow)
            helpWindow = helpWindowComponent.createObject(null, { modes: content.modes })
        helpWindow.show()
        helpWindow.raise()
        helpWindow.requestActivate()
    }
    Connections {
        target: AppCommands
        function onWindowRequested(identifier) { mainWindow.openWindow(identifier) }
    }
}
