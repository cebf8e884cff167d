pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation
import Divoziz.ClassicSolo

// The player's hand as one centred row of tiles, each coloured by its part in the best reading
// of the hand (set, pair, loose, bonus season) and each a discard button while a discard is due.
// A drawn tile drops in from above, growing and turning into place, while its neighbours slide
// aside; a thrown tile fades and shrinks. The Solo bot's next tile wears a gold ring, and after
// a win the winning tile glows and reports where it is, for the win burst.
Item {
    id: handRow

    required property SoloGameModel game
    // The height of a hand tile.
    property real tile: 93.67
    // The screen's hint switch: the recommended tile is marked while it is on.
    property bool showHint: false
    // The hand tile the Solo bot is about to play (id text); empty while the bot is idle.
    property string focusTileID: ""
    // The screen's celebration after a win.
    property bool celebrating: false
    // False while the Solo bot plays the hand.
    property bool interactive: true
    property real renderScale: 1

    // The winning tile's centre in window coordinates, once per glow.
    signal celebrate(point centre)

    readonly property real tileWidth: SoloLook.tileWidth(tile)
    readonly property real pitch: tileWidth + 0.13 * tile
    readonly property bool clickable: !!game && game.canDeclareWinNow && interactive
    readonly property int count: game ? game.hand.count : 0

    implicitWidth: count > 0 ? count * pitch - 0.13 * tile : 0
    implicitHeight: tile * 1.32

    ListView {
        id: list
        objectName: "handList"
        readonly property real fullWidth: handRow.count > 0 ? handRow.count * handRow.pitch - 0.13 * handRow.tile : 0
        // Centred: the row's start moves with the same spring as the tiles.
        x: (handRow.width - fullWidth) / 2
        Behavior on x { SpringNumber { response: 0.8; dampingFraction: 0.7 } }
        y: 0.16 * handRow.tile
        width: Math.max(fullWidth, handRow.pitch)
        height: handRow.tile
        orientation: ListView.Horizontal
        interactive: false
        spacing: 0.13 * handRow.tile
        cacheBuffer: 4000
        model: handRow.game ? handRow.game.hand : null

        add: Transition {
            SpringNumber { property: "offsetY"; from: -160; to: 0; response: 0.8; dampingFraction: 0.7 }
            SpringNumber { property: "scale"; from: 0.3; to: 1; response: 0.8; dampingFraction: 0.7 }
            SpringNumber { property: "opacity"; from: 0; to: 1; response: 0.8; dampingFraction: 1.0 }
            SpringNumber { property: "rotation"; from: -10; to: 0; response: 0.8; dampingFraction: 0.7 }
        }
        remove: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 300 }
            NumberAnimation { property: "scale"; to: 0.5; duration: 300 }
        }
        displaced: Transition {
            SpringNumber { property: "x"; response: 0.8; dampingFraction: 0.7 }
            // A tile displaced while it still flies in ends at rest all the same.
            NumberAnimation { properties: "offsetY,rotation"; to: 0; duration: 0 }
            NumberAnimation { properties: "scale,opacity"; to: 1; duration: 0 }
        }

        delegate: SoloFlyModifier {
            id: slot
            objectName: "handTile"
            required property string tileId
            required property string assetName
            required property string displayName
            required property string role
            required property bool isDrawn
            required property bool isRecommended

            // A thrown tile takes no more clicks while it fades out.
            property bool leaving: false
            ListView.onRemove: leaving = true

            readonly property bool focused: handRow.focusTileID !== "" && handRow.focusTileID === tileId
            // The tile drawn last while it is in the hand: a thrown one still fading out may have
            // been drawn last too, and a win glows and bursts at one tile.
            readonly property bool winGlow: handRow.celebrating && isDrawn
                                            && handRow.game.lastDrawnID === tileId

            width: handRow.tileWidth
            height: handRow.tile
            z: face.hover ? 100 : (winGlow ? 50 : 0)

            // The bot's attention grows the tile on a spring of its own; the win's glow grows it
            // further on another, and the two scales multiply.
            Item {
                id: focusScale
                objectName: "focusScale"
                width: handRow.tileWidth
                height: handRow.tile
                scale: slot.focused ? 1.07 : 1
                Behavior on scale { SpringNumber { response: 0.25; dampingFraction: 0.6 } }

                Item {
                    id: glowScale
                    objectName: "glowScale"
                    width: handRow.tileWidth
                    height: handRow.tile
                    scale: slot.winGlow ? 1.14 : 1
                    Behavior on scale { SpringNumber { response: 0.3; dampingFraction: 0.5 } }

                    // The winning tile's glow: it grows from nothing as it lights up.
                    RectangularGlow {
                        anchors.fill: parent
                        visible: opacity > 0
                        opacity: slot.winGlow ? 1 : 0
                        // The spring swings past its ends; a radius never goes below nothing.
                        property real springRadius: slot.winGlow ? 20 : 0
                        glowRadius: Math.max(0, springRadius)
                        spread: 0.15
                        cornerRadius: SoloLook.cornerRadius(handRow.tileWidth) + glowRadius
                        color: Qt.rgba(Theme.systemYellow.r, Theme.systemYellow.g, Theme.systemYellow.b, 0.9)
                        Behavior on opacity { SpringNumber { response: 0.3; dampingFraction: 0.5 } }
                        Behavior on springRadius { SpringNumber { response: 0.3; dampingFraction: 0.5 } }
                    }

                    SoloTileView {
                        id: face
                        objectName: "handTileFace"
                        assetName: slot.assetName
                        displayName: slot.displayName
                        role: slot.role
                        drawn: slot.isDrawn
                        hinted: handRow.showHint && slot.isRecommended
                        interactive: handRow.clickable
                        size: handRow.tile
                        renderScale: handRow.renderScale
                    }

                    // Where the bot is about to click.
                    Item {
                        objectName: "focusRing"
                        anchors.fill: parent
                        visible: slot.focused
                        RectangularGlow {
                            anchors.fill: parent
                            glowRadius: 8
                            spread: 0.1
                            cornerRadius: 0.12 * handRow.tile + glowRadius
                            color: Theme.imperialGold
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 0.12 * handRow.tile
                            color: "transparent"
                            border.color: Theme.imperialGold
                            border.width: 4
                        }
                    }
                }
            }

            MouseArea {
                objectName: "tileButton"
                anchors.fill: parent
                enabled: handRow.clickable && !slot.leaving
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: handRow.game.discard(slot.tileId)
            }

            onWinGlowChanged: if (winGlow)
                Qt.callLater(() => handRow.celebrate(slot.mapToItem(null, slot.width / 2, slot.height / 2)))
        }
    }
}
