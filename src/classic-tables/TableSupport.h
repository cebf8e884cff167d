#pragma once
// What the two table managers share around the rules: the system draws of seeds, delays and bot
// rolls; the ticker's sentences; the score card of a won hand and its multiplier label; and the
// maps the table views read.
//
// Texts the Solo card also shows ("Self-drawn 自摸", the patterns, ...) stay keys of the Solo
// catalogue, which the shared score text looks up; the tables' own items and labels are looked
// up here, in the tables' catalogue, and carried as finished text.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "classic-solo/rules/SoloScore.h"
#include "classic-tables/rules/SoloTable.h"
#include "classic-tables/rules/SoloTableBots.h"
#include "foundation/Scheduler.h"
#include "online/rules/DuelState.h"

namespace tables {

// --- System draws (replaceable in tests through SystemRandom)
std::uint64_t newSeed();
// A uniform duration over the closed range of seconds.
double uniformSeconds(SoloSecondsRange range);
// A bot's roll in [0, 1).
double roll();
Scheduler::Duration toDuration(double seconds);

// A move as a console line names it: its kind and tile codes ("discard [12]").
template <class Action>
QString describeMove(const Action& action) {
    QStringList codes;
    for (std::int64_t code : action.tiles) {
        codes << QString::number(code);
    }
    const std::string_view kind = rawName(action.kind);
    return QStringLiteral("%1 [%2]").arg(
        QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size())),
        codes.join(QStringLiteral(", ")));
}

// --- The ticker
// What a move did, as the ticker words it.
enum class MoveWord { discarded, drew, tookRun, tookPung, declaredKong, won };
// The seat name followed by the word (" discarded", " drew", ...), as one localised format.
QString moveSentence(const QString& name, MoveWord word);
// The name followed by " goes first", as one localised format.
QString goesFirstSentence(const QString& name);
// Every word with its first letter in upper case and the rest in lower case ("BOT" → "Bot").
QString capitalizedWords(const QString& text);

// --- The score card of a won hand
struct WinFacts {
    const SoloSeat* seat = nullptr;  // the winner
    int seatWind = 0;                // 0 East ... 3 North
    bool byDiscard = false;
    bool drewReplacement = false;
    bool lastTile = false;         // the wall gave its last tile
    std::int64_t earlyPoints = 0;  // the early-win points of what is left of the wall
    std::int64_t beatFaan = 0;     // the faan for beating the table
};
struct Multiplier;
// The best pattern reading of the winner's hand, then the table's items in their fixed order:
// self-drawn, concealed hand, win after a kong, last tile, seasons, exposed kongs, hidden kongs,
// early win, beating the table; with the multiplier and its label.
SoloScore winCard(const WinFacts& facts, const Multiplier& multiplier);
// The card of a hand the opponent left: "Opponent left", 20 points, no multiplier.
SoloScore forfeitCard();

// A multiplier with its label.
struct Multiplier {
    QString label;
    double factor = 1.0;
};
// "Classic ×1.6" with factor 1.6.
Multiplier classicPart();
// "Opponent ×1.5" with factor 1.5.
Multiplier onlinePart();
// "Bot Lv.N ×F" with F = 0.8 + 0.1 × N.
Multiplier botPart(int level);
// The parts joined with " · ", their factors multiplied.
Multiplier combined(std::span<const Multiplier> parts);

// The card's lines for the result card: [{ name, value }] in the chosen language; none without
// a card.
QVariantList scoreLineMaps(const std::optional<SoloScore>& card);
// The card's points after its multiplier, rounded; 0 without a card.
qint64 cardPoints(const std::optional<SoloScore>& card);

// The end of a hand as heard and felt: a win, a loss or a drawn game.
void playResult(duel::DuelWinner winner);

// --- Stored bot levels
// The stored level of the key: missing or 0 gives 5; anything else is clamped to 1-10.
int storedBotLevel(const QString& key);

// --- Maps for the table views
// { concealed, melds: [{ tiles, isPung, isKong, hidden, claimed }], river, bonus } with tiles as
// the Solo tile maps.
QVariantMap seatMap(const SoloSeat& seat);
QVariantList seatMaps(std::span<const SoloSeat> seats);
// { isWin, seat, byDiscard }.
QVariantMap resultMap(const SoloDuelResult& result);
// The tile's map, or an empty map for none.
QVariantMap optionalTileMap(const std::optional<SoloTile>& tile);
// { win, chows: [[tile, tile]], pung, kong } with tiles as the Solo tile maps.
QVariantMap claimOptionsMap(const SoloClaimOptions& options);
// A move's kind and tile codes, for QML.
QVariantMap actionMap(std::string_view kind, const std::vector<std::int64_t>& codes);
// A move from QML: its kind spelled exactly by its raw name and its tile codes. Tiles that are
// not integers read as a code the rules refuse.
std::optional<SoloDuelAction> duelActionFrom(const QString& kind, const QVariantList& tiles);
std::optional<SoloFourAction> fourActionFrom(const QString& kind, const QVariantList& tiles);

}  // namespace tables
