import QtQuick
import QtQuick.Controls

// A one-line tooltip shown over its parent after a short rest of the pointer.
ToolTip {
    delay: 600
    timeout: 6000
}
