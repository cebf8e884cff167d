#pragma once
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "foundation/L10n.h"
#include "foundation/rules/BotLevels.h"

// The rank names of the bot levels for the views (`BotLevels.levelName(level)`).
class BotLevels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString levelName(int level) const {
        return localizedString(botlevels::nameLiteral(level));
    }
};
