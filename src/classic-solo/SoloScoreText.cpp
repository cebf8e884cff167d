/*
 * Puts the rules' language-neutral texts into the interface language, one text or a whole score
 * card at a time.
 */
#include "classic-solo/SoloScoreText.h"

#include <QVariantList>

#include "foundation/L10n.h"

QString localizedText(const SoloText& text) {
    // A text not marked for lookup is shown as its key stands, and its values are ignored.
    if (!text.lookedUp) {
        return QString::fromStdString(text.key);
    }
    QVariantList values;
    values.reserve(static_cast<qsizetype>(text.values.size()));
    for (const SoloTextValue& value : text.values) {
        if (value.isNumber) {
            values.append(QVariant::fromValue(static_cast<qlonglong>(value.number)));
        } else {
            // A text value is itself a key, so it is looked up before it goes into the sentence.
            values.append(localizedString(value.text.c_str()));
        }
    }
    return formatLocalized(localizedString(text.key.c_str()), values);
}

QList<LocalizedScoreLine> localizedBreakdownLines(const SoloScore& score) {
    QList<LocalizedScoreLine> lines;
    for (const SoloScoreLine& line : score.breakdownLines()) {
        lines.append({localizedText(line.name), localizedText(line.value)});
    }
    return lines;
}
