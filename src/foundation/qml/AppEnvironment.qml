pragma Singleton
import QtQuick

// What the root view hands down to every screen: a way to open the settings sheet on a tab, and
// whether recording mode wants the screen chrome hidden. Outside the root view both are unset.
QtObject {
    // function(tab) with tab one of "General", "Connect", "Classic", "Match", "Bot"; or null.
    property var openGameSettings: null
    property bool recordingChromeHidden: false
}
