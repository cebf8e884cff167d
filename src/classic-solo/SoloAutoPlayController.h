#pragma once
// The Solo bot: plays a SoloGameModel by itself while the user watches (Watch Bot Play for
// Classic Solo, and the Bot Play button of the Solo screen). It does not search: it declares a
// complete hand, sets down a kong whenever one is open, and otherwise throws the tile that the
// model's discard advice recommends, acting only through the operations a player uses. Before
// every action it pauses for a thinking time, and before a discard it highlights the tile
// (`focusTileID`) for a moment; the pauses follow the shared Watch Bot Play speed, read afresh for
// each pause. With chaining it deals the next hand 2.6 s after each one ends, and it counts the
// hands played and won.
//
// While it plays, the model is marked as auto-playing, so that its wins pay no rewards, set no
// best score, leave the streak alone and count for no review. The loop is a chain of waits on
// the Scheduler; stopping cancels the wait in progress, clears the highlight and hands the game
// back, at any moment.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "classic-solo/SoloGameModel.h"
#include "foundation/AutoPlaySettings.h"
#include "foundation/Scheduler.h"

class SoloAutoPlayController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(int handsPlayed READ handsPlayed NOTIFY handsPlayedChanged)
    Q_PROPERTY(int handsWon READ handsWon NOTIFY handsWonChanged)
    Q_PROPERTY(bool isBetweenHands READ isBetweenHands NOTIFY isBetweenHandsChanged)
    // The hand tile the bot is about to throw, as id text; empty when none.
    Q_PROPERTY(QString focusTileID READ focusTileIDText NOTIFY focusTileIDChanged)
    // "NEXT HAND…" between hands, else "BOT PLAYING", in the chosen language.
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY statusLabelChanged)
    Q_PROPERTY(AutoPlaySettings* settings READ settings CONSTANT)

public:
    // A pause drawn uniformly from a closed range of seconds.
    struct PauseRange {
        double min;
        double max;
    };

    static constexpr Scheduler::Duration kDealPause{600};
    static constexpr Scheduler::Duration kPollPause{120};
    static constexpr Scheduler::Duration kBetweenHands{2600};

    static PauseRange thinkRange(AutoPlaySettings::Speed speed);
    static PauseRange highlightRange(AutoPlaySettings::Speed speed);
    // A pause from the range, from the system source, in whole milliseconds.
    static Scheduler::Duration drawPause(PauseRange range);

    explicit SoloAutoPlayController(QObject* parent = nullptr);
    ~SoloAutoPlayController() override;

    // Stops any running loop, then plays the game: the hand in progress, or a new one when the
    // game is over. `chain` asks for hand after hand, when the settings allow it. False only
    // without a game.
    Q_INVOKABLE bool start(SoloGameModel* game, bool chain);
    // Ends the bot and hands the game back to the user.
    Q_INVOKABLE void stop();

    bool isActive() const { return m_isActive; }
    int handsPlayed() const { return m_handsPlayed; }
    int handsWon() const { return m_handsWon; }
    bool isBetweenHands() const { return m_isBetweenHands; }
    const std::optional<SoloHandTile::ID>& focusTileID() const { return m_focusTileID; }
    QString focusTileIDText() const;
    QString statusLabel() const;
    AutoPlaySettings* settings() const { return &m_settings; }
    SoloGameModel* game() const { return m_game.data(); }

Q_SIGNALS:
    void isActiveChanged();
    void handsPlayedChanged();
    void handsWonChanged();
    void isBetweenHandsChanged();
    void focusTileIDChanged();
    void statusLabelChanged();

private:
    // The steps of the loop, each after the wait before it.
    void playHand();
    void playSteps();
    void handEnded();

    // The game of a run still going on; none when the run is over.
    SoloGameModel* gameOfTheRun();
    void wait(Scheduler::Duration pause, std::function<void()> next);
    template <class T>
    void assign(T& field, T value, void (SoloAutoPlayController::*changed)());
    void setFocus(std::optional<SoloHandTile::ID> id);

    bool m_isActive = false;
    int m_handsPlayed = 0;
    int m_handsWon = 0;
    bool m_isBetweenHands = false;
    std::optional<SoloHandTile::ID> m_focusTileID;
    AutoPlaySettings& m_settings;
    TaskSlot m_loopTask;
    QPointer<SoloGameModel> m_game;
    bool m_chaining = false;
};
