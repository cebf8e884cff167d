#pragma once
// The state of one Classic Solo game for the Solo screen, its hand views, the settings sheet and
// the Solo bot: one per main window, kept for the window's life. The game itself (wall, hand,
// draws, kongs, analysis, score card, Extend) is a SoloGame value; this model deals it from a
// freshly shuffled wall, plays the sounds of every step, keeps what belongs to the player across
// games (best score, win streak) and pays the rewards of a human win. While the Solo bot plays
// (`isAutoPlaying`) a complete hand is declared at once and a win pays nothing, sets no best
// score, leaves the streak alone and counts for no review.
//
// For QML:
// - Enumerations are published as their index (the order of the case lists) with a second
//   property carrying the raw name ("...Name"); the name lists give the pickers their order.
// - The hand is a list model (`hand`, a SoloHandModel); hand tiles are named by their id text.
// - Tiles elsewhere (waits, kongs, kong offers, the recommended discard, the reading's sets) are
//   maps of code, assetName, displayName and isSeason.
// - Texts (score lines, reward reasons) come in the chosen language and follow its changes.
// - Every operation returns whether it was done; a refused one changes nothing and plays nothing.
//   The paid actions of the Solo screen are `buyHint` and `buyExtend`: they charge the ledger
//   first and act only when the charge went through.
//
// Every change is published once, when the operation that made it is over, so observers never see
// a half-done draw.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <vector>

#include "classic-solo/SoloHandModel.h"
#include "classic-solo/rules/SoloGame.h"
#include "classic-solo/rules/SoloText.h"

class SoloGameModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(
        int difficulty READ difficultyIndex WRITE setDifficultyIndex NOTIFY difficultyChanged)
    Q_PROPERTY(QString difficultyName READ difficultyName NOTIFY difficultyChanged)
    // The draws a game of this difficulty starts with (the wall strip's capacity).
    Q_PROPERTY(int drawBudget READ drawBudget NOTIFY difficultyChanged)
    Q_PROPERTY(int mode READ modeIndex WRITE setModeIndex NOTIFY modeChanged)
    Q_PROPERTY(QString modeName READ modeName NOTIFY modeChanged)
    // The sets of a complete hand (4 Classic, 3 Quick), and those the concealed hand still needs.
    Q_PROPERTY(int groups READ groups NOTIFY modeChanged)
    Q_PROPERTY(int groupsNeeded READ groupsNeeded NOTIFY groupsNeededChanged)
    Q_PROPERTY(SoloHandModel* hand READ handModel CONSTANT)
    Q_PROPERTY(int wallCount READ wallCount NOTIFY wallCountChanged)
    Q_PROPERTY(int drawsLeft READ drawsLeft NOTIFY drawsLeftChanged)
    Q_PROPERTY(int drawsUsed READ drawsUsed NOTIFY drawsUsedChanged)
    Q_PROPERTY(int tailTaken READ tailTaken NOTIFY tailTakenChanged)
    Q_PROPERTY(int state READ stateIndex NOTIFY stateChanged)
    Q_PROPERTY(QString stateName READ stateName NOTIFY stateChanged)
    Q_PROPERTY(QString lastDrawnID READ lastDrawnIDText NOTIFY lastDrawnIDChanged)
    // The best reading: sets found so far (declared kongs included), whether it has its pair, and
    // its sets as lists of tiles.
    Q_PROPERTY(int setsProgress READ setsProgress NOTIFY structureChanged)
    Q_PROPERTY(bool hasPair READ hasPair NOTIFY structureChanged)
    Q_PROPERTY(QVariantList melds READ melds NOTIFY structureChanged)
    Q_PROPERTY(QString recommendedDiscardID READ recommendedDiscardIDText NOTIFY
                   recommendedDiscardIDChanged)
    // The recommended tile, or an empty map.
    Q_PROPERTY(
        QVariantMap recommendedDiscard READ recommendedDiscard NOTIFY recommendedDiscardIDChanged)
    Q_PROPERTY(QVariantList waits READ waits NOTIFY waitsChanged)
    Q_PROPERTY(QVariantList kongs READ kongs NOTIFY kongsChanged)
    Q_PROPERTY(QVariantList kongOffers READ kongOffers NOTIFY kongOffersChanged)
    Q_PROPERTY(bool canDeclareWin READ canDeclareWin NOTIFY canDeclareWinChanged)
    Q_PROPERTY(bool canDeclareWinNow READ canDeclareWinNow NOTIFY canDeclareWinNowChanged)
    Q_PROPERTY(bool canExtend READ canExtend NOTIFY canExtendChanged)
    // What declaring now would score: the faan and the points (0 while no win can be declared).
    Q_PROPERTY(qint64 winPreviewFaan READ winPreviewFaan NOTIFY winPreviewChanged)
    Q_PROPERTY(qint64 winPreviewPoints READ winPreviewPoints NOTIFY winPreviewChanged)
    Q_PROPERTY(qint64 lastScore READ lastScore NOTIFY lastScoreChanged)
    Q_PROPERTY(bool hasScoreBreakdown READ hasScoreBreakdown NOTIFY lastScoreBreakdownChanged)
    // The last win's card as [{ name, value }], in the chosen language.
    Q_PROPERTY(QVariantList scoreLines READ scoreLines NOTIFY lastScoreBreakdownChanged)
    Q_PROPERTY(bool isNewBest READ isNewBest NOTIFY isNewBestChanged)
    Q_PROPERTY(qint64 bestScore READ bestScore NOTIFY bestScoreChanged)
    Q_PROPERTY(qint64 hintLive READ hintLive NOTIFY hintLiveChanged)
    Q_PROPERTY(double hintOdds READ hintOdds NOTIFY hintOddsChanged)
    // The odds as a whole percentage, halves away from zero.
    Q_PROPERTY(int hintPercent READ hintPercent NOTIFY hintOddsChanged)
    Q_PROPERTY(qint64 winStreak READ winStreak NOTIFY winStreakChanged)
    Q_PROPERTY(qint64 lastWinOrbs READ lastWinOrbs NOTIFY lastWinOrbsChanged)
    Q_PROPERTY(QStringList lastWinReasons READ lastWinReasons NOTIFY lastWinReasonsChanged)
    Q_PROPERTY(bool isAutoPlaying READ isAutoPlaying NOTIFY isAutoPlayingChanged)
    Q_PROPERTY(int backStyle READ backStyleIndex NOTIFY backStyleChanged)
    Q_PROPERTY(QString backStyleName READ backStyleName NOTIFY backStyleChanged)
    Q_PROPERTY(int extendsUsed READ extendsUsed NOTIFY extendsUsedChanged)
    // The prices of the paid actions.
    Q_PROPERTY(qint64 hintCost READ hintCost CONSTANT)
    Q_PROPERTY(qint64 extendCost READ extendCost NOTIFY extendsUsedChanged)
    Q_PROPERTY(QStringList difficultyNames READ difficultyNames CONSTANT)
    Q_PROPERTY(QStringList modeNames READ modeNames CONSTANT)

public:
    using ID = SoloHandTile::ID;

    static inline const QString kBestScoreKey = QStringLiteral("SoloDivozizBestScoreFaan");
    static inline const QString kLastDailyWinRewardKey = QStringLiteral("SoloLastDailyWinReward");
    static constexpr qint64 kHintCost = 1;

    explicit SoloGameModel(QObject* parent = nullptr);
    ~SoloGameModel() override;

    // Deals a new game with the current mode and difficulty.
    Q_INVOKABLE void newGame();
    // The same on a wall the caller has shuffled.
    void newGame(std::vector<SoloTile> shuffledWall);
    // Throws the hand tile away and draws the next tile.
    Q_INVOKABLE bool discard(const QString& tileId);
    bool discard(const ID& id);
    // Sets down four equal tiles (by tile code) as a kong and draws a replacement.
    Q_INVOKABLE bool declareKong(int code);
    bool declareKong(SoloTile tile);
    // Ends a complete hand being played as won, scores it and, for the player, pays its rewards.
    Q_INVOKABLE bool declareWin();
    // Adds draws while the wall holds tiles beyond the budget; a lost game plays on at once.
    // Charges nothing.
    Q_INVOKABLE bool extend();
    // The Hint button: charges 1 Orb while a discard is due and plays the hint sound; false when
    // nothing was charged, and then the hint must not show.
    Q_INVOKABLE bool buyHint();
    // The Extend buttons: charges the current price and extends; false (nothing charged) when no
    // Extend is possible or the balance is short.
    Q_INVOKABLE bool buyExtend();

    // The faan card of the current hand.
    SoloScore scoreBreakdown() const { return m_game.scoreBreakdown(); }
    bool canExtend() const { return m_game.canExtend(); }
    // The chance of drawing one of `live` winning tiles before the draws or the wall run out.
    double hintOdds(qint64 live) const { return m_game.hintOdds(live); }

    const SoloGame& game() const { return m_game; }
    SoloHandModel* handModel() const { return m_handModel; }

    SoloDifficulty difficulty() const { return m_game.difficulty(); }
    void setDifficulty(SoloDifficulty difficulty);
    int difficultyIndex() const { return static_cast<int>(difficulty()); }
    void setDifficultyIndex(int index);
    QString difficultyName() const;
    int drawBudget() const { return ::drawBudget(difficulty()); }
    SoloHandMode mode() const { return m_game.mode(); }
    void setMode(SoloHandMode mode);
    int modeIndex() const { return static_cast<int>(mode()); }
    void setModeIndex(int index);
    QString modeName() const;
    int groups() const { return m_game.groups(); }
    int groupsNeeded() const { return m_game.groupsNeeded(); }
    int wallCount() const { return m_game.wallCount(); }
    int drawsLeft() const { return m_game.drawsLeft(); }
    int drawsUsed() const { return m_game.drawsUsed(); }
    int tailTaken() const { return m_game.tailTaken(); }
    SoloGameState state() const { return m_game.state(); }
    int stateIndex() const { return static_cast<int>(state()); }
    QString stateName() const;
    QString lastDrawnIDText() const;
    int setsProgress() const { return m_game.setsProgress(); }
    bool hasPair() const { return m_game.structure().pair.has_value(); }
    QVariantList melds() const;
    QString recommendedDiscardIDText() const;
    QVariantMap recommendedDiscard() const;
    QVariantList waits() const;
    QVariantList kongs() const;
    QVariantList kongOffers() const;
    bool canDeclareWin() const { return m_game.canDeclareWin(); }
    bool canDeclareWinNow() const { return m_game.canDeclareWinNow(); }
    qint64 winPreviewFaan() const;
    qint64 winPreviewPoints() const;
    qint64 lastScore() const { return m_game.lastScore(); }
    const std::optional<SoloScore>& lastScoreBreakdown() const {
        return m_game.lastScoreBreakdown();
    }
    bool hasScoreBreakdown() const { return lastScoreBreakdown().has_value(); }
    QVariantList scoreLines() const;
    bool isNewBest() const { return m_isNewBest; }
    qint64 bestScore() const { return m_bestScore; }
    qint64 hintLive() const { return m_game.hintLive(); }
    double hintOdds() const { return m_game.currentHintOdds(); }
    int hintPercent() const;
    qint64 winStreak() const { return m_winStreak; }
    qint64 lastWinOrbs() const { return m_lastWinOrbs; }
    QStringList lastWinReasons() const;
    bool isAutoPlaying() const { return m_isAutoPlaying; }
    void setAutoPlaying(bool on);
    SoloBackStyle backStyle() const { return m_backStyle; }
    int backStyleIndex() const { return static_cast<int>(m_backStyle); }
    QString backStyleName() const;
    int extendsUsed() const { return m_game.extendsUsed(); }
    qint64 hintCost() const { return kHintCost; }
    qint64 extendCost() const { return m_game.extendPrice(); }
    QStringList difficultyNames() const;
    QStringList modeNames() const;

Q_SIGNALS:
    // A new game is about to be dealt (the Solo screen moves the room on).
    void newGameStarting();
    void difficultyChanged();
    void modeChanged();
    void groupsNeededChanged();
    void wallCountChanged();
    void drawsLeftChanged();
    void drawsUsedChanged();
    void tailTakenChanged();
    void stateChanged();
    void lastDrawnIDChanged();
    void structureChanged();
    void recommendedDiscardIDChanged();
    void waitsChanged();
    void kongsChanged();
    void kongOffersChanged();
    void canDeclareWinChanged();
    void canDeclareWinNowChanged();
    void canExtendChanged();
    void winPreviewChanged();
    void lastScoreChanged();
    void lastScoreBreakdownChanged();
    void isNewBestChanged();
    void bestScoreChanged();
    void hintLiveChanged();
    void hintOddsChanged();
    void winStreakChanged();
    void lastWinOrbsChanged();
    void lastWinReasonsChanged();
    void isAutoPlayingChanged();
    void backStyleChanged();
    void extendsUsedChanged();

private:
    class Change;
    struct Published;

    void startGame(std::optional<std::vector<SoloTile>> shuffledWall);
    // The draw step after a deal, a discard, a kong or an Extend after a loss.
    void refreshAnalysis(bool silent, bool replacement);
    // What a declared win does beyond the game: the sound, and for the player the best score, the
    // rewards and the review counter.
    void finishWin();
    void awardWinOrbs();
    Published published() const;
    void publish(const Published& before);

    SoloGame m_game;
    SoloHandModel* m_handModel;
    bool m_isNewBest = false;
    qint64 m_bestScore = 0;
    qint64 m_winStreak = 0;
    qint64 m_lastWinOrbs = 0;
    std::vector<SoloText> m_lastWinReasons;
    bool m_isAutoPlaying = false;
    SoloBackStyle m_backStyle = SoloBackStyle::jade;
    int m_changeDepth = 0;
};
