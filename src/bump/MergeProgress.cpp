/*
 * Keeps the player's records in the defaults and lets them only improve. Stars are read once at
 * construction and then served from memory, while scores, suits and wins are read from the store
 * at each call. A running game's score can wait in the live map, which counts towards the best at
 * once but reaches the store only through flush. Recording a suit for the first time also pays
 * Orbs into the ledger.
 */
#include "bump/MergeProgress.h"

#include <algorithm>

#include "bump/rules/Journey.h"
#include "foundation/EconomyManager.h"
#include "foundation/QmlSingleton.h"
#include "platform/Defaults.h"

namespace {

constexpr int kMinStars = 1;
constexpr int kMaxStars = 3;

bool validStars(qint64 stars) {
    return stars >= kMinStars && stars <= kMaxStars;
}

}  // namespace

MergeProgress& MergeProgress::shared() {
    // Lives until the process ends.
    static MergeProgress* instance = new MergeProgress(EconomyManager::shared());
    return *instance;
}

MergeProgress* MergeProgressRegistration::create(QQmlEngine*, QJSEngine*) {
    return keepOwnedByCpp(MergeProgress::shared());
}

MergeProgress::MergeProgress(EconomyManager& ledger, QObject* parent)
    : QObject(parent), m_ledger(ledger) {
    for (const MergeLevelSpec& level : MergeLevelSpec::all()) {
        // Anything but 1-3 stars (a hand-edited or damaged file) counts as no stars.
        const qint64 stars = d().integer(starsKey(level.id), 0);
        if (validStars(stars)) {
            m_starsByLevel[level.id] = static_cast<int>(stars);
        }
    }
}

QString MergeProgress::bestKey(int n) {
    return QStringLiteral("merge.best.%1").arg(n);
}

QString MergeProgress::wonKey(int n) {
    return QStringLiteral("merge.won.%1").arg(n);
}

QString MergeProgress::suitKey(MergeSuit suit) {
    return QStringLiteral("merge.suit.%1").arg(mergeSuitRaw(suit));
}

QString MergeProgress::starsKey(int levelId) {
    return QStringLiteral("merge.stars.%1").arg(levelId);
}

Defaults& MergeProgress::d() const {
    return Defaults::shared();
}

QVariantMap MergeProgress::starsByLevelMap() const {
    QVariantMap map;
    for (const auto& [levelId, stars] : m_starsByLevel) {
        map.insert(QString::number(levelId), stars);
    }
    return map;
}

qint64 MergeProgress::storedBest(int n) const {
    // A negative stored score cannot have been made; read it as none.
    return std::max<qint64>(d().integer(bestKey(n), 0), 0);
}

// Takes the higher of the two scores, so a live 900 over a stored 1200 still gives 1200. A missing
// score counts as 0.
qint64 MergeProgress::best(int n) const {
    const auto live = m_liveBest.find(n);
    const qint64 liveScore = live == m_liveBest.end() ? 0 : live->second;
    return std::max(liveScore, storedBest(n));
}

QString MergeProgress::bestText(int n, qint64 score) const {
    return QString::number(std::max(best(n), score));
}

void MergeProgress::flush() {
    for (const auto& [n, score] : m_liveBest) {
        // The stored best may have risen since the live score was set, so a lower or equal live
        // score is dropped without a write.
        if (storedBest(n) < score) {
            d().set(bestKey(n), score);
        }
    }
    m_liveBest.clear();
}

void MergeProgress::recordClassicScore(int n, qint64 score) {
    // best() includes the live score, so a score that only equals a live one is not written here;
    // flush stores that one later.
    if (best(n) >= score) {
        return;
    }
    d().set(bestKey(n), score);
    // The stored score now holds the best; a lower live one has nothing left to add.
    m_liveBest.erase(n);
}

void MergeProgress::recordSuit(MergeSuit suit) {
    const QString key = suitKey(suit);
    if (d().boolValue(key, false)) {
        return;
    }
    // The flag is set before the bonus is paid, and the check above then turns away later calls,
    // so a suit pays once.
    d().set(key, true);
    const qint64 bonus = mergeSuitBonus(suit);
    if (bonus >= 1) {
        m_ledger.addOrbs(bonus);
    }
}

// Returns false both for a count outside 1 to 3 and for one that does not beat the stars already
// held.
bool MergeProgress::recordStars(int levelId, int stars) {
    if (!validStars(stars)) {
        return false;
    }
    const auto entry = m_starsByLevel.find(levelId);
    if (entry != m_starsByLevel.end() && entry->second >= stars) {
        return false;
    }
    m_starsByLevel[levelId] = stars;
    d().set(starsKey(levelId), stars);
    // Sent after memory and store are updated, so a listener that reads back sees the new stars.
    Q_EMIT starsByLevelChanged();
    return true;
}

bool MergeProgress::isUnlocked(int levelId) const {
    if (levelId == 1) {
        return true;
    }
    // Level 5 opens once level 4 has at least one star. Ids below 1 stay locked, since no level
    // before them has stars.
    return stars(levelId - 1) > 0;
}

int MergeProgress::stars(int levelId) const {
    const auto entry = m_starsByLevel.find(levelId);
    return entry == m_starsByLevel.end() ? 0 : entry->second;
}

bool MergeProgress::hasWon(int n) const {
    return d().boolValue(wonKey(n), false);
}
