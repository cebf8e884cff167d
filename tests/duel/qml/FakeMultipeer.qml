import QtQuick

// Stands in for the nearby transport in the lobby tests: its published lists and state, and a
// log of what the lobby asks of it.
QtObject {
    // [{ peerId, name }]
    property var discoveredPeers: []
    property var pendingInvitations: []
    property bool isConnected: false
    property string remotePlayerName: ""
    property string error: ""
    property var calls: []

    function log(name) { calls = calls.concat([name]) }
    function start(game) { log("start(" + game + ")") }
    function stop() { log("stop") }
    function invitePeer(peerId) { log("invite(" + peerId + ")") }
    function acceptInvitation(peerId) { log("accept(" + peerId + ")") }
    function declineAllInvitations() { log("declineAll") }
    function disconnect() { log("disconnect") }
}
