pragma Singleton
import QtQuick
import Divoziz.Foundation

// The palette and the type faces every screen draws with.
QtObject {
    readonly property color sealRed: Qt.rgba(0.65, 0.10, 0.10, 1)
    readonly property color parchment: Qt.rgba(0.96, 0.92, 0.82, 1)
    readonly property color lacquerRed: Qt.rgba(0.70, 0.10, 0.10, 1)
    readonly property color imperialGold: Qt.rgba(0.80, 0.60, 0.20, 1)
    readonly property color jadeGreen: Qt.rgba(0.20, 0.50, 0.20, 1)
    readonly property color inkBrown: Qt.rgba(0.30, 0.20, 0.10, 1)

    // The controls' short names.
    readonly property color red: lacquerRed
    readonly property color gold: imperialGold
    readonly property color jade: jadeGreen
    readonly property color cream: parchment

    // The desktop's standard accent colours.
    readonly property color systemGreen: "#34c759"
    readonly property color systemOrange: "#ff9500"
    readonly property color systemRed: "#ff3b30"
    readonly property color systemCyan: "#32ade6"
    readonly property color systemYellow: "#ffcc00"
    readonly property color systemPurple: "#af52de"
    readonly property color systemGray: "#8e8e93"
    readonly property color systemBlue: "#007aff"

    // The interface serif. The CJK serif faces carry Latin glyphs too; the one matching the
    // language keeps Japanese and the two Chinese scripts in their own glyph forms.
    readonly property string serif: {
        const name = AppLanguageStore.localeName
        if (name.startsWith("ja"))
            return "Noto Serif CJK JP"
        if (name.startsWith("zh_TW") || name.startsWith("zh_HK") || name.startsWith("zh_MO"))
            return "Noto Serif CJK TC"
        if (name.startsWith("zh"))
            return "Noto Serif CJK SC"
        return "Noto Serif"
    }
    // The two display faces: a brush hand and a bold clerical-style face.
    readonly property string brush: "AR PL UKai TW"
    readonly property string clerical: "Noto Serif CJK TC"
    readonly property string monospace: "DejaVu Sans Mono"
    // A serif whose digits all have one width, for counters set in the serif: the CJK serif
    // faces draw their Latin digits in proportional widths, so a count would jitter as it changes
    // (Qt 6.4 has no tabular-figures feature to ask for).
    readonly property string serifDigits: "Noto Serif"
}
