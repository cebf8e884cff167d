/*
 * Runs one Match game for the screen: taps, undo, hints and shuffles act on the game, whose state
 * is then copied into the pile and tray lists and announced with changed(). The pile's rows follow
 * the deal kept in m_dealt, so taken tiles remain as rows while the game's board shrinks. A tap
 * that completes a triple is the special case: the tray list runs behind the game for two waits,
 * first showing the full triple, then shrinking it, before it matches the game's tray again.
 */
#include "match/TripleMatchModel.h"

#include <algorithm>

#include "foundation/AppLanguageStore.h"
#include "foundation/L10n.h"
#include "foundation/QtText.h"
#include "foundation/SoundManager.h"
#include "foundation/SystemRandom.h"
#include "match/TripleMatchLevels.h"
#include "match/rules/TripleMatchScreenLayout.h"
#include "platform/MemoryRelease.h"

namespace {

std::uint64_t freshSeed() {
    return SystemRandomSource{}.next();
}

// "Undo" or "Undo (3)": a limited allowance shows what is left.
QString withAllowance(const QString& title, const std::optional<int>& left) {
    return left ? QStringLiteral("%1 (%2)").arg(title).arg(*left) : title;
}

bool has(const std::vector<TMTile>& tiles, std::int64_t id) {
    return std::any_of(tiles.begin(), tiles.end(), [id](const TMTile& t) { return t.id == id; });
}

TripleMatchTrayRow trayRow(const TMTile& tile) {
    return {tile.id, tile.kind, tile.x, tile.y, tile.z, false, false};
}

}  // namespace

TripleMatchModel::TripleMatchModel(QObject* parent)
    : QObject(parent), m_game(TripleMatchLevels::stored(), freshSeed()) {
    // The full deal is kept apart from the board and must be set before publish(), which builds
    // the pile's rows from it.
    m_dealt = m_game.board;
    publish();
    // The titles are texts in the chosen language.
    connect(&AppLanguageStore::shared(), &AppLanguageStore::selectedChanged, this,
            &TripleMatchModel::changed);
}

QString TripleMatchModel::status() const {
    switch (m_game.status) {
        case TripleMatchGame::Status::playing:
            return QStringLiteral("playing");
        case TripleMatchGame::Status::won:
            return QStringLiteral("won");
        case TripleMatchGame::Status::lost:
            return QStringLiteral("lost");
    }
    return {};
}

QString TripleMatchModel::difficulty() const {
    return qtText(rawValue(m_game.difficulty));
}

bool TripleMatchModel::canUndo() const {
    // An allowance without a value is unlimited, and value_or(1) lets it pass as one left. A lost
    // game can still be undone, a won one cannot.
    return !m_game.history.empty() && m_game.status != TripleMatchGame::Status::won &&
           m_game.undosLeft.value_or(1) > 0;
}

bool TripleMatchModel::canHint() const {
    return m_game.status == TripleMatchGame::Status::playing && m_game.hintsLeft.value_or(1) > 0;
}

bool TripleMatchModel::canShuffle() const {
    return m_game.status == TripleMatchGame::Status::playing && m_game.shufflesLeft >= 1 &&
           m_game.board.size() > 1;
}

bool TripleMatchModel::cardOffersUndo() const {
    return m_game.status == TripleMatchGame::Status::lost && canUndo();
}

QString TripleMatchModel::undoTitle() const {
    return withAllowance(localizedString("Undo"), m_game.undosLeft);
}

QString TripleMatchModel::hintTitle() const {
    return withAllowance(localizedString("Hint"), m_game.hintsLeft);
}

QString TripleMatchModel::shuffleTitle() const {
    return localizedString("Shuffle (%lld)", static_cast<qint64>(m_game.shufflesLeft));
}

bool TripleMatchModel::tapTile(qint64 id) {
    m_hinted.reset();
    // Compared after the tap: a higher count means that this tile completed a triple.
    const int clearedBefore = m_game.cleared;
    const bool ok = m_game.tap(id);
    SoundManager::shared().playEffect(ok ? SoundEffect::click : SoundEffect::error);
    if (!ok) {
        publish();  // the hint may have gone
        return false;
    }
    // The tile as it was taken (a shuffle may have changed its kind since the deal).
    const auto& before = m_game.history.back().board;
    // The board saved before the tap still holds the tile, so the search finds it; the current
    // board no longer does.
    const TMTile landed =
        *std::find_if(before.begin(), before.end(), [id](const TMTile& t) { return t.id == id; });
    publishPile();
    publishTray(landed, m_game.cleared > clearedBefore);
    Q_EMIT changed();
    return true;
}

void TripleMatchModel::undoMove() {
    m_hinted.reset();
    m_game.undo();
    // Publishing without a landed tile also ends a triple's pending removal, so the restored tray
    // shows at once.
    publish();
}

void TripleMatchModel::showHint() {
    m_hinted.reset();
    if (canHint()) {
        if (const std::optional<TMTile> hint = m_game.hint()) {
            // A hint is charged after one was found, and an unlimited allowance has nothing to
            // count down.
            if (m_game.hintsLeft) {
                --*m_game.hintsLeft;
            }
            m_hinted = hint->id;
        }
    }
    publish();
}

void TripleMatchModel::shuffleBoard() {
    m_hinted.reset();
    m_game.shuffle(freshSeed());
    publish();
}

void TripleMatchModel::newGame() {
    // What the last board's views held goes back to the system once they are gone.
    MemoryRelease::releaseFreedMemorySoon();
    m_game = TripleMatchGame(TripleMatchLevels::stored(), freshSeed());
    // The new deal replaces the old one before publishing; otherwise the pile would list the last
    // game's tiles.
    m_dealt = m_game.board;
    m_hinted.reset();
    publish();
}

QVariantMap TripleMatchModel::measures(double width, double height) const {
    namespace layout = TripleMatchScreenLayout;
    const layout::Measures m = layout::measure(width, height);
    return {{QStringLiteral("tileWidth"), m.tileWidth},
            {QStringLiteral("rowHeight"), m.rowHeight},
            {QStringLiteral("faceSize"), m.faceSize},
            {QStringLiteral("trayFaceSize"), m.trayFaceSize},
            {QStringLiteral("boardWidth"), m.boardWidth()},
            {QStringLiteral("boardHeight"), m.boardHeight()},
            {QStringLiteral("faceAspect"), layout::kFaceAspect},
            {QStringLiteral("layerShiftX"), layout::kLayerShiftX},
            {QStringLiteral("layerShiftY"), layout::kLayerShiftY}};
}

void TripleMatchModel::publish() {
    publishPile();
    publishTray();
    Q_EMIT changed();
}

void TripleMatchModel::publishPile() {
    std::vector<TripleMatchPileRow> rows;
    rows.reserve(m_dealt.size());
    // Walking the deal rather than the board keeps ids and order constant through a game, so the
    // pile's rows change in place.
    for (TMTile& dealt : m_dealt) {
        const auto onPile = std::find_if(m_game.board.begin(), m_game.board.end(),
                                         [&dealt](const TMTile& t) { return t.id == dealt.id; });
        if (onPile != m_game.board.end()) {
            // A shuffle's new kind is written back into the deal, so a tile taken later keeps the
            // face it had last.
            dealt.kind = onPile->kind;
        }
        const bool present = onPile != m_game.board.end();
        // Freedom is asked of the game for tiles still on the pile, and an empty m_hinted equals
        // no id.
        rows.push_back({dealt.id, dealt.kind, dealt.x, dealt.y, dealt.z, present,
                        present && m_game.isFree(dealt.id), m_hinted == dealt.id});
    }
    m_pile.publish(std::move(rows));
}

void TripleMatchModel::publishTray(std::optional<TMTile> landed, bool completed) {
    // Whatever was still shrinking away goes now.
    m_clearing.cancel();
    // With no lingering rows, startClearing() does nothing.
    m_lingering.reset();
    std::vector<TripleMatchTrayRow> rows;
    // The game's tray has already dropped a completed triple, so the rows are rebuilt from the
    // saved tray. With A, A, B held and a third A tapped, the game keeps B while the list shows A,
    // A, A, B.
    if (landed && completed) {
        // The tray as the tile found it, with the tile beside its two partners.
        std::vector<TMTile> tray = m_game.history.back().tray;
        tray.insert(tray.begin() + static_cast<std::ptrdiff_t>(
                                       TripleMatchGame::landingIndex(tray, landed->kind)),
                    *landed);
        for (const TMTile& tile : tray) {
            rows.push_back(trayRow(tile));
        }
        // Copied before the flies flags are set below, so the later clearing publish does not make
        // the tile fly in again.
        m_lingering = rows;
        const SoloTile kind = landed->kind;
        // The first wait gives the tile time to land before the triple shrinks.
        m_clearing =
            Scheduler::shared().after(kSpringSettles, this, [this, kind] { startClearing(kind); });
    } else {
        for (const TMTile& tile : m_game.tray) {
            rows.push_back(trayRow(tile));
        }
    }
    if (landed) {
        for (TripleMatchTrayRow& row : rows) {
            row.flies = row.id == landed->id;
        }
    }
    m_tray.publish(rows);
}

void TripleMatchModel::startClearing(SoloTile kind) {
    if (!m_lingering) {
        return;
    }
    for (TripleMatchTrayRow& row : *m_lingering) {
        // Matching the kind is not enough: a tile the game still holds in its tray must not
        // shrink.
        if (row.kind == kind && !has(m_game.tray, row.id)) {
            row.clearing = true;
        }
    }
    m_tray.publish(*m_lingering);
    // After the second wait, a plain publishTray() drops the lingering rows and shows the game's
    // tray, just B in the example above.
    m_clearing = Scheduler::shared().after(kSpringSettles, this, [this] { publishTray(); });
}
