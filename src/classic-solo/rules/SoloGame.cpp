/*
 * Runs one solo game from the deal to the win or the loss, plus the name tables and the bot's
 * choice of move. After deal() the hand alternates between 3 × groupsNeeded() + 1 tiles, when a
 * draw is due, and one tile more, when the hand must be declared won, discard or form a kong.
 * draw() moves a tile from the wall to the hand, updates the counters, then refreshes the best
 * reading and the advice that nextBotMove() later reads. Winning scores the hand from those
 * counters, so they must be current before declareWin() runs.
 */
#include "classic-solo/rules/SoloGame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "classic-solo/rules/Checked.h"
#include "classic-solo/rules/FaanScorer.h"
#include "classic-solo/rules/SoloMeld.h"

namespace {

// The tables down to the factors are indexed by enum value, so their order must follow the
// enumerators. For difficulty and mode the same texts are also parsed back, so a changed name no
// longer matches text written with the old one.
constexpr std::array<std::string_view, 3> kDifficultyNames{"Easy", "Medium", "Hard"};
constexpr std::array<std::string_view, 2> kModeNames{"Quick", "Classic"};
constexpr std::array<std::string_view, 5> kBackStyleNames{"jade", "bamboo", "lacquer", "bone",
                                                          "indigo"};
constexpr std::array<std::string_view, 4> kRoleNames{"meld", "pair", "floater", "bonus"};

// Fewer draws go with a larger factor: Easy has 70 draws at ×1.0, Hard 35 at ×2.6.
constexpr std::array<int, 3> kDrawBudgets{70, 50, 35};
constexpr std::array<double, 3> kDifficultyFactors{1.0, 1.6, 2.6};
constexpr std::array<double, 2> kModeFactors{1.0, 1.6};

constexpr int kSetSize = 3;
constexpr int kKongSize = 4;
// Solo is played from the East seat.
constexpr int kSeatWind = 0;
constexpr std::int64_t kExtraFaan = 1;
constexpr std::int64_t kHiddenKongPoints = 20;

template <class E, std::size_t N>
constexpr std::string_view nameOf(const std::array<std::string_view, N>& names, E value) {
    // The enumerators must run from 0 to N - 1, since the value is used directly as the index.
    return names[static_cast<std::size_t>(value)];
}

// Finds the value at the same position as the name, so `values` must list the enum in the order of
// `names` and be at least as long. The match is exact, including case; unknown text gives nullopt.
template <class E, std::size_t N, std::size_t M>
std::optional<E> fromName(const std::array<std::string_view, N>& names,
                          const std::array<E, M>& values, std::string_view raw) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == raw) {
            return values[i];
        }
    }
    return std::nullopt;
}

// "%.1f" without the process locale.
std::string oneDecimal(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 1);
    // to_chars writes no terminating zero, so the string's end comes from result.ptr.
    return std::string(buffer, result.ptr);
}

// The multiplier's label: "Medium ×1.6", "Classic ×1.6", both joined by " · ", or nothing for an
// easy quick game. Each part is one text with the name and the factor as its values.
SoloText multiplierLabel(SoloDifficulty difficulty, SoloHandMode mode) {
    using V = SoloTextValue;
    std::vector<V> values;
    if (difficulty != SoloDifficulty::easy) {
        values.push_back(V::localized(std::string(rawName(difficulty))));
        values.push_back(V::localized(oneDecimal(difficultyFactor(difficulty))));
    }
    if (mode == SoloHandMode::classic) {
        values.push_back(V::localized(std::string(rawName(mode))));
        values.push_back(V::localized(oneDecimal(modeFactor(mode))));
    }
    // Each part adds two values, so two mean a single part, whichever it is, and four mean both. A
    // hard classic game reads "Hard ×2.6 · Classic ×1.6".
    switch (values.size()) {
        case 2:
            return SoloText::localized("%@ ×%@", std::move(values));
        case 4:
            return SoloText::localized("%@ ×%@ · %@ ×%@", std::move(values));
        default:
            return SoloText::verbatim("");
    }
}

}  // namespace

std::string_view rawName(SoloDifficulty difficulty) {
    return nameOf(kDifficultyNames, difficulty);
}
std::string_view rawName(SoloHandMode mode) {
    return nameOf(kModeNames, mode);
}
std::string_view rawName(SoloBackStyle style) {
    return nameOf(kBackStyleNames, style);
}
std::string_view rawName(SoloTileRole role) {
    return nameOf(kRoleNames, role);
}
std::optional<SoloDifficulty> soloDifficultyFromRaw(std::string_view raw) {
    return fromName(kDifficultyNames, kAllSoloDifficulties, raw);
}
std::optional<SoloHandMode> soloHandModeFromRaw(std::string_view raw) {
    return fromName(kModeNames, kAllSoloHandModes, raw);
}

int drawBudget(SoloDifficulty difficulty) {
    return kDrawBudgets[static_cast<std::size_t>(difficulty)];
}
double difficultyFactor(SoloDifficulty difficulty) {
    return kDifficultyFactors[static_cast<std::size_t>(difficulty)];
}
double modeFactor(SoloHandMode mode) {
    return kModeFactors[static_cast<std::size_t>(mode)];
}
int setsOfMode(SoloHandMode mode) {
    // Equals groupsNeeded() for a game of this mode without kongs.
    return mode == SoloHandMode::classic ? SoloGame::kFullSets : SoloGame::kFullSets - 1;
}

// Gives one role per hand tile by using up the needs of the reading. With 2-2-2-3-4 of one suit
// read as the pair 2-2 and the run 2-3-4, the first two 2s become the pair and the third joins the
// run. Copies beyond both needs float.
std::vector<SoloTileRole> tileRoles(const std::vector<SoloHandTile>& hand,
                                    const SoloHandStructure& structure) {
    // Step 1. How many of each kind the reading's sets and its pair use.
    SoloTileCounts setNeed;
    for (const SoloSet& set : structure.melds) {
        for (SoloTile tile : set) {
            setNeed.add(tile);
        }
    }
    SoloTileCounts pairNeed;
    if (structure.pair) {
        for (SoloTile tile : *structure.pair) {
            pairNeed.add(tile);
        }
    }
    // Step 2. Hand order: the pair first, then the sets, the rest float.
    std::vector<SoloTileRole> roles;
    roles.reserve(hand.size());
    for (const SoloHandTile& handTile : hand) {
        const SoloTile tile = handTile.tile;
        if (tile.isSeason()) {
            roles.push_back(SoloTileRole::bonus);
        } else if (pairNeed[tile] > 0) {
            pairNeed.remove(tile);
            roles.push_back(SoloTileRole::pair);
        } else if (setNeed[tile] > 0) {
            setNeed.remove(tile);
            roles.push_back(SoloTileRole::meld);
        } else {
            roles.push_back(SoloTileRole::floater);
        }
    }
    return roles;
}

// ---------------------------------------------------------------------------------------------
// The game

SoloGame::SoloGame(IdSource newId) : m_newId(std::move(newId)) {}

// Sets still to be formed from the tiles in hand: each kong counts as one finished set, and a
// quick game needs one set fewer.
int SoloGame::groupsNeeded() const {
    return kFullSets - static_cast<int>(m_kongs.size()) - (m_mode == SoloHandMode::quick ? 1 : 0);
}

// Counts kongs but not the pair, unlike readingSets().
int SoloGame::setsProgress() const {
    return static_cast<int>(m_structure.melds.size() + m_kongs.size());
}

// Tests only the phase, not whether the hand is complete: the game is running and the hand holds
// its extra tile. With three groups needed that is 11 tiles, seasons included. discard(),
// kongOffers() and the bot rely on it too.
bool SoloGame::canDeclareWinNow() const {
    return m_state == SoloGameState::playing &&
           static_cast<int>(m_hand.size()) == kSetSize * groupsNeeded() + 2;
}

std::vector<SoloTile> SoloGame::kongOffers() const {
    // A kong must be followed by a replacement draw, which takes a tile from the wall and one draw
    // from the budget, so both must have one left.
    if (!canDeclareWinNow() || m_wall.empty() || m_drawsLeft < 1) {
        return {};
    }
    return kongCandidates(handTiles());
}

std::vector<SoloTile> SoloGame::handTiles() const {
    std::vector<SoloTile> tiles;
    tiles.reserve(m_hand.size());
    for (const SoloHandTile& handTile : m_hand) {
        tiles.push_back(handTile.tile);
    }
    return tiles;
}

double SoloGame::hintOdds(std::int64_t live) const {
    // The leading :: is needed because the member function hides the free function of the same
    // name.
    return ::hintOdds(live, wallCount(), m_drawsLeft);
}

// A hand that still holds a season is not complete, so the season has to be discarded before a
// win.
bool SoloGame::isComplete() const {
    return isCompleteHand(handTiles(), groupsNeeded());
}

// The pair counts as one here, so draw() also reports progress when a first pair appears.
int SoloGame::readingSets() const {
    return static_cast<int>(m_structure.melds.size()) + (m_structure.pair ? 1 : 0);
}

// The kongs are cleared first because groupsNeeded() counts them: one left from the previous game
// would deal three tiles too few. A wall shorter than the hand is dealt out entirely.
void SoloGame::deal(std::vector<SoloTile> shuffledWall) {
    // Step 1. No kongs, so the hand is dealt in full.
    m_kongs.clear();
    m_wall = std::move(shuffledWall);
    // Step 2. The wall's last tiles, in wall order.
    const auto dealt =
        std::min(m_wall.size(), static_cast<std::size_t>(kSetSize * groupsNeeded() + 1));
    const auto first = m_wall.end() - static_cast<std::ptrdiff_t>(dealt);
    m_hand.clear();
    // Counts every non-season tile the player has seen. Discards and kongs do not lower it, since
    // those tiles can no longer come from the wall.
    m_seenCounts = {};
    for (auto it = first; it != m_wall.end(); ++it) {
        m_hand.push_back({m_newId(), *it});
        if (!it->isSeason()) {
            m_seenCounts.add(*it);
        }
    }
    m_wall.erase(first, m_wall.end());
    // Step 3. Every counter starts again.
    m_tailTaken = 0;
    m_seasonsTossed = 0;
    m_drewReplacement = false;
    m_drawsLeft = drawBudget(m_difficulty);
    m_drawsUsed = 0;
    m_extendsUsed = 0;
    m_state = SoloGameState::playing;
    m_lastDrawnID.reset();
    m_structure = {};
    clearAdvice();
    m_lastScore = 0;
    m_lastScoreBreakdown.reset();
    m_canDeclareWin = false;
}

// Expects a hand that is waiting for a tile, so a discard or a kong comes between two draws. With
// `declareAtOnce` a complete hand is won and scored inside this call; otherwise the game goes on
// and the player may decline.
SoloGame::Draw SoloGame::draw(bool replacement, bool declareAtOnce) {
    using Outcome = Draw::Outcome;
    // Step 1 and 2.
    if (m_state != SoloGameState::playing) {
        return {};
    }
    m_canDeclareWin = false;
    // Step 3. A replacement comes from the wall's front, a regular draw from its end while the
    // budget lasts.
    const bool spent = m_wall.empty() || (!replacement && m_drawsLeft <= 0);
    // The budget does not stop a replacement, but an empty wall ends the game for both kinds. The
    // loss comes before a tile is taken, so the hand keeps its size and extend() can resume with
    // another draw.
    if (spent) {
        m_state = SoloGameState::lost;
        return {Outcome::lost};
    }
    SoloTile tile;
    if (replacement) {
        tile = m_wall.front();
        m_wall.erase(m_wall.begin());
    } else {
        tile = m_wall.back();
        m_wall.pop_back();
    }
    // Step 4. The analysis before this draw, for the progress sounds.
    const int setsBefore = readingSets();
    // Has to be read before analyse() replaces m_waits, or becameReady could not tell a new wait
    // from an old one.
    const bool waitedBefore = !m_waits.empty();
    // Step 5 to 7. A replacement costs a draw as well.
    m_drawsLeft -= 1;
    if (replacement) {
        m_tailTaken += 1;
    } else {
        m_drawsUsed += 1;
    }
    m_drewReplacement = replacement;
    if (!tile.isSeason()) {
        m_seenCounts.add(tile);
    }
    addToHand(tile);
    // Step 8. A complete hand.
    Draw result{Outcome::drawn};
    // The counters above must already include this draw, since declareWin() scores at once:
    // m_drawsLeft at 0 earns the last-tile faan, and m_drewReplacement the one for winning after a
    // kong.
    if (isComplete()) {
        if (declareAtOnce) {
            declareWin();
            result.outcome = Outcome::won;
        } else {
            m_canDeclareWin = true;
            result.outcome = Outcome::complete;
        }
    }
    // Step 9 to 11.
    m_structure = bestHandStructure(handTiles());
    if (m_state != SoloGameState::playing) {
        clearAdvice();
        return result;
    }
    // Also runs for a complete hand left undeclared, so a player who declines still gets a
    // suggested discard.
    analyse();
    // Step 12.
    result.madeSet = readingSets() > setsBefore;
    result.becameReady = !waitedBefore && !m_waits.empty();
    return result;
}

// The new tile is appended before a stable sort, so it lands behind equal tiles already held. Its
// id, not its position, is remembered because the sort moves it.
void SoloGame::addToHand(SoloTile tile) {
    const ID id = m_newId();
    m_hand.push_back({id, tile});
    std::stable_sort(m_hand.begin(), m_hand.end(),
                     [](const SoloHandTile& a, const SoloHandTile& b) {
                         return a.tile.orderIndex() < b.tile.orderIndex();
                     });
    m_lastDrawnID = id;
}

void SoloGame::clearAdvice() {
    m_waits.clear();
    m_hintLive = 0;
    m_hintOdds = 0.0;
    m_recommendedDiscardID.reset();
}

// Takes all advice from the top-ranked discard. When several copies of that tile are held, the
// first in hand order is recommended.
void SoloGame::analyse() {
    const std::vector<SoloTile> tiles = handTiles();
    const auto ranked = rankDiscards(tiles, groupsNeeded(), m_seenCounts);
    if (ranked.empty()) {
        clearAdvice();
        return;
    }
    const SoloDiscardCandidate& best = ranked.front();
    m_waits = best.waits;
    m_hintLive = best.live;
    m_hintOdds = hintOdds(best.live);
    m_recommendedDiscardID.reset();
    for (const SoloHandTile& handTile : m_hand) {
        if (handTile.tile == best.tile) {
            m_recommendedDiscardID = handTile.id;
            break;
        }
    }
}

bool SoloGame::discard(const ID& id) {
    if (!canDeclareWinNow()) {
        return false;
    }
    const auto it = std::find_if(m_hand.begin(), m_hand.end(),
                                 [&id](const SoloHandTile& handTile) { return handTile.id == id; });
    if (it == m_hand.end()) {
        return false;
    }
    // Read before the erase, which invalidates the iterator. Each season thrown away is worth one
    // faan in scoreBreakdown().
    if (it->tile.isSeason()) {
        m_seasonsTossed += 1;
    }
    m_hand.erase(it);
    m_lastDrawnID.reset();
    return true;
}

bool SoloGame::declareKong(SoloTile tile) {
    const auto offers = kongOffers();
    if (std::find(offers.begin(), offers.end(), tile) == offers.end()) {
        return false;
    }
    // Captured by reference, so the count stays shared even if the algorithm copies the predicate;
    // it stops the removal at four tiles.
    int removed = 0;
    std::erase_if(m_hand, [&](const SoloHandTile& handTile) {
        if (removed < kKongSize && handTile.tile == tile) {
            ++removed;
            return true;
        }
        return false;
    });
    // Four tiles leave and groupsNeeded() falls by one, which brings the hand back to drawing
    // size: 11 tiles for three groups become 7 for two. The caller draws the replacement next.
    m_kongs.push_back(tile);
    m_lastDrawnID.reset();
    return true;
}

bool SoloGame::declareWin() {
    // Checks the hand itself instead of relying on m_canDeclareWin, so a failed call changes
    // nothing.
    if (m_state != SoloGameState::playing || !isComplete()) {
        return false;
    }
    m_canDeclareWin = false;
    m_state = SoloGameState::won;
    m_lastScoreBreakdown = scoreBreakdown();
    m_lastScore = finalPoints(*m_lastScoreBreakdown);
    m_structure = bestHandStructure(handTiles());
    clearAdvice();
    return true;
}

std::int64_t SoloGame::finalPoints(const SoloScore& score) {
    // Rounded once, after multiplying: a total of 33 at ×1.6 is 52.8 and gives 53.
    return std::llround(static_cast<double>(totalPoints(score)) * score.multiplier);
}

SoloScore SoloGame::scoreBreakdown() const {
    using V = SoloTextValue;
    SoloScore score;
    // Step 1 and 2. The multiplier and its label.
    score.multiplier = difficultyFactor(m_difficulty) * modeFactor(m_mode);
    score.multiplierLabel = multiplierLabel(m_difficulty, m_mode);
    // Step 3. Every Solo kong is a concealed one.
    std::vector<SoloMeld> melds;
    for (SoloTile kind : m_kongs) {
        melds.push_back({std::vector<SoloTile>(kKongSize, kind), true, kind, true, true});
    }
    // Step 4. The patterns of the best reading, then the Solo extras.
    score.items = bestPatternItems(handTiles(), melds, kSeatWind);
    auto add = [&score](SoloText name, std::int64_t faan, std::int64_t points) {
        score.items.push_back({std::move(name), faan, points});
    };
    add(SoloText::localized("Self-drawn 自摸"), kExtraFaan, 0);
    // all_of is true for an empty list, so a hand without kongs earns this faan as well.
    const bool allHidden =
        std::all_of(melds.begin(), melds.end(), [](const SoloMeld& meld) { return meld.hidden; });
    if (allHidden) {
        add(SoloText::localized("Concealed hand 門清"), kExtraFaan, 0);
    }
    if (m_drewReplacement) {
        add(SoloText::localized("Win after a kong 槓上開花"), kExtraFaan, 0);
    }
    if (m_drawsLeft == 0) {
        add(SoloText::localized("Last tile 海底"), kExtraFaan, 0);
    }
    if (m_seasonsTossed > 0) {
        add(SoloText::localized("Season tiles ×%lld 花", {V::integer(m_seasonsTossed)}),
            m_seasonsTossed, 0);
    }
    if (!m_kongs.empty()) {
        const auto kongs = static_cast<std::int64_t>(m_kongs.size());
        add(SoloText::localized("Hidden kong ×%lld 暗槓", {V::integer(kongs)}), 0,
            kHiddenKongPoints * kongs);
    }
    // Measured against the original budget, so extensions cannot lift it above 40. With 10 of
    // Medium's 50 draws left it gives 40 × 0.2 = 8 points; with none left the item is omitted.
    if (const std::int64_t early = earlyWinPoints(m_drawsLeft, drawBudget(m_difficulty));
        early >= 1) {
        add(SoloText::localized("Early win 早"), 0, early);
    }
    return score;
}

bool SoloGame::canExtend() const {
    const bool open = m_state == SoloGameState::playing || m_state == SoloGameState::lost;
    // Only wall tiles beyond the draws already allowed can be added: 60 tiles with 50 draws left
    // leave 10. A game lost on an empty wall therefore cannot be extended.
    return open && wallCount() - std::max(m_drawsLeft, 0) > 0;
}

SoloGame::Extension SoloGame::extend() {
    if (!canExtend()) {
        return {};
    }
    m_drawsLeft += std::min(kMostDrawsPerExtend, wallCount() - std::max(m_drawsLeft, 0));
    m_extendsUsed += 1;
    if (m_state == SoloGameState::lost) {
        m_state = SoloGameState::playing;
        // The second flag is set when the extension brought a lost game back into play.
        return {true, true};
    }
    return {true, false};
}

std::int64_t SoloGame::extendPrice() const {
    // The first extension costs kFirstExtendPrice and each later one costs one more.
    return checkedAdd(m_extendsUsed, kFirstExtendPrice);
}

// ---------------------------------------------------------------------------------------------
// The bot

SoloBotMove nextBotMove(const SoloGame& game) {
    using Kind = SoloBotMove::Kind;
    if (!game.canDeclareWinNow()) {
        return {};
    }
    // A complete hand is declared, also one the player left waiting when the bot took over.
    if (isCompleteHand(game.handTiles(), game.groupsNeeded())) {
        return {Kind::declareWin, {}, {}};
    }
    // Kongs go before discards; the offers are in ascending order, so the lowest kind is taken
    // first.
    if (const auto offers = game.kongOffers(); !offers.empty()) {
        return {Kind::kong, offers.front(), {}};
    }
    if (const auto& id = game.recommendedDiscardID()) {
        return {Kind::discard, {}, *id};
    }
    return {};
}
