import QtQuick
import Divoziz.Shell

// The lobbies of the modes that have one, each over the screens while the flows hold it open.
Item {
    id: lobbies
    objectName: "lobbyLayer"
    required property ModeRegistry modes
    required property RootFlows flows

    Repeater {
        model: lobbies.modes.entries
        delegate: Loader {
            required property ModeEntry modelData
            objectName: "lobby:" + modelData.key
            anchors.fill: parent
            active: modelData.lobby !== null
                    && lobbies.flows.openLobbies.indexOf(modelData.key) >= 0
            sourceComponent: modelData.lobby
        }
    }
}
