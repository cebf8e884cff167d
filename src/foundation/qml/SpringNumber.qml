import QtQuick

// A spring given as a response time (seconds) and a damping fraction, as a number animation:
// under-damped springs overshoot a little, damped ones settle smoothly.
NumberAnimation {
    property real response: 0.5
    property real dampingFraction: 1.0

    duration: Math.round(response * (dampingFraction < 0.95 ? 1.5 : 1.2) * 1000)
    easing.type: dampingFraction < 0.95 ? Easing.OutBack : Easing.OutCubic
    easing.overshoot: dampingFraction < 0.95 ? (1.0 - dampingFraction) * 3.0 : 0
}
