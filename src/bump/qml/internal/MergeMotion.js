.pragma library

// The Bump board's motion curves as functions of time, for the animations Qt Quick has no easing
// for: the settling spring of a move (response 0.28 s, damping fraction 0.62).

var springResponse = 0.28
var springDamping = 0.62
// Long enough for the spring to come to rest (its swing is below a thousandth by then).
var springSeconds = 0.6

// The spring's way from 0 to 1 after `seconds`, overshooting a little before it settles.
function spring(seconds) {
    if (seconds <= 0)
        return 0
    var omega = 2 * Math.PI / springResponse
    var decay = springDamping * omega
    var damped = omega * Math.sqrt(1 - springDamping * springDamping)
    return 1 - Math.exp(-decay * seconds) * (Math.cos(damped * seconds) + decay / damped * Math.sin(damped * seconds))
}

// The ease-out curve of the board's slides and rebuilds, as Qt's cubic Bézier easing takes it.
var easeOutCurve = [0, 0, 0.58, 1, 1, 1]
