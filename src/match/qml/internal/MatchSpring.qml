import QtQuick

// Stand-in for the shared spring: response 0.3 s, damping fraction 0.8.
NumberAnimation {
    property real response: 0.3
    property real dampingFraction: 0.8
    duration: Math.round(response * 1.5 * 1000)
    easing.type: Easing.OutBack
    easing.overshoot: (1.0 - dampingFraction) * 3.0
}
