/*
 * Hands the QML engine the process-wide match service, which C++ keeps owning.
 */
#include "online/DuelTransportsQml.h"

#include "foundation/QmlSingleton.h"

GameCenterManager* GameCenterManagerRegistration::create(QQmlEngine*, QJSEngine*) {
    return keepOwnedByCpp(GameCenterManager::shared());
}
