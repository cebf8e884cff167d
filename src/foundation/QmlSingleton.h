#pragma once
// The process-wide services are handed to QML as they are: the engine must never delete them.

#include <QJSEngine>

template <class Service>
Service* keepOwnedByCpp(Service& service) {
    QJSEngine::setObjectOwnership(&service, QJSEngine::CppOwnership);
    return &service;
}
