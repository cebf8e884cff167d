/*
 * Supplies what the two tables need around the rules: random draws, ticker sentences, the score
 * card of a finished hand, and the Qt maps and lists that QML reads. For a win, winCard turns the
 * winning seat and the facts of the hand into score items and attaches a multiplier, which
 * combined can fold from several parts; cardPoints and scoreLineMaps then read the finished card.
 * Moves travel both ways: actionMap writes a kind and its tile codes, and duelActionFrom and
 * fourActionFrom turn such a pair back into a typed action by comparing raw names. The functions
 * keep no state between calls.
 */
#include "classic-tables/TableSupport.h"

#include <algorithm>
#include <cmath>

#include "classic-solo/SoloQt.h"
#include "classic-solo/SoloScoreText.h"
#include "classic-solo/rules/FaanScorer.h"
#include "classic-solo/rules/SoloGame.h"
#include "foundation/L10n.h"
#include "foundation/SoundManager.h"
#include "foundation/SystemRandom.h"
#include "platform/Defaults.h"
#include "platform/Haptics.h"

namespace tables {

namespace {

constexpr int kDefaultBotLevel = 5;
constexpr double kClassicFactor = 1.6;
constexpr double kOnlineFactor = 1.5;
constexpr double kBotFactorBase = 0.8;
constexpr double kBotFactorStep = 0.1;
constexpr std::int64_t kForfeitPoints = 20;
constexpr std::int64_t kExposedKongPoints = 10;
constexpr std::int64_t kHiddenKongPoints = 20;
constexpr std::int64_t kExtraFaan = 1;
// A move code no tile has: what a tile from QML that is not an integer becomes.
constexpr std::int64_t kNoTile = -1;

}  // namespace

std::uint64_t newSeed() {
    // The source is a temporary and nothing remembers the number drawn, so the caller must keep it
    // if the same wall is to be dealt again.
    return SystemRandomSource{}.next();
}

double uniformSeconds(SoloSecondsRange range) {
    SystemRandomSource source;
    return randomClosed(source, range.lower, range.upper);
}

double roll() {
    SystemRandomSource source;
    return randomHalfOpen(source, 0.0, 1.0);
}

Scheduler::Duration toDuration(double seconds) {
    // Rounds to the nearest thousandth of a second instead of cutting off: 0.7996 s gives 799.6
    // and so a count of 800, where a plain cast would give 799.
    return Scheduler::Duration(std::llround(seconds * 1000.0));
}

QString moveSentence(const QString& name, MoveWord word) {
    // The name goes in as an argument of a whole sentence, so a translation is free to place it
    // elsewhere than at the start. There is no default case, which lets a compiler point out a
    // word added to the enum without a sentence.
    switch (word) {
        case MoveWord::discarded:
            return localizedString("%@ discarded", name);
        case MoveWord::drew:
            return localizedString("%@ drew", name);
        case MoveWord::tookRun:
            return localizedString("%@ took a run", name);
        case MoveWord::tookPung:
            return localizedString("%@ took three of a kind", name);
        case MoveWord::declaredKong:
            return localizedString("%@ declared a kong", name);
        case MoveWord::won:
            return localizedString("%@ won", name);
    }
    // Reached only by a value outside the enum; the ticker then shows the bare name.
    return name;
}

QString goesFirstSentence(const QString& name) {
    return localizedString("%@ goes first", name);
}

QString capitalizedWords(const QString& text) {
    // Lowering the whole text first means the loop has to touch only the first character of each
    // word.
    QString out = text.toLower();
    bool wordStart = true;
    for (QChar& c : out) {
        // Only white space starts a new word, so "LEFT-HAND BOT" becomes "Left-hand Bot". Several
        // spaces in a row just set the flag again.
        if (c.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            c = c.toUpper();
            wordStart = false;
        }
    }
    return out;
}

// The pattern items come first and the table's items are appended behind them, so the order of the
// blocks below is the order of the lines on the card. Nothing is summed here: each item carries
// its own faan and points, and the factor is stored beside them.
SoloScore winCard(const WinFacts& facts, const Multiplier& multiplier) {
    using V = SoloTextValue;
    // The pointer is followed without a test, so the caller must set facts.seat, and the seat must
    // already hold the winning tile: both matches add a claimed discard to the concealed tiles
    // before they end the hand.
    const SoloSeat& seat = *facts.seat;
    // Step 1. The patterns of the best reading.
    std::vector<SoloScoreItem> items = bestPatternItems(seat.concealed, seat.melds, facts.seatWind);
    auto add = [&items](SoloText name, std::int64_t faan, std::int64_t points) {
        items.push_back({std::move(name), faan, points});
    };
    auto own = [](const QString& text) { return SoloText::verbatim(text.toStdString()); };
    // Step 2. The table's items in their order.
    if (!facts.byDiscard) {
        add(SoloText::localized("Self-drawn 自摸"), kExtraFaan, 0);
    }
    // True for a hand with no melds at all, and hidden kongs do not spoil it; one exposed meld
    // does. A win on a discard can still earn it, because the winning tile joins the concealed
    // tiles and forms no meld.
    if (std::all_of(seat.melds.begin(), seat.melds.end(),
                    [](const SoloMeld& meld) { return meld.hidden; })) {
        add(SoloText::localized("Concealed hand 門清"), kExtraFaan, 0);
    }
    // Both conditions are needed: a replacement tile earns this faan only when the win is
    // self-drawn.
    if (!facts.byDiscard && facts.drewReplacement) {
        add(SoloText::localized("Win after a kong 槓上開花"), kExtraFaan, 0);
    }
    if (facts.lastTile) {
        add(SoloText::localized("Last tile 海底"), kExtraFaan, 0);
    }
    // One faan for each season tile set aside, so three of them add 3 faan and no points. A seat
    // without any gets no line.
    if (const auto seasons = static_cast<std::int64_t>(seat.bonus.size()); seasons > 0) {
        add(SoloText::localized("Season tiles ×%lld 花", {V::integer(seasons)}), seasons, 0);
    }
    const auto exposedKongs =
        std::count_if(seat.melds.begin(), seat.melds.end(),
                      [](const SoloMeld& m) { return m.isKong && !m.hidden; });
    // Kongs pay points and no faan: two exposed ones add 10 × 2 = 20, while two hidden ones add 20
    // × 2 = 40 in the block below.
    if (exposedKongs > 0) {
        add(own(localizedString("Kong ×%lld 明槓", static_cast<qlonglong>(exposedKongs))), 0,
            kExposedKongPoints * exposedKongs);
    }
    const auto hiddenKongs = std::count_if(seat.melds.begin(), seat.melds.end(),
                                           [](const SoloMeld& m) { return m.isKong && m.hidden; });
    if (hiddenKongs > 0) {
        add(SoloText::localized("Hidden kong ×%lld 暗槓", {V::integer(hiddenKongs)}), 0,
            kHiddenKongPoints * hiddenKongs);
    }
    if (facts.earlyPoints > 0) {
        add(SoloText::localized("Early win 早"), 0, facts.earlyPoints);
    }
    // Added even when beatFaan is 0, unlike the lines above, which appear only when they apply.
    add(own(localizedString("Beat an opponent 勝")), facts.beatFaan, 0);
    return {std::move(items), multiplier.factor,
            SoloText::verbatim(multiplier.label.toStdString())};
}

SoloScore forfeitCard() {
    SoloScore card;
    card.items.push_back(
        {SoloText::verbatim(localizedString("Opponent left").toStdString()), 0, kForfeitPoints});
    card.multiplier = 1.0;
    card.multiplierLabel = SoloText::verbatim("");
    return card;
}

Multiplier classicPart() {
    return {localizedString("Classic ×1.6"), kClassicFactor};
}

Multiplier onlinePart() {
    return {localizedString("Opponent ×1.5"), kOnlineFactor};
}

Multiplier botPart(int level) {
    // Level 1 gives 0.9, level 5 gives 1.3 and level 10 gives 1.8. The level is not clamped here.
    // The label shows one decimal, while the factor is passed on unrounded.
    const double factor = kBotFactorBase + kBotFactorStep * level;
    return {localizedString("Bot Lv.%lld ×%@", static_cast<qlonglong>(level),
                            QString::number(factor, 'f', 1)),
            factor};
}

Multiplier combined(std::span<const Multiplier> parts) {
    // The factor starts at 1.0, so an empty span yields a neutral multiplier with no label. The
    // Classic and online parts together give 1.6 × 1.5 = 2.4, with the labels in the order of the
    // parts.
    Multiplier out;
    QStringList labels;
    for (const Multiplier& part : parts) {
        labels << part.label;
        out.factor *= part.factor;
    }
    out.label = labels.join(QStringLiteral(" · "));
    return out;
}

QVariantList scoreLineMaps(const std::optional<SoloScore>& card) {
    QVariantList lines;
    if (card) {
        for (const LocalizedScoreLine& line : localizedBreakdownLines(*card)) {
            lines.append(QVariantMap{{QStringLiteral("name"), line.name},
                                     {QStringLiteral("value"), line.value}});
        }
    }
    return lines;
}

qint64 cardPoints(const std::optional<SoloScore>& card) {
    return card ? SoloGame::finalPoints(*card) : 0;
}

void playResult(duel::DuelWinner winner) {
    // The winner is seen from the local player's side. A loss and a tie share the same haptic
    // pattern, so only the sound tells them apart.
    switch (winner) {
        case duel::DuelWinner::localPlayer:
            SoundManager::shared().playEffect(SoundEffect::win);
            Haptics::perform(Haptics::Pattern::alignment);
            break;
        case duel::DuelWinner::opponent:
            SoundManager::shared().playEffect(SoundEffect::error);
            Haptics::perform(Haptics::Pattern::generic);
            break;
        case duel::DuelWinner::tie:
            SoundManager::shared().playEffect(SoundEffect::click);
            Haptics::perform(Haptics::Pattern::generic);
            break;
    }
}

int storedBotLevel(const QString& key) {
    // The fallback of 0 makes a missing key and a stored 0 look alike, and both then take the
    // default level.
    const qint64 stored = Defaults::shared().integer(key, 0);
    if (stored == 0) {
        return kDefaultBotLevel;
    }
    // Clamping happens in 64 bits before the cast, so a huge stored number ends at the top level
    // instead of wrapping around in an int. A negative one ends at the lowest level.
    return static_cast<int>(
        std::clamp<qint64>(stored, SoloBotProfile::kMinLevel, SoloBotProfile::kMaxLevel));
}

// The keys are the names QML reads, so renaming one here breaks the views. Concealed tiles are
// written for whichever seat is passed in, with no masking of another player's hand.
QVariantMap seatMap(const SoloSeat& seat) {
    QVariantList melds;
    for (const SoloMeld& meld : seat.melds) {
        melds.append(QVariantMap{{QStringLiteral("tiles"), solo::tileMaps(meld.tiles)},
                                 {QStringLiteral("isPung"), meld.isPung},
                                 {QStringLiteral("isKong"), meld.isKong},
                                 {QStringLiteral("hidden"), meld.hidden},
                                 {QStringLiteral("claimed"), solo::tileMap(meld.claimed)}});
    }
    return {{QStringLiteral("concealed"), solo::tileMaps(seat.concealed)},
            {QStringLiteral("melds"), melds},
            {QStringLiteral("river"), solo::tileMaps(seat.river)},
            {QStringLiteral("bonus"), solo::tileMaps(seat.bonus)}};
}

// The order is kept, so the position in the list is the seat number that resultMap reports under
// "seat".
QVariantList seatMaps(std::span<const SoloSeat> seats) {
    QVariantList maps;
    for (const SoloSeat& seat : seats) {
        maps.append(seatMap(seat));
    }
    return maps;
}

QVariantMap resultMap(const SoloDuelResult& result) {
    // The seat and the discard flag are copied whatever the outcome, so a reader should look at
    // isWin first.
    return {{QStringLiteral("isWin"), result.isWin()},
            {QStringLiteral("seat"), result.seat},
            {QStringLiteral("byDiscard"), result.byDiscard}};
}

QVariantMap optionalTileMap(const std::optional<SoloTile>& tile) {
    return tile ? solo::tileMap(*tile) : QVariantMap();
}

QVariantMap claimOptionsMap(const SoloClaimOptions& options) {
    QVariantList chows;
    for (const SoloChowPair& pair : options.chows) {
        // One entry per pair (appending a list to a list would join them).
        chows.append(QVariant(QVariantList{solo::tileMap(pair[0]), solo::tileMap(pair[1])}));
    }
    return {{QStringLiteral("win"), options.win},
            {QStringLiteral("chows"), chows},
            {QStringLiteral("pung"), options.pung},
            {QStringLiteral("kong"), options.kong}};
}

QVariantMap actionMap(std::string_view kind, const std::vector<std::int64_t>& codes) {
    QVariantList tiles;
    for (std::int64_t code : codes) {
        tiles.append(static_cast<qlonglong>(code));
    }
    // The kind must be the raw name of the action, because actionFrom compares against exactly
    // that text when the map comes back.
    return {{QStringLiteral("kind"), solo::qtText(kind)}, {QStringLiteral("tiles"), tiles}};
}

namespace {

std::vector<std::int64_t> codesFrom(const QVariantList& list) {
    std::vector<std::int64_t> codes;
    for (const QVariant& value : list) {
        bool ok = false;
        const qlonglong code = value.toLongLong(&ok);
        // A fractional number can convert to an integer with ok still true, so the result is
        // compared with the original value: 12.0 stays 12, but 12.5 differs from any whole number
        // and becomes kNoTile.
        const bool whole = ok && value.toDouble() == static_cast<double>(code);
        // A bad entry is replaced rather than dropped, so the list keeps its length and the other
        // tiles keep their positions.
        codes.push_back(whole ? code : kNoTile);
    }
    return codes;
}

template <class Action, std::size_t N>
std::optional<Action> actionFrom(const QString& kind, const QVariantList& tiles) {
    for (std::size_t i = 0; i < N; ++i) {
        // Walks the enum by number, which requires its values to run from 0 to N - 1 without gaps.
        // A text that matches no raw name, even by letter case, gives no action.
        const auto k = static_cast<typename Action::Kind>(i);
        if (solo::qtText(rawName(k)) == kind) {
            // The number of tiles is not compared with what the kind needs; this only translates.
            return Action{k, codesFrom(tiles)};
        }
    }
    return std::nullopt;
}

// The number of cases of each move kind.
constexpr std::size_t kDuelKinds = 8;
// The extra kind is the pass of a seat that declines a discard. Both counts must grow with their
// enums: a kind numbered at or beyond its count is never tried and reads as unknown.
constexpr std::size_t kFourKinds = 9;

}  // namespace

std::optional<SoloDuelAction> duelActionFrom(const QString& kind, const QVariantList& tiles) {
    return actionFrom<SoloDuelAction, kDuelKinds>(kind, tiles);
}

std::optional<SoloFourAction> fourActionFrom(const QString& kind, const QVariantList& tiles) {
    return actionFrom<SoloFourAction, kFourKinds>(kind, tiles);
}

}  // namespace tables
