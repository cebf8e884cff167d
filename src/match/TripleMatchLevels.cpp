/*
 * Connects the stored difficulty to the texts shown for it. Reading goes through stored(), which
 * turns whatever the defaults hold into a valid level, and choose() writes there after checking
 * the raw value. Changes come back as signals from the defaults and the language store, so the
 * object keeps no copy of the level.
 */
#include "match/TripleMatchLevels.h"

#include "foundation/AppLanguageStore.h"
#include "foundation/L10n.h"
#include "foundation/QtText.h"
#include "platform/Defaults.h"

namespace {

// The literals are marked for translation but stay English here; title() looks them up at call
// time, so a language change takes effect on the next read.
const char* titleKey(TripleMatchDifficulty difficulty) {
    switch (difficulty) {
        case TripleMatchDifficulty::easy:
            return QT_TRANSLATE_NOOP("match", "Easy");
        case TripleMatchDifficulty::medium:
            return QT_TRANSLATE_NOOP("match", "Medium");
        case TripleMatchDifficulty::hard:
            return QT_TRANSLATE_NOOP("match", "Hard");
        case TripleMatchDifficulty::expert:
            return QT_TRANSLATE_NOOP("match", "Expert");
    }
    return "";
}

}  // namespace

TripleMatchLevels::TripleMatchLevels(QObject* parent) : QObject(parent) {
    connect(&Defaults::shared(), &Defaults::changed, this, [this](const QString& key) {
        // The signal carries the key that changed; other settings are ignored.
        if (key == kLevelKey) {
            Q_EMIT levelChanged();
        }
    });
    connect(&AppLanguageStore::shared(), &AppLanguageStore::selectedChanged, this, [this] {
        Q_EMIT textsChanged();
        // The single title and subtitle notify through levelChanged, so they need it even though
        // the level is the same.
        Q_EMIT levelChanged();
    });
}

TripleMatchDifficulty TripleMatchLevels::stored() {
    const QString raw = Defaults::shared().string(kLevelKey, QStringLiteral("Medium"));
    // A missing entry reads as "Medium" above, and an unknown text falls back here.
    return tripleMatchDifficultyFromRaw(raw.toStdString()).value_or(TripleMatchDifficulty::medium);
}

QString TripleMatchLevels::title(TripleMatchDifficulty difficulty) {
    return localizedString(titleKey(difficulty));
}

QString TripleMatchLevels::subtitle(TripleMatchDifficulty difficulty) {
    return localizedString(subtitleKey(difficulty));
}

QStringList TripleMatchLevels::levels() const {
    QStringList raws;
    for (TripleMatchDifficulty difficulty : kAllTripleMatchDifficulties) {
        raws << qtText(rawValue(difficulty));
    }
    return raws;
}

QStringList TripleMatchLevels::titles() const {
    QStringList texts;
    for (TripleMatchDifficulty difficulty : kAllTripleMatchDifficulties) {
        texts << title(difficulty);
    }
    return texts;
}

QStringList TripleMatchLevels::subtitles() const {
    QStringList texts;
    for (TripleMatchDifficulty difficulty : kAllTripleMatchDifficulties) {
        texts << subtitle(difficulty);
    }
    return texts;
}

QString TripleMatchLevels::level() const {
    return qtText(rawValue(stored()));
}

bool TripleMatchLevels::choose(const QString& raw) {
    if (!tripleMatchDifficultyFromRaw(raw.toStdString())) {
        return false;
    }
    Defaults::shared().set(kLevelKey, raw);
    return true;
}
