// The power-ups of a race: a combo's power-up hits the opponent's board, the opponent's hits the
// player's, each side with its own cooldown; the list of running effects is swept while the race
// runs, and each banner shows for a moment unless a newer power-up takes its place.
#include <cmath>

#include "duel/DuelManager.h"
#include "foundation/SoundManager.h"

namespace {

Scheduler::Duration seconds(double s) {
    return Scheduler::Duration(std::llround(s * 1000.0));
}

std::int64_t now() {
    return Scheduler::shared().nowMs();
}

}  // namespace

void DuelManager::applyPowerUp(DuelPowerUpType type, bool sent) {
    // Step 1. Nobody watching a bot duel wants a fogged board.
    if (m_isSpectating && type == DuelPowerUpType::fogOfWar) {
        return;
    }
    // Step 2 to 4.
    DivozizViewModel& board = sent ? *m_botVM : *m_playerVM;
    duel::PowerUpCooldown& cooldown = sent ? m_opponentCooldown : m_playerCooldown;
    if (!cooldown.admit(now())) {
        return;
    }
    // Step 5.
    const auto effectSeconds = duel::boardEffectSeconds(type);
    switch (type) {
        case DuelPowerUpType::tileFreeze:
            board.applyTileFreeze(*effectSeconds);
            break;
        case DuelPowerUpType::fogOfWar:
            board.applyFogOfWar(*effectSeconds);
            break;
        case DuelPowerUpType::shuffleStorm:
            // A peer shuffles its own board on receipt; its new layout comes as a board shuffle.
            if (!sent || m_duelMode != DuelMode::online) {
                board.applyShuffleStorm();
            }
            break;
    }
    if (sent && m_opponent) {
        m_opponent->sendPowerUp(type);
        if (auto* bot = qobject_cast<BotPlayer*>(m_opponent.get())) {
            if (const auto pause = duel::botPauseSeconds(type, bot->difficulty())) {
                pauseBot(*bot, *pause);
            }
        }
    }
    // Step 6 and 7.
    ActivePowerUp record;
    record.id = ++m_nextPowerUpId;
    record.type = type;
    record.target = sent ? duel::DuelTarget::opponent : duel::DuelTarget::localPlayer;
    if (effectSeconds) {
        record.expiresAtMs = now() + seconds(*effectSeconds).count();
    }
    auto records = m_activePowerUps;
    records.push_back(record);
    setActivePowerUps(std::move(records));
    // Step 8 and 9.
    if (sent) {
        showBanner(m_lastPowerUpSent, &DuelManager::lastPowerUpSentChanged, type);
    } else {
        showBanner(m_lastPowerUpReceived, &DuelManager::lastPowerUpReceivedChanged, type);
    }
    SoundManager::shared().playEffect(SoundEffect::shuffle);
}

void DuelManager::pauseBot(BotPlayer& bot, double pauseSeconds) {
    bot.setPaused(true);
    QPointer<BotPlayer> held(&bot);
    Scheduler::shared().after(seconds(pauseSeconds), &bot, [held] {
        if (held) {
            held->setPaused(false);
        }
    });
}

void DuelManager::showBanner(std::optional<DuelPowerUpType>& banner, void (DuelManager::*changed)(),
                             DuelPowerUpType type) {
    setBanner(banner, changed, type);
    // A newer, different power-up keeps its own banner.
    Scheduler::shared().after(Scheduler::Duration(duel::kPowerUpBannerMs), this,
                              [this, &banner, changed, type] {
                                  if (banner == type) {
                                      setBanner(banner, changed, std::nullopt);
                                  }
                              });
}

void DuelManager::sweepPowerUps() {
    auto records = m_activePowerUps;
    if (duel::sweepExpired(records, now())) {
        setActivePowerUps(std::move(records));
    }
}
