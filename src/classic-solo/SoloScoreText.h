#pragma once
// The Qt side of the Classic score texts: the rules keep every text as an English key with its
// values (SoloText); these look them up in the chosen interface language when they are shown.

#include <QList>
#include <QString>

#include "classic-solo/rules/SoloScore.h"
#include "classic-solo/rules/SoloText.h"

// The text in the chosen language, with its values filled in (text values looked up as well).
QString localizedText(const SoloText& text);

struct LocalizedScoreLine {
    QString name;
    QString value;
    friend bool operator==(const LocalizedScoreLine&, const LocalizedScoreLine&) = default;
};

// A card's breakdown lines as the result overlays show them.
QList<LocalizedScoreLine> localizedBreakdownLines(const SoloScore& score);
