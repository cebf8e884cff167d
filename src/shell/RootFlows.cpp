#include "shell/RootFlows.h"

#include <QDebug>

#include "foundation/EconomyManager.h"

RootFlows::RootFlows(QObject* parent) : QObject(parent), m_economy(&EconomyManager::shared()) {}

bool RootFlows::include(QStringList& list, const QString& key) {
    if (list.contains(key)) {
        return false;
    }
    list.append(key);
    return true;
}

bool RootFlows::exclude(QStringList& list, const QString& key) {
    return list.removeAll(key) > 0;
}

ModeEntry* RootFlows::available(const QString& key) const {
    ModeEntry* entry = m_modes ? m_modes->availableEntry(key) : nullptr;
    if (entry == nullptr) {
        qWarning().noquote() << "[Flows] no mode" << key << "in this build";
    }
    return entry;
}

template <class T>
void RootFlows::assign(T& field, const T& value, void (RootFlows::*changed)()) {
    if (field != value) {
        field = value;
        Q_EMIT(this->*changed)();
    }
}

void RootFlows::setModes(ModeRegistry* modes) {
    if (m_modes != modes) {
        m_modes = modes;
        Q_EMIT modesChanged();
    }
}

// ---------------------------------------------------------------------------------------------
// Sheets

void RootFlows::openGameSettings(const QString& tab) {
    assign(m_settingsTab, tab, &RootFlows::settingsTabChanged);
    assign(m_showSettings, true, &RootFlows::showSettingsChanged);
}

void RootFlows::dismissSettings() {
    // The sheet goes first, so that it never shows the forgotten tab's fallback.
    assign(m_showSettings, false, &RootFlows::showSettingsChanged);
    assign(m_settingsTab, QString(), &RootFlows::settingsTabChanged);
}

void RootFlows::setShowShop(bool show) {
    assign(m_showShop, show, &RootFlows::showShopChanged);
}

void RootFlows::setShowWatchChooser(bool show) {
    assign(m_showWatchChooser, show, &RootFlows::showWatchChooserChanged);
}

void RootFlows::setShowOrbsNeeded(bool show) {
    assign(m_showOrbsNeeded, show, &RootFlows::showOrbsNeededChanged);
}

// ---------------------------------------------------------------------------------------------
// Modes

void RootFlows::choose(const QString& key) {
    ModeEntry* entry = available(key);
    if (entry == nullptr) {
        return;
    }
    if (entry->fee() > 0) {
        // The fee is only checked here; it is taken when a match actually starts.
        if (m_economy->orbBalance() < entry->fee()) {
            refuseForOrbs(key);
            return;
        }
        // The starters of the lobby opened last are the ones the transports run.
        assign(m_onlineMode, key, &RootFlows::onlineModeChanged);
    }
    if (entry->lobby() != nullptr) {
        openLobby(key);
    } else {
        showScreen(key);
    }
}

void RootFlows::watch(const QString& key) {
    ModeEntry* entry = available(key);
    if (entry == nullptr) {
        return;
    }
    entry->chooseWatch();
    if (entry->screen() == nullptr) {
        return;  // the mode plays on the root view's own screens
    }
    // Set before the screen opens, so that the screen sees it when it is made.
    if (include(m_autoStarts, key)) {
        Q_EMIT autoStartsChanged();
    }
    enterFromLobby(key);
}

void RootFlows::showScreen(const QString& key) {
    const ModeEntry* entry = available(key);
    if (entry && entry->screen() && include(m_openScreens, key)) {
        Q_EMIT openScreensChanged();
    }
}

void RootFlows::closeScreen(const QString& key) {
    if (exclude(m_autoStarts, key)) {
        Q_EMIT autoStartsChanged();
    }
    if (exclude(m_openScreens, key)) {
        Q_EMIT openScreensChanged();
    }
}

void RootFlows::openLobby(const QString& key) {
    const ModeEntry* entry = available(key);
    if (entry && entry->lobby() && include(m_openLobbies, key)) {
        Q_EMIT openLobbiesChanged();
    }
}

void RootFlows::closeLobby(const QString& key) {
    if (exclude(m_openLobbies, key)) {
        Q_EMIT openLobbiesChanged();
    }
}

void RootFlows::enterFromLobby(const QString& key) {
    closeLobby(key);
    showScreen(key);
}

void RootFlows::backToLobby(const QString& key) {
    if (exclude(m_openScreens, key)) {
        Q_EMIT openScreensChanged();
    }
    openLobby(key);
}

void RootFlows::refuseForOrbs(const QString& key) {
    assign(m_orbsNeededFor, key, &RootFlows::orbsNeededForChanged);
    setShowOrbsNeeded(true);
}

// ---------------------------------------------------------------------------------------------
// Transports

void RootFlows::beginOnline(const QString& transport) {
    if (m_onlineMode.isEmpty()) {
        return;  // no paid lobby was opened: nothing is hooked
    }
    const QString key = m_onlineMode;
    ModeEntry* entry = available(key);
    if (entry == nullptr) {
        return;
    }
    if (!m_economy->payFee(entry->fee())) {
        Q_EMIT connectionRefused(transport);
        refuseForOrbs(key);
        return;
    }
    entry->startOnline(transport);
    enterFromLobby(key);
}
