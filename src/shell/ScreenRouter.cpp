/*
 * Works out which screen is on show from three inputs: the flows' open screens, the mode registry
 * and the game state. Setters and signals from the flows and the registry all lead to update,
 * which recomputes the route from scratch. The chrome getters are not stored but derived from the
 * route and its entry on each call, and they share the one routeChanged signal.
 */
#include "shell/ScreenRouter.h"

#include <algorithm>
#include <array>

namespace {

// The modes' screens by precedence: the first open one is shown.
const std::array<QString, 6> kPrecedence = {QStringLiteral("soloFour"), QStringLiteral("soloDuel"),
                                            QStringLiteral("match"),    QStringLiteral("solo"),
                                            QStringLiteral("bump"),     QStringLiteral("duel")};

// A key outside the table gets the table's size, 6, which places it after "duel" at 5.
int rank(const QString& key) {
    const auto found = std::find(kPrecedence.begin(), kPrecedence.end(), key);
    return static_cast<int>(found - kPrecedence.begin());
}

}  // namespace

void ScreenRouter::setFlows(RootFlows* flows) {
    if (m_flows == flows) {
        return;
    }
    // Without this the former flows would go on triggering update after being replaced.
    if (m_flows) {
        disconnect(m_flows, nullptr, this, nullptr);
    }
    m_flows = flows;
    if (m_flows) {
        connect(m_flows, &RootFlows::openScreensChanged, this, &ScreenRouter::update);
        connect(m_flows, &RootFlows::modesChanged, this, &ScreenRouter::update);
    }
    Q_EMIT flowsChanged();
    update();
}

void ScreenRouter::setGameState(const QString& state) {
    if (m_gameState != state) {
        m_gameState = state;
        Q_EMIT gameStateChanged();
        update();
    }
}

void ScreenRouter::update() {
    ModeRegistry* modes = m_flows ? m_flows->modes() : nullptr;
    // The registry is reached through the flows and can change with them, so its connection is
    // moved here, before the lookups below use it.
    if (modes != m_modes) {
        if (m_modes) {
            disconnect(m_modes, nullptr, this, nullptr);
        }
        m_modes = modes;
        if (m_modes) {
            connect(m_modes, &ModeRegistry::changed, this, &ScreenRouter::update);
        }
    }
    // Open screens of modes this build has, the known ones by precedence, others after them in
    // the order they opened (a stable sort keeps that order).
    QStringList open;
    if (m_flows && m_modes) {
        for (const QString& key : m_flows->openScreens()) {
            // A screen whose mode is unavailable is passed over for the route but stays in the
            // flows' own list.
            if (m_modes->availableEntry(key) != nullptr) {
                open.append(key);
            }
        }
    }
    std::stable_sort(open.begin(), open.end(),
                     [](const QString& a, const QString& b) { return rank(a) < rank(b); });
    QString route;
    // Any open mode screen outranks the game state. If "duel", an unlisted mode and "solo" were
    // opened in that order, their ranks 5, 6 and 3 put "solo" in front. A state other than
    // "playing" or "won" falls through to the menu.
    if (!open.isEmpty()) {
        route = open.front();
    } else if (m_gameState == u"playing") {
        route = kConnect;
    } else if (m_gameState == u"won") {
        route = kVictory;
    } else {
        route = kMenu;
    }
    // The chrome follows the route and the routed mode's entry, which may change on its own.
    const Chrome before{m_route, connectHud(), weather(), stillBackdrop(), settingsTab()};
    m_route = route;
    const Chrome after{m_route, connectHud(), weather(), stillBackdrop(), settingsTab()};
    if (before != after) {
        Q_EMIT routeChanged();
    }
}

// The route doubles as a registry key. One that names no available mode gives null, which each
// caller has to handle.
ModeEntry* ScreenRouter::routedEntry() const {
    return m_modes ? m_modes->availableEntry(m_route) : nullptr;
}

bool ScreenRouter::connectHud() const {
    return m_route == kMenu || m_route == kConnect || m_route == kVictory;
}

bool ScreenRouter::weather() const {
    const ModeEntry* entry = routedEntry();
    return connectHud() || (entry && entry->showsWeather());
}

bool ScreenRouter::stillBackdrop() const {
    const ModeEntry* entry = routedEntry();
    return entry && entry->stillBackdrop();
}

QString ScreenRouter::settingsTab() const {
    const ModeEntry* entry = routedEntry();
    return entry ? entry->settingsTab() : QString();
}
