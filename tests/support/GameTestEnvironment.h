#pragma once
// What every game model test needs around it: a home folder of its own (nothing of the
// developer's installation is carried in), fresh defaults, the virtual clock, effects that are
// recorded instead of heard, and the shared Orb ledger at 0. The thanks bonus of the third win
// counts as granted: it is the review counters' affair, tested there.

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "foundation/EconomyManager.h"
#include "platform/Defaults.h"
#include "support/FakeAudio.h"
#include "support/TestSupport.h"

class GameTestEnvironment {
public:
    GameTestEnvironment() {
        qputenv("HOME", m_home.path().toUtf8());
        m_defaults = std::make_unique<TemporaryDefaults>();
        m_clock = std::make_unique<VirtualClock>();
        m_sound = std::make_unique<FakeSound>();
        Defaults::shared().set(QStringLiteral("ThanksBonusGranted"), true);
        setOrbs(0);
        m_sound->output().clear();
    }
    virtual ~GameTestEnvironment() {
        m_sound.reset();
        m_clock.reset();
        m_defaults.reset();
    }
    GameTestEnvironment(const GameTestEnvironment&) = delete;
    GameTestEnvironment& operator=(const GameTestEnvironment&) = delete;

    VirtualClock& clock() { return *m_clock; }
    FakeAudioOutput& audio() { return m_sound->output(); }

    // The effects played so far, by name, in order.
    QStringList effects() const { return m_sound->output().effectsPlayed(); }
    void clearEffects() { m_sound->output().clear(); }

    static void setOrbs(qint64 balance) { setSharedOrbBalance(balance); }
    static qint64 orbs() { return EconomyManager::shared().orbBalance(); }

private:
    QTemporaryDir m_home;
    std::unique_ptr<TemporaryDefaults> m_defaults;
    std::unique_ptr<VirtualClock> m_clock;
    std::unique_ptr<FakeSound> m_sound;
};
