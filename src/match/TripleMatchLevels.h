#pragma once
// Match's four levels as the settings sheet and the Match screen show them, and the level the
// player chose, kept under "triple.difficulty" as its raw value. A stored text that names no
// level reads as Medium everywhere, and is left as it is until the player picks a level. Every
// instance reads the same defaults entry, so a choice in the settings sheet shows on the Match
// screen at once.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

#include "match/rules/TripleMatchDifficulty.h"

class TripleMatchLevels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The raw values in level order: "Easy", "Medium", "Hard", "Expert".
    Q_PROPERTY(QStringList levels READ levels CONSTANT)
    // The levels' names and one-line descriptions in the chosen language, in level order.
    Q_PROPERTY(QStringList titles READ titles NOTIFY textsChanged)
    Q_PROPERTY(QStringList subtitles READ subtitles NOTIFY textsChanged)
    // The chosen level's raw value, Medium for a stored text that names none.
    Q_PROPERTY(QString level READ level NOTIFY levelChanged)
    Q_PROPERTY(QString title READ title NOTIFY levelChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY levelChanged)

public:
    static inline const QString kLevelKey = QStringLiteral("triple.difficulty");

    explicit TripleMatchLevels(QObject* parent = nullptr);

    // The stored level, resolved.
    static TripleMatchDifficulty stored();
    static QString title(TripleMatchDifficulty difficulty);
    static QString subtitle(TripleMatchDifficulty difficulty);

    QStringList levels() const;
    QStringList titles() const;
    QStringList subtitles() const;
    QString level() const;
    QString title() const { return title(stored()); }
    QString subtitle() const { return subtitle(stored()); }

    // Stores a level by its raw value; any other text is refused (false, nothing written).
    Q_INVOKABLE bool choose(const QString& raw);

Q_SIGNALS:
    void textsChanged();
    void levelChanged();
};
