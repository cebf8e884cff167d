.pragma library
// Colours and measures shared by the tile views.

// The system's named accent colours the neon look uses.
var cyan = Qt.rgba(50 / 255, 173 / 255, 230 / 255, 1)
var purple = Qt.rgba(175 / 255, 82 / 255, 222 / 255, 1)

// Environment indexes: 0 Wet Window, 1 Jade Pavilion, 2 Neon Dynasty, 3 Snow Temple.
var neonDynasty = 2

function saneWidth(w) { return isFinite(w) && w > 0 ? w : 60 }
function saneHeight(h) { return isFinite(h) && h > 0 ? h : 80 }
function cornerRadius(w) { return Math.max(3, 0.15 * saneWidth(w)) }
function selectionWidth(w) { return Math.max(2, 0.08 * saneWidth(w)) }
