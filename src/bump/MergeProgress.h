#pragma once
// The player's stored Bump progress: the best Classic score per board size, the Classic 8 Wan
// per board size, the suits ever reached (each with a one-time Orb bonus) and the best stars of
// every Journey level. One shared instance keeps it in the user's defaults; the home screen shows
// it and the game's settlement updates it. Bot games never reach it.
//
// A new Classic best made in play is stored the moment it is made (recordClassicScore), so
// quitting mid-game keeps it. Scores put in `liveBest` are written when the progress is flushed
// (a new game, a Classic win or loss, leaving the Bump screen).

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>
#include <map>

#include "bump/rules/TileLadder.h"

class Defaults;
class EconomyManager;

class MergeProgress : public QObject {
    Q_OBJECT
    // Level id (decimal text) to its best stars; levels without stars have no entry.
    Q_PROPERTY(QVariantMap starsByLevel READ starsByLevelMap NOTIFY starsByLevelChanged)
public:
    // Pays its suit bonuses into the shared Orb ledger.
    static MergeProgress& shared();

    // Reads the stars of every Journey level from the defaults; suit bonuses go to `ledger`
    // (tests bring their own).
    explicit MergeProgress(EconomyManager& ledger, QObject* parent = nullptr);

    static QString bestKey(int n);
    static QString wonKey(int n);
    static QString suitKey(MergeSuit suit);
    static QString starsKey(int levelId);

    // The user's defaults, through which the settlement stores "merge.won." and the home
    // screen reads it.
    Defaults& d() const;

    const std::map<int, int>& starsByLevel() const { return m_starsByLevel; }
    QVariantMap starsByLevelMap() const;

    // Classic scores of the running game that beat the stored best, by board side.
    const std::map<int, qint64>& liveBest() const { return m_liveBest; }
    void setLiveBest(int n, qint64 score) { m_liveBest[n] = score; }

    // The best Classic score on an n x n board: the live one or the stored one.
    Q_INVOKABLE qint64 best(int n) const;
    // The best to show beside a running game's score, as exact digits: a stored best may be
    // beyond what a QML number holds.
    Q_INVOKABLE QString bestText(int n, qint64 score) const;
    // Writes every live best that beats the stored one, then forgets them.
    Q_INVOKABLE void flush();
    // Stores a Classic score on an n x n board at once when it beats the best.
    void recordClassicScore(int n, qint64 score);
    // Marks a suit as reached; the first time ever, pays its bonus into the Orb ledger.
    void recordSuit(MergeSuit suit);
    // Keeps the best stars (1-3) of a level; true when the stars were stored.
    Q_INVOKABLE bool recordStars(int levelId, int stars);
    // Level 1 is always open; another level once the one before it has stars.
    Q_INVOKABLE bool isUnlocked(int levelId) const;
    // The stars of a level, 0 when it has none.
    Q_INVOKABLE int stars(int levelId) const;
    // Whether 8 Wan was made in a Classic game on an n x n board.
    Q_INVOKABLE bool hasWon(int n) const;

Q_SIGNALS:
    void starsByLevelChanged();

private:
    qint64 storedBest(int n) const;

    EconomyManager& m_ledger;
    std::map<int, int> m_starsByLevel;
    std::map<int, qint64> m_liveBest;
};

// QML reaches the shared progress as the singleton `MergeProgress`; the class stays
// constructible for tests without QML building a second instance.
struct MergeProgressRegistration {
    Q_GADGET
    QML_FOREIGN(MergeProgress)
    QML_NAMED_ELEMENT(MergeProgress)
    QML_SINGLETON
public:
    static MergeProgress* create(QQmlEngine*, QJSEngine*);
};
