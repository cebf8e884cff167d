import QtQuick

// The translucent dark panel the table chrome sits on (the platform's material over the felt).
Rectangle {
    // The material's strength: 1 regular, lower for the thinner ones.
    property real thickness: 1
    color: Qt.rgba(0.09, 0.08, 0.08, 0.66 * thickness)
    border.color: Qt.rgba(1, 1, 1, 0.12)
    border.width: 1
}
