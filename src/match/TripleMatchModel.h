#pragma once
// The Match screen's game: one TripleMatchGame, dealt from the stored level and a fresh seed,
// replaced by every new game. It turns the screen's clicks into moves with their sounds, keeps
// the tile the last hint named, spends the hint allowance, and publishes the pile, the tray,
// the counters, the toolbar's titles and what each button may do.
//
// The tray's list shows a little more than the game's tray for a moment: a tile that completes
// a triple flies in beside its two partners, and only when it has landed do the three shrink
// away and leave the list. The game itself has cleared them at once, so a click in the meantime
// plays on the real tray (and the three go at once).

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/Scheduler.h"
#include "match/TripleMatchLists.h"
#include "match/rules/TripleMatchGame.h"

class TripleMatchModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(TripleMatchPileList* pile READ pile CONSTANT)
    Q_PROPERTY(TripleMatchTrayList* tray READ tray CONSTANT)
    // "playing", "won" or "lost".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    // The running game's level, which a new choice in the settings sheet leaves alone.
    Q_PROPERTY(QString difficulty READ difficulty NOTIFY changed)
    Q_PROPERTY(int trayCapacity READ trayCapacity NOTIFY changed)
    // Tiles in the game's tray (a triple that is still shrinking away is not counted).
    Q_PROPERTY(int trayCount READ trayCount NOTIFY changed)
    Q_PROPERTY(int tilesLeft READ tilesLeft NOTIFY changed)
    Q_PROPERTY(int cleared READ cleared NOTIFY changed)
    Q_PROPERTY(int triples READ triples NOTIFY changed)
    Q_PROPERTY(int moves READ moves NOTIFY changed)
    // -1 for an unlimited allowance.
    Q_PROPERTY(int undosLeft READ undosLeft NOTIFY changed)
    Q_PROPERTY(int hintsLeft READ hintsLeft NOTIFY changed)
    Q_PROPERTY(int shufflesLeft READ shufflesLeft NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(bool canHint READ canHint NOTIFY changed)
    Q_PROPERTY(bool canShuffle READ canShuffle NOTIFY changed)
    // The end card's Undo: a lost game with an undo left.
    Q_PROPERTY(bool cardOffersUndo READ cardOffersUndo NOTIFY changed)
    // At most one empty slot: the tray's border turns red.
    Q_PROPERTY(bool trayNearlyFull READ trayNearlyFull NOTIFY changed)
    // The tile the last hint named, -1 for none.
    Q_PROPERTY(qint64 hinted READ hinted NOTIFY changed)
    // The toolbar's titles in the chosen language: "Undo (3)", "Hint", "Shuffle (1)", ...
    Q_PROPERTY(QString undoTitle READ undoTitle NOTIFY changed)
    Q_PROPERTY(QString hintTitle READ hintTitle NOTIFY changed)
    Q_PROPERTY(QString shuffleTitle READ shuffleTitle NOTIFY changed)
    // The deal's seed in decimal (JavaScript numbers cannot hold every 64-bit seed).
    Q_PROPERTY(QString seed READ seedText NOTIFY changed)
    // The spring every tile moves with.
    Q_PROPERTY(double springResponse READ springResponse CONSTANT)
    Q_PROPERTY(double springDamping READ springDamping CONSTANT)

public:
    static constexpr double kSpringResponse = 0.3;
    static constexpr double kSpringDamping = 0.8;
    // How long that spring takes to settle: the flight to the tray, then the triple's exit.
    static constexpr std::chrono::milliseconds kSpringSettles{450};

    explicit TripleMatchModel(QObject* parent = nullptr);

    const TripleMatchGame& game() const { return m_game; }
    TripleMatchPileList* pile() { return &m_pile; }
    TripleMatchTrayList* tray() { return &m_tray; }

    QString status() const;
    QString difficulty() const;
    int trayCapacity() const { return m_game.trayCapacity; }
    int trayCount() const { return static_cast<int>(m_game.tray.size()); }
    int tilesLeft() const { return static_cast<int>(m_game.board.size()); }
    int cleared() const { return m_game.cleared; }
    int triples() const { return m_game.totalTiles / TripleMatchGame::kGroupSize; }
    int moves() const { return m_game.moves; }
    int undosLeft() const { return m_game.undosLeft.value_or(-1); }
    int hintsLeft() const { return m_game.hintsLeft.value_or(-1); }
    int shufflesLeft() const { return m_game.shufflesLeft; }
    bool canUndo() const;
    bool canHint() const;
    bool canShuffle() const;
    bool cardOffersUndo() const;
    bool trayNearlyFull() const { return trayCapacity() - trayCount() <= 1; }
    qint64 hinted() const { return m_hinted.value_or(-1); }
    QString undoTitle() const;
    QString hintTitle() const;
    QString shuffleTitle() const;
    QString seedText() const { return QString::number(m_game.seed); }
    double springResponse() const { return kSpringResponse; }
    double springDamping() const { return kSpringDamping; }

    // A click on a pile tile: click sound when it went into the tray, error sound when refused.
    Q_INVOKABLE bool tapTile(qint64 id);
    // The toolbar's Undo (also the end card's: the hint is already gone once a game ends).
    Q_INVOKABLE void undoMove();
    Q_INVOKABLE void showHint();
    Q_INVOKABLE void shuffleBoard();
    // A fresh deal at the stored level.
    Q_INVOKABLE void newGame();

    // The screen's measures for a size: { tileWidth, rowHeight, faceSize, trayFaceSize,
    // boardWidth, boardHeight, faceAspect, layerShiftX, layerShiftY }.
    Q_INVOKABLE QVariantMap measures(double width, double height) const;

Q_SIGNALS:
    void changed();

private:
    void deal();
    void publish();
    void publishPile();
    // The tray as the game has it, or the landing of a tile that completed a triple.
    void publishTray(std::optional<TMTile> landed = std::nullopt, bool completed = false);
    void startClearing(SoloTile kind);

    TripleMatchGame m_game;
    // Every tile of the deal as it was dealt, in drawing order; taken tiles keep their last kind.
    std::vector<TMTile> m_dealt;
    std::optional<std::int64_t> m_hinted;
    TripleMatchPileList m_pile;
    TripleMatchTrayList m_tray;
    // What the tray shows while a completed triple lands and shrinks away.
    std::optional<std::vector<TripleMatchTrayRow>> m_lingering;
    TaskSlot m_clearing;
};
