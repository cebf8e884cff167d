#pragma once
// The application delegate: created once with the application, it first carries the old
// preferences over and then starts the updater.

#include <QObject>
#include <memory>

#include "platform/Updater.h"

class AppDelegate : public QObject {
    Q_OBJECT
public:
    AppDelegate();
    ~AppDelegate() override;

    // The delegate of the running application, if any.
    static AppDelegate* current();
    Updater& updater() { return *m_updater; }

private:
    std::unique_ptr<Updater> m_updater;
};
