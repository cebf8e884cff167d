#pragma once
// What the effects lab plays besides the model's own effects: the four trackpad haptic strengths
// and the climb through the note scale (notes 2 to 12, 0.22 s apart), and the key that opens the
// lab. Nothing here touches a game.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class MergeLabCues : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Control-Shift-T. The Mac's Command-Option-T would be Control-Alt-T here, which most Linux
    // desktops keep for opening a terminal; Control-Shift-T is left to applications.
    Q_PROPERTY(QString labShortcut READ labShortcut CONSTANT)

public:
    using QObject::QObject;

    static constexpr int kClimbFirstNote = 2;
    static constexpr int kClimbLastNote = 12;
    static constexpr int kClimbStepMs = 220;

    static QString labShortcut() { return QStringLiteral("Ctrl+Shift+T"); }

    // Strength 1 is the alignment pulse, 2 the level change, 3 and 4 add later pulses.
    Q_INVOKABLE void haptic(int strength);
    // The notes of the ladder one after another; they sound even while effects are muted (they
    // are single notes, which skip the mute check) and not at all while the engine is stopped.
    Q_INVOKABLE void climb();
};
