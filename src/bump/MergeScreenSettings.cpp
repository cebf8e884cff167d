/*
 * Exposes three stored switches to QML without keeping copies of them. Getters read the defaults
 * at each call, and setters write there only when the value differs. The property signals come
 * from the store's own change signal, so a change made here and one made elsewhere take the same
 * path.
 */
#include "bump/MergeScreenSettings.h"

#include "platform/Defaults.h"

const QString MergeScreenSettings::kShowValuesKey = QStringLiteral("merge.showValues");
const QString MergeScreenSettings::kLadderOpenKey = QStringLiteral("merge.ladderOpen");
const QString MergeScreenSettings::kTutorialSeenKey = QStringLiteral("merge.tutorialSeen");

namespace {

// These apply while a key has never been stored. They also decide what counts as a change: setting
// showValues to true on a fresh store writes nothing.
constexpr bool kShowValuesDefault = true;
constexpr bool kLadderOpenDefault = false;
constexpr bool kTutorialSeenDefault = false;

}  // namespace

MergeScreenSettings::MergeScreenSettings(QObject* parent) : QObject(parent) {
    // Passing this object as the context ends the connection when it is destroyed. Changes to
    // other keys are ignored.
    connect(&Defaults::shared(), &Defaults::changed, this, [this](const QString& key) {
        if (key == kShowValuesKey) {
            Q_EMIT showValuesChanged();
        } else if (key == kLadderOpenKey) {
            Q_EMIT ladderOpenChanged();
        } else if (key == kTutorialSeenKey) {
            Q_EMIT tutorialSeenChanged();
        }
    });
}

bool MergeScreenSettings::showValues() const {
    return Defaults::shared().boolValue(kShowValuesKey, kShowValuesDefault);
}

void MergeScreenSettings::setShowValues(bool show) {
    write(kShowValuesKey, showValues(), show);
}

bool MergeScreenSettings::ladderOpen() const {
    return Defaults::shared().boolValue(kLadderOpenKey, kLadderOpenDefault);
}

void MergeScreenSettings::setLadderOpen(bool open) {
    write(kLadderOpenKey, ladderOpen(), open);
}

bool MergeScreenSettings::tutorialSeen() const {
    return Defaults::shared().boolValue(kTutorialSeenKey, kTutorialSeenDefault);
}

void MergeScreenSettings::setTutorialSeen(bool seen) {
    write(kTutorialSeenKey, tutorialSeen(), seen);
}

// The store's change signal tells every instance, this one included.
void MergeScreenSettings::write(const QString& key, bool current, bool value) {
    // Without this check, setting the same value again would write to the store for nothing.
    if (current != value) {
        Defaults::shared().set(key, value);
    }
}
