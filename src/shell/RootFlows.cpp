/*
 * Keeps the lists of open screens, lobbies and paid lobbies, and signals a change only when one
 * really happens. A menu pick goes through choose to a lobby or a screen. Opening a paid lobby
 * makes it the online mode and hooks the transport callbacks, which lead back into beginOnline;
 * that call takes the fee, starts the entry's game and swaps the lobby for the screen. The online
 * mode is derived from the last paid lobby, so code that edits m_paidLobbies has to call
 * updateOnlineMode afterwards.
 */
#include "shell/RootFlows.h"

#include <QDebug>

#include "foundation/EconomyManager.h"
#include "online/GameCenterManager.h"
#include "online/net/MultipeerManager.h"

namespace {
// The callbacks pass these names and refuseConnection compares against them, so a name given to
// beginOnline from outside must match exactly, case included.
const QString kNearby = QStringLiteral("nearby");
const QString kGameCenter = QStringLiteral("gameCenter");
}  // namespace

RootFlows::RootFlows(QObject* parent)
    : QObject(parent),
      m_economy(&EconomyManager::shared()),
      m_gameCenter(&GameCenterManager::shared()) {}

RootFlows::~RootFlows() {
    unhookStarters();
}

// The lists serve as ordered sets: a key already present keeps its place, and the result tells the
// caller whether a signal is due.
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
    // A registry that was never set, or was destroyed since (m_modes is a QPointer), gives null
    // just as an unknown key does, so callers test only the entry.
    ModeEntry* entry = m_modes ? m_modes->availableEntry(key) : nullptr;
    if (entry == nullptr) {
        qWarning().noquote() << "[Flows] no mode" << key << "in this build";
    }
    return entry;
}

// Stores before it signals, so a slot that reads the property back gets the new value; an equal
// value stays silent.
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
    // The tab is stored before the sheet is raised, so a sheet that opens on the second signal
    // already reads the requested tab.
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
    // The fee is only checked here; it is taken when a match actually starts.
    if (entry->fee() > 0 && m_economy->orbBalance() < entry->fee()) {
        // With a fee of 50, a balance of 49 ends here and a balance of 50 goes on; a free mode
        // skips the balance test.
        refuseForOrbs(key);
        return;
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
    // No fee is checked on this path. The entry is told ahead of the early return because, for a
    // mode without a screen, this call is all that happens.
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
    // Dropped before the screen list changes, so listeners to the second signal find both gone. A
    // key left behind would make autoStartsBot answer true at the next ordinary opening.
    if (exclude(m_autoStarts, key)) {
        Q_EMIT autoStartsChanged();
    }
    if (exclude(m_openScreens, key)) {
        Q_EMIT openScreensChanged();
    }
}

void RootFlows::openLobby(const QString& key) {
    const ModeEntry* entry = available(key);
    if (!entry || !entry->lobby() || !include(m_openLobbies, key)) {
        return;
    }
    // The starters of the paid lobby opened last are the ones the transports run.
    if (entry->fee() > 0) {
        exclude(m_paidLobbies, key);
        // The end of the list decides the online mode. Opening A and then B gives {A, B}, so B is
        // online; closing B leaves {A} and hands the role back to A.
        m_paidLobbies.append(key);
        updateOnlineMode();
    }
    Q_EMIT openLobbiesChanged();
}

void RootFlows::closeLobby(const QString& key) {
    if (!exclude(m_openLobbies, key)) {
        return;
    }
    // A lobby that closes takes its starters with it: a peer found later starts nothing.
    if (exclude(m_paidLobbies, key)) {
        updateOnlineMode();
    }
    Q_EMIT openLobbiesChanged();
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
    // The key is set before the flag, so a notice raised by the flag already finds which mode was
    // refused.
    assign(m_orbsNeededFor, key, &RootFlows::orbsNeededForChanged);
    setShowOrbsNeeded(true);
}

// ---------------------------------------------------------------------------------------------
// Transports

void RootFlows::beginOnline(const QString& transport) {
    // Only the lobby on show starts a game: nothing may start, or be charged, behind another
    // screen.
    const QString key = m_onlineMode;
    // An empty key or a closed lobby skips the lookup, and with it the warning that available
    // would log.
    ModeEntry* entry = key.isEmpty() || !m_openLobbies.contains(key) ? nullptr : available(key);
    if (entry == nullptr || !entry->playsOnline()) {
        refuseConnection(transport);
        return;
    }
    // Payment comes after the mode checks, so a refusal for those reasons costs nothing, and
    // before startOnline, so no game starts unpaid.
    if (!m_economy->payFee(entry->fee())) {
        refuseConnection(transport);
        refuseForOrbs(key);
        return;
    }
    entry->startOnline(transport);
    // The key has to be a copy: closing the lobby rewrites m_onlineMode while showScreen still
    // needs the old value.
    enterFromLobby(key);
}

// A name that matches neither transport drops nothing, yet the refusal is still signalled.
void RootFlows::refuseConnection(const QString& transport) {
    if (transport == kNearby && m_nearby) {
        m_nearby->disconnect();
    } else if (transport == kGameCenter && m_gameCenter) {
        m_gameCenter->cancelMatchmaking();
    }
    Q_EMIT connectionRefused(transport);
}

// The mode is stored before the callbacks are hooked. They carry no mode themselves: beginOnline
// reads m_onlineMode when one fires, so moving from one paid lobby to another needs no different
// callback.
void RootFlows::updateOnlineMode() {
    const QString mode = m_paidLobbies.isEmpty() ? QString() : m_paidLobbies.last();
    assign(m_onlineMode, mode, &RootFlows::onlineModeChanged);
    if (mode.isEmpty()) {
        unhookStarters();
    } else {
        hookStarters();
    }
}

void RootFlows::hookStarters() {
    // The callbacks hold the flows weakly: a transport may outlive the window's flows.
    QPointer<RootFlows> self(this);
    if (m_nearby) {
        m_nearby->setOnPeerConnected([self] {
            if (self) {
                self->beginOnline(kNearby);
            }
        });
    }
    if (m_gameCenter) {
        m_gameCenter->setOnMatchReady([self](GameCenterMatch*) {
            if (self) {
                self->beginOnline(kGameCenter);
            }
        });
    }
}

void RootFlows::unhookStarters() {
    if (m_nearby) {
        m_nearby->setOnPeerConnected({});
    }
    if (m_gameCenter) {
        m_gameCenter->setOnMatchReady({});
    }
}

QObject* RootFlows::nearbyTransport() const {
    return m_nearby;
}

void RootFlows::setNearbyTransport(QObject* transport) {
    // An object of another type casts to null and so counts as having no nearby transport.
    auto* nearby = qobject_cast<MultipeerManager*>(transport);
    if (nearby == m_nearby) {
        return;
    }
    // unhookStarters reaches only the current transport, so the old one must be cleared before it
    // is replaced.
    if (m_nearby) {
        m_nearby->setOnPeerConnected({});
    }
    m_nearby = nearby;
    if (!m_onlineMode.isEmpty()) {
        hookStarters();
    }
    Q_EMIT nearbyTransportChanged();
}

void RootFlows::setGameCenter(GameCenterManager* gameCenter) {
    if (m_gameCenter) {
        m_gameCenter->setOnMatchReady({});
    }
    m_gameCenter = gameCenter;
    if (!m_onlineMode.isEmpty()) {
        hookStarters();
    }
}
