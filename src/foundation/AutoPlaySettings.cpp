/*
 * Keeps the bot-play preferences in memory and in the defaults together. The constructor reads
 * them with fallbacks, and the setters write the defaults first, then update the field and notify
 * only on a real change. The list of speeds is built on request, and its change signal is tied to
 * the language because it contains translated texts.
 */
#include "foundation/AutoPlaySettings.h"

#include "foundation/AppLanguageStore.h"
#include "foundation/L10n.h"
#include "foundation/QmlSingleton.h"
#include "platform/Defaults.h"

// The stored form, the same in every language; `label` gives the translated one. Renaming a string
// would turn choices already stored under it into medium.
QString AutoPlaySettings::rawValue(Speed speed) {
    switch (speed) {
        case Speed::slow:
            return QStringLiteral("Slow");
        case Speed::medium:
            return QStringLiteral("Medium");
        case Speed::fast:
            return QStringLiteral("Fast");
    }
    return QStringLiteral("Medium");
}

std::optional<AutoPlaySettings::Speed> AutoPlaySettings::speedFromRaw(const QString& raw) {
    for (Speed speed : kAllSpeeds) {
        if (rawValue(speed) == raw) {
            return speed;
        }
    }
    return std::nullopt;
}

QString AutoPlaySettings::label(Speed speed) {
    switch (speed) {
        case Speed::slow:
            return localizedString("Slow");
        case Speed::medium:
            return localizedString("Medium");
        case Speed::fast:
            return localizedString("Fast");
    }
    return {};
}

QString AutoPlaySettings::summary(Speed speed) {
    switch (speed) {
        case Speed::slow:
            return localizedString(
                "Slow and unhurried. Easy to follow — long ambient captures or anyone who wants "
                "time to see each move.");
        case Speed::medium:
            return localizedString("Steady, human-looking pace.");
        case Speed::fast:
            return localizedString("Rapid clear. Shows off the hardest layouts quickly.");
    }
    return {};
}

AutoPlaySettings::AutoPlaySettings() {
    const Defaults& defaults = Defaults::shared();
    // A missing or foreign string names no speed and becomes medium, without being written back.
    m_speed = speedFromRaw(defaults.string(kSpeedKey)).value_or(Speed::medium);
    m_chainBoards = defaults.boolValue(kChainBoardsKey, true);
    m_recordingMode = defaults.boolValue(kRecordingModeKey, false);
    m_rotateVariety = defaults.boolValue(kRotateVarietyKey, true);
    // The store emits after its translators are swapped, so a view that reads `speeds` again gets
    // the new labels. With `this` as receiver, the connection ends when the instance is destroyed.
    connect(&AppLanguageStore::shared(), &AppLanguageStore::selectedChanged, this,
            &AutoPlaySettings::speedsChanged);
}

AutoPlaySettings& AutoPlaySettings::shared() {
    static AutoPlaySettings* settings = new AutoPlaySettings();  // lives until the process ends
    return *settings;
}

AutoPlaySettings* AutoPlaySettingsRegistration::create(QQmlEngine*, QJSEngine*) {
    return keepOwnedByCpp(AutoPlaySettings::shared());
}

void AutoPlaySettings::setSpeed(Speed speed) {
    // The write comes before the comparison, so picking medium while it is only the fallback still
    // stores "Medium", though no signal follows.
    Defaults::shared().set(kSpeedKey, rawValue(speed));
    if (speed == m_speed) {
        return;
    }
    m_speed = speed;
    Q_EMIT speedChanged();
}

// The common path of the three switches. `field` has to be the member that belongs to `key` and
// `notify`; nothing here checks that they match.
void AutoPlaySettings::assign(bool& field, bool value, const QString& key,
                              void (AutoPlaySettings::*notify)()) {
    Defaults::shared().set(key, value);
    if (field == value) {
        return;
    }
    // Set before the signal, so that a handler reading the property sees the new value.
    field = value;
    Q_EMIT(this->*notify)();
}

void AutoPlaySettings::setChainBoards(bool on) {
    assign(m_chainBoards, on, kChainBoardsKey, &AutoPlaySettings::chainBoardsChanged);
}

void AutoPlaySettings::setRecordingMode(bool on) {
    assign(m_recordingMode, on, kRecordingModeKey, &AutoPlaySettings::recordingModeChanged);
}

void AutoPlaySettings::setRotateVariety(bool on) {
    assign(m_rotateVariety, on, kRotateVarietyKey, &AutoPlaySettings::rotateVarietyChanged);
}

QVariantList AutoPlaySettings::speeds() const {
    QVariantList out;
    for (Speed speed : kAllSpeeds) {
        // The number follows the order of the enumerators: slow is 0, medium 1, fast 2.
        out.append(QVariantMap{{QStringLiteral("value"), static_cast<int>(speed)},
                               {QStringLiteral("raw"), rawValue(speed)},
                               {QStringLiteral("label"), label(speed)},
                               {QStringLiteral("summary"), summary(speed)}});
    }
    return out;
}
