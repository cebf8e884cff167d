/*
 * Migrates preferences before creating the updater and publishes the object in g_current last, so
 * current() never hands out a delegate without its updater.
 */
#include "shell/AppDelegate.h"

#include "foundation/PreferencesMigration.h"
#include "foundation/BuildSettings.h"

namespace {
AppDelegate* g_current = nullptr;
}

AppDelegate::AppDelegate() {
    migrateSandboxPreferences();
    m_updater = std::make_unique<Updater>(QString::fromUtf8(BuildSettings::updateFeedUrl));
    g_current = this;
}

AppDelegate::~AppDelegate() {
    // A delegate created later may have taken the slot, which must then stay.
    if (g_current == this) {
        g_current = nullptr;
    }
}

AppDelegate* AppDelegate::current() {
    return g_current;
}
