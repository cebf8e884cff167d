// The Solo game model: the deal, the sounds of each step, the win with its best score, streak and
// Orb rewards, the paid actions, damaged stored records, and what QML sees of it.
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include <set>

#include "SoloFixture.h"
#include "classic-solo/SoloHandModel.h"
#include "foundation/AppLanguageStore.h"
#include "foundation/L10n.h"

using namespace solo::testing;

// Tests the Solo game model through its public operations, with walls laid out tile by tile so
// that each draw is known in advance. A fresh environment around each test records the sounds and
// holds the Orbs, the stored records and the day. Most tests start a model on a wall, discard,
// declare or buy, then compare the state with the sounds, signals and rewards that came of it.
// Sounds add up in the environment, so tests clear them just before the step they measure. The
// translation test plays the rules object directly, without the model.
class SoloGameModelTest : public QObject {
    Q_OBJECT

private:
    // Built by init and dropped by cleanup around each test function, and around each data row, so
    // no Orbs, sounds or records pass from one to the next.
    std::unique_ptr<SoloEnvironment> m_env;

    // Wins the laid-out quick hand as the player; returns the model.
    std::unique_ptr<SoloGameModel> humanWin(SoloGameModel* reuse = nullptr,
                                            SoloDifficulty difficulty = SoloDifficulty::easy) {
        // Holds a model only if this helper made one. With reuse given, the returned pointer is
        // null and the caller goes on using its own model.
        std::unique_ptr<SoloGameModel> owned;
        SoloGameModel* model = reuse;
        if (!model) {
            owned = std::make_unique<SoloGameModel>();
            model = owned.get();
        }
        // Difficulty is set before the deal, since it decides the draw budget and the score
        // multiplier of the hand about to be won.
        model->setDifficulty(difficulty);
        model->newGame(quickWinWall());
        // QVERIFY returns without a value on failure, which a function returning a pointer cannot
        // do, hence the void lambda. A failure leaves only the lambda, and the helper still
        // returns.
        [&] {
            QVERIFY(model->canDeclareWin());
            QVERIFY(model->declareWin());
        }();
        return owned;
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<SoloEnvironment>(); }
    void cleanup() {
        // The selected language lives in a shared store, and the translation test leaves it on
        // Japanese. Without this, later tests that compare English texts would depend on the order
        // they run in.
        AppLanguageStore::shared().setSelected(AppLanguage::en);
        m_env.reset();
    }

    // Modes are 0 quick and 1 classic, difficulties 0 easy to 2 hard. The hand already includes
    // the first draw, so hand and wall add up to 140 in each row: 11 + 129 or 14 + 126. The draws
    // left are the budget less that draw, for example 50 - 1 = 49 on medium.
    void aNewGameDealsAndDrawsOnce_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("hand");
        QTest::addColumn<int>("wall");
        QTest::addColumn<int>("drawsLeft");
        QTest::newRow("quick easy") << 0 << 0 << 11 << 129 << 69;
        QTest::newRow("quick medium") << 0 << 1 << 11 << 129 << 49;
        QTest::newRow("classic hard") << 1 << 2 << 14 << 126 << 34;
    }
    void aNewGameDealsAndDrawsOnce() {
        QFETCH(int, mode);
        QFETCH(int, difficulty);
        QFETCH(int, hand);
        QFETCH(int, wall);
        QFETCH(int, drawsLeft);
        SoloGameModel model;
        model.setModeIndex(mode);
        model.setDifficultyIndex(difficulty);
        model.newGame();
        QCOMPARE(model.handModel()->rowCount(), hand);
        QCOMPARE(model.wallCount(), wall);
        QCOMPARE(model.drawsLeft(), drawsLeft);
        QCOMPARE(model.drawsUsed(), 1);
        QCOMPARE(model.stateName(), QStringLiteral("playing"));
        QVERIFY(model.canDeclareWinNow());
        QVERIFY(!model.recommendedDiscardIDText().isEmpty());
        // The drawn tile is looked up by its ID, which shows that it was added to the hand's rows
        // and not just remembered.
        QVERIFY(model.handModel()->rowOf(model.lastDrawnIDText()) >= 0);
    }

    void aNewModelDealsNothingAndStartsQuickAndMedium() {
        SoloGameModel model;
        QCOMPARE(model.handModel()->rowCount(), 0);
        QCOMPARE(model.modeName(), QStringLiteral("Quick"));
        QCOMPARE(model.difficultyName(), QStringLiteral("Medium"));
        QCOMPARE(model.drawBudget(), 50);
        QCOMPARE(model.difficultyNames(), (QStringList{"Easy", "Medium", "Hard"}));
        QCOMPARE(model.modeNames(), (QStringList{"Quick", "Classic"}));
    }

    // A new game must pick a back other than the current one, with exactly one signal. Thirty
    // games are enough here for all five styles to turn up.
    void theBacksChangeWithEveryGame() {
        SoloGameModel model;
        QSet<int> seen;
        for (int i = 0; i < 30; ++i) {
            const int before = model.backStyleIndex();
            QSignalSpy spy(&model, &SoloGameModel::backStyleChanged);
            model.newGame();
            QVERIFY(model.backStyleIndex() != before);
            QCOMPARE(spy.count(), 1);
            seen.insert(model.backStyleIndex());
        }
        QCOMPARE(seen.size(), 5);
    }

    void everyNewGameIsAnnouncedFirst() {
        SoloGameModel model;
        // Starts at -1, so a signal that never came cannot pass for the expected count of 0. The
        // slot runs during newGame, and an empty hand there proves the signal precedes the deal.
        int handWhenAnnounced = -1;
        connect(&model, &SoloGameModel::newGameStarting, this,
                [&] { handWhenAnnounced = model.handModel()->rowCount(); });
        model.newGame();
        QCOMPARE(handWhenAnnounced, 0);
    }

    // The deal's draw makes no progress sound; a discard clicks; a draw that makes the hand ready
    // sounds the hint, one that adds a set or the pair the match, one that completes it the hint
    // first.
    void theSoundsOfEachStep() {
        // The draw of 9m completes 789m and brings the progress to three sets, which would sound
        // the match after a discard. Here it comes with the deal and stays silent.
        auto silent = modelOn(wallFor("123m 456m 78m 1p 9p", "9m"));
        QCOMPARE(silent->setsProgress(), 3);
        QCOMPARE(m_env->effects(), QStringList{});

        // Nothing is waited for at first. Throwing 6z draws 9m, and 7m 9m then waits for 8m once
        // 5z goes: the hint. Throwing 5z draws that 8m, which makes three sets and the pair 11p:
        // the hint, then the match.
        auto model = modelOn(wallFor("123m 456m 7m 11p 5z", "6z 9m 8m"));
        QVERIFY(model->waits().isEmpty());
        QVERIFY(model->discard(idOf(*model, "6z")));
        QCOMPARE(m_env->effects(), (QStringList{"click", "hint"}));
        m_env->clearEffects();
        QVERIFY(model->discard(idOf(*model, "5z")));
        QCOMPARE(m_env->effects(), (QStringList{"click", "hint", "match"}));
        QVERIFY(model->canDeclareWin());
        m_env->clearEffects();
        QVERIFY(model->declareWin());
        // Only the first sound is compared, because this is the day's first win and the reward
        // payment plays a sound of its own after it.
        QCOMPARE(m_env->effects().first(), QStringLiteral("win"));

        // Completing on the deal's draw: the hint alone.
        m_env->clearEffects();
        auto complete = modelOn(quickWinWall());
        QVERIFY(complete->canDeclareWin());
        QCOMPARE(m_env->effects(), (QStringList{"hint"}));
    }

    void aKongSoundsTheMatchAndDrawsFromTheFront() {
        // Ten tiles are dealt and 9p is drawn; 5z lies ready as the replacement for the kong. The
        // offer's code 0 stands for 1m.
        auto model = modelOn(wallFor("1111m 234s 567p", "9p", "5z"));
        QCOMPARE(model->kongOffers().size(), 1);
        QCOMPARE(model->kongOffers().first().toMap().value("code").toInt(), 0);
        QSignalSpy tail(model.get(), &SoloGameModel::tailTakenChanged);
        QSignalSpy used(model.get(), &SoloGameModel::drawsUsedChanged);
        m_env->clearEffects();
        // The replacement is counted in tailTaken and leaves drawsUsed alone, so a kong costs
        // nothing of the draw budget.
        QVERIFY(model->declareKong(0));
        QCOMPARE(m_env->effects().first(), QStringLiteral("match"));
        QCOMPARE(model->tailTaken(), 1);
        QCOMPARE(tail.count(), 1);
        QCOMPARE(used.count(), 0);
        QCOMPARE(model->kongs().size(), 1);
        // A quick hand needs three sets, and the kong is one of them, so two remain to be made
        // from the hand. The progress still counts all three: the kong, 234s and 567p.
        QCOMPARE(model->groupsNeeded(), 2);
        QCOMPARE(model->setsProgress(), 3);
        // The four 1m have left the hand, so the same code is refused the second time, as is a
        // code with no kong on offer.
        QVERIFY(!model->declareKong(0));
        QVERIFY(!model->declareKong(99));
    }

    // The discard after the last draw loses: the error sound, and only a human loss ends the
    // streak.
    void aLossEndsOnlyTheHumansStreak() {
        auto model = humanWin();
        QCOMPARE(model->winStreak(), 1);
        // The bot loses first, while the streak is still 1 and can be seen to survive. The human
        // loss then takes it to 0; in the other order the bot's case would prove nothing.
        for (bool bot : {true, false}) {
            model->setAutoPlaying(bot);
            model->newGame(wallFor("123m 456m 789m 1p", kDeadDraws));
            // On easy, 69 draws are left after the deal. Each throw uses one, so the loop stops
            // with the last drawn tile still in hand, and the throw after it is the losing one.
            while (model->drawsLeft() > 0) {
                QVERIFY(throwDrawn(*model));
            }
            m_env->clearEffects();
            QVERIFY(throwDrawn(*model));
            QCOMPARE(model->stateName(), QStringLiteral("lost"));
            QCOMPARE(m_env->effects(), (QStringList{"click", "error"}));
            QCOMPARE(model->winStreak(), bot ? 1 : 0);
        }
    }

    // A fifth win in a row, the first of a new day and a new best: 3 + 2 + 5 Orbs, three reasons.
    void theDaysFirstWinThatIsANewBestAndAFifthInARow() {
        SoloGameModel model;
        // These four wins share one day and one score, so only the first can pay the daily and
        // best-score rewards, and none reaches the fifth in a row.
        for (int i = 0; i < 4; ++i) {
            humanWin(&model);
        }
        QCOMPARE(model.winStreak(), 4);
        const qint64 best = model.bestScore();
        // Moving the day on makes the daily reward due again for the fifth win.
        m_env->setDay(QDate(2026, 3, 3));
        const qint64 before = SoloEnvironment::orbs();
        // The wall is the same as before, so a new best has to come from the higher multiplier of
        // the hard difficulty.
        humanWin(&model, SoloDifficulty::hard);
        QVERIFY(model.lastScore() > best);
        QVERIFY(model.isNewBest());
        QCOMPARE(model.bestScore(), model.lastScore());
        QCOMPARE(Defaults::shared().integer(SoloGameModel::kBestScoreKey, -1), model.lastScore());
        QCOMPARE(model.winStreak(), 5);
        QCOMPARE(model.lastWinOrbs(), 10);
        QCOMPARE(model.lastWinReasons(),
                 (QStringList{"Daily first win  +3", "New best score  +2", "5-win streak  +5"}));
        QCOMPARE(SoloEnvironment::orbs(), before + 10);
        // The stored reward date is the start of the local day, not the moment of the win.
        QCOMPARE(Defaults::shared().date(SoloGameModel::kLastDailyWinRewardKey)->toLocalTime(),
                 QDateTime(QDate(2026, 3, 3), QTime(0, 0)));
        QCOMPARE(SoloEnvironment::humanWins(), 5);
    }

    // The second win of a day, neither a best nor a fifth: nothing is paid, the ledger not called.
    void aSecondWinTheSameDayPaysNothing() {
        SoloGameModel model;
        humanWin(&model);
        QCOMPARE(model.lastWinOrbs(), 5);  // the day's first win and a first best
        const qint64 before = SoloEnvironment::orbs();
        // The spy tells a payment of zero from no payment at all: an unchanged balance alone would
        // not show whether the ledger was called.
        QSignalSpy balance(&EconomyManager::shared(), &EconomyManager::orbBalanceChanged);
        m_env->clearEffects();
        humanWin(&model);
        QCOMPARE(model.lastWinOrbs(), 0);
        QVERIFY(model.lastWinReasons().isEmpty());
        QCOMPARE(balance.count(), 0);
        QCOMPARE(SoloEnvironment::orbs(), before);
        // One win sound, the model's own: the ledger's payment would have played a second.
        QCOMPARE(m_env->effects().count(QStringLiteral("win")), 1);
        // An equal score is no new best.
        QVERIFY(!model.isNewBest());
        QCOMPARE(model.bestScore(), model.lastScore());
    }

    // The score, its breakdown and the rewards belong to one hand and go with the next deal. The
    // streak spans hands and stays at 1.
    void aNewGameClearsTheLastWinsRewards() {
        SoloGameModel model;
        humanWin(&model);
        QVERIFY(model.isNewBest());
        model.newGame();
        QVERIFY(!model.isNewBest());
        QCOMPARE(model.lastWinOrbs(), 0);
        QVERIFY(model.lastWinReasons().isEmpty());
        QVERIFY(!model.hasScoreBreakdown());
        QCOMPARE(model.lastScore(), 0);
        QCOMPARE(model.winStreak(), 1);
    }

    // While the bot plays, the draw declares at once: scored the same, but nothing of the
    // player's changes.
    void aBotWinPaysAndCountsNothing() {
        SoloGameModel model;
        model.setDifficulty(SoloDifficulty::easy);
        // Has to be set before newGame, because the deal's own draw completes this hand and the
        // win is declared inside that call.
        model.setAutoPlaying(true);
        model.newGame(quickWinWall());
        QCOMPARE(model.stateName(), QStringLiteral("won"));
        QVERIFY(!model.canDeclareWin());
        // The easy multiplier leaves the points as they are: 160 + 39 early-win points = 199.
        QCOMPARE(model.lastScore(), 199);
        QVERIFY(model.hasScoreBreakdown());
        QCOMPARE(model.bestScore(), 0);
        QVERIFY(!model.isNewBest());
        QCOMPARE(model.winStreak(), 0);
        QCOMPARE(model.lastWinOrbs(), 0);
        QCOMPARE(SoloEnvironment::orbs(), 0);
        // The keys must be absent, not just zero: a bot win may not write the player's records at
        // all.
        QVERIFY(!Defaults::shared().contains(SoloGameModel::kLastDailyWinRewardKey));
        QVERIFY(!Defaults::shared().contains(SoloGameModel::kBestScoreKey));
        QCOMPARE(SoloEnvironment::humanWins(), 0);
        // The same deal played by a human sounds the hint for a complete hand; the bot's win is
        // declared at once and only the win is heard.
        QCOMPARE(m_env->effects(), (QStringList{"win"}));
    }

    void declaringNeedsACompleteHandInPlay() {
        // 123m 456m 789m are three sets, but 1p and 5z make no pair, so the hand is one tile short
        // of a win.
        auto model = modelOn(wallFor("123m 456m 789m 1p", "5z"));
        QSignalSpy state(model.get(), &SoloGameModel::stateChanged);
        m_env->clearEffects();
        QVERIFY(!model->declareWin());
        QCOMPARE(state.count(), 0);
        QCOMPARE(m_env->effects(), QStringList{});
        QCOMPARE(SoloEnvironment::humanWins(), 0);
    }

    void theScoreCardInTheChosenLanguage() {
        // Medium is used because its multiplier is not 1, so the card's last line has a visible
        // effect on the score.
        auto model = humanWin(nullptr, SoloDifficulty::medium);
        const QVariantList lines = model->scoreLines();
        QStringList names;
        for (const QVariant& line : lines) {
            names << line.toMap().value("name").toString();
        }
        // The order matters as well: first the patterns, then the multiplier their faan give, then
        // the early-win points, and last the difficulty factor.
        QCOMPARE(names, (QStringList{"All runs 平胡", "Self-drawn 自摸", "Concealed hand 門清",
                                     "3 faan → ×8", "Early win 早", "Medium ×1.6"}));
        QCOMPARE(lines.last().toMap().value("value").toString(), QStringLiteral("×1.60"));
        // (160 + 39 early-win points of 49 / 50) × 1.6
        QCOMPARE(model->lastScore(), 318);
    }

    void theHintOddsAsAPercentage() {
        // Throwing 3p keeps 3z, and only a second 3z can then complete the pair. One of its four
        // copies is in the hand, which leaves three live.
        auto model = modelOn(wallFor("123m 456m 789m 3p", "3z"));
        QCOMPARE(model->hintLive(), 3);
        QCOMPARE(model->hintPercent(), int(std::lround(model->hintOdds() * 100)));
        QVERIFY(model->hintPercent() > 0);
        const QVariantMap tile = model->recommendedDiscard();
        QCOMPARE(tile.value("displayName").toString(), QStringLiteral("3 Circle"));
        QCOMPARE(model->waits().size(), 1);
        QCOMPARE(model->waits().first().toMap().value("assetName").toString(),
                 QStringLiteral("trad_wind_west"));
    }

    // Every text a Solo card and its rewards can show has its translation in each language.
    void everySoloTextIsTranslated() {
        // A set, since the same texts come back from several hands. It is filled first from the
        // score cards and labels, then by hand, and only afterwards checked in each language.
        std::set<std::string> keys;
        // Takes the key of a text and those of its values that are words, as they are looked up
        // separately. Texts not marked for lookup are shown as they are and need no translation.
        auto collect = [&keys](const SoloText& text) {
            if (!text.lookedUp) {
                return;
            }
            keys.insert(text.key);
            for (const SoloTextValue& value : text.values) {
                // The factors ("1.6") are values without a translation of their own.
                if (!value.isNumber && !std::isdigit(static_cast<unsigned char>(value.text[0]))) {
                    keys.insert(value.text);
                }
            }
        };
        std::vector<SoloGame> games;
        // Plays a hand to its win on the rules object. Unlike the model, that object does not draw
        // by itself after a discard or a kong, so each step is followed by a draw; the first flag
        // is true for a kong's replacement.
        auto won = [&](SoloDifficulty difficulty, SoloHandMode mode, std::vector<SoloTile> wall,
                       const std::vector<std::string>& kongs) {
            SoloGame game(countingIds());
            game.setDifficulty(difficulty);
            game.setMode(mode);
            game.deal(std::move(wall));
            game.draw(false, false);
            for (const std::string& kong : kongs) {
                QVERIFY(game.declareKong(tile(kong)));
                game.draw(true, false);
            }
            // Throws each drawn tile until one completes the hand, so the wall has to hold the
            // winner within the draw budget.
            while (!game.canDeclareWin()) {
                QVERIFY(game.discard(*game.lastDrawnID()));
                game.draw(false, false);
            }
            QVERIFY(game.declareWin());
            for (const SoloScoreItem& item : game.lastScoreBreakdown()->items) {
                collect(item.name);
            }
            collect(game.lastScoreBreakdown()->multiplierLabel);
        };
        // The multiplier label exists without a deal, so each pairing of difficulty and mode is
        // covered without playing a hand for it.
        for (SoloDifficulty difficulty : kAllSoloDifficulties) {
            for (SoloHandMode mode : kAllSoloHandModes) {
                SoloGame game(countingIds());
                game.setDifficulty(difficulty);
                game.setMode(mode);
                collect(game.scoreBreakdown().multiplierLabel);
            }
        }
        won(SoloDifficulty::easy, SoloHandMode::quick, quickWinWall(), {});
        // Both kongs are declared, and the replacements 9p and 7p turn 56p 9p into 567p and the
        // pair 99p. This brings in the score lines that need a kong.
        won(SoloDifficulty::easy, SoloHandMode::quick, wallFor("1111m 2222m 56p", "9p", "9p 7p"),
            {"1m", "2m"});
        won(SoloDifficulty::easy, SoloHandMode::quick, wallFor("123m 456m 789m 1p", "1f 1p"), {});
        // The 34 tiles before 1p do not help the hand, so the win comes on draw 35, the last of
        // the hard budget.
        won(SoloDifficulty::hard, SoloHandMode::quick,
            wallFor("123m 456m 789m 1p", "1111z 2222z 3333z 4444z 5555z 6666z 7777z 111s 222s 1p"),
            {});
        // These texts do not come from a score card, so they are added by hand. The streak reason
        // is listed as its format, because translations are looked up by key and not by the
        // finished text with its number.
        for (const char* reason : {"Daily first win  +3", "New best score  +2",
                                   "%lld-win streak  +5", "NEXT HAND…", "BOT PLAYING"}) {
            keys.insert(reason);
        }
        // A lower limit on the collected keys, so that a collector that stops finding texts cannot
        // let the test pass on a nearly empty set.
        QVERIFY2(keys.size() >= 17, qPrintable(QString::number(keys.size())));
        for (const char* language : {"zh-Hant", "zh-Hans", "ja"}) {
            AppLanguageStore::shared().setSelectedRaw(QString::fromLatin1(language));
            for (const std::string& key : keys) {
                const QString english = QString::fromStdString(key);
                // A format of placeholders alone reads the same in every language.
                if (!QString(english)
                         .remove(QStringLiteral("%lld"))
                         .contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) {
                    continue;
                }
                // A result equal to the English key counts as a missing translation.
                QVERIFY2(localizedString(key.c_str()) != english,
                         qPrintable(QStringLiteral("%1: %2").arg(language, english)));
            }
        }
    }

    void theWinPreviewIsWhatDeclaringScores() {
        auto model = modelOn(quickWinWall(), SoloHandMode::quick, SoloDifficulty::medium);
        QCOMPARE(model->winPreviewFaan(), 3);
        // Read before declaring, since the preview falls to 0 once the hand is won.
        const qint64 preview = model->winPreviewPoints();
        QVERIFY(model->declareWin());
        QCOMPARE(model->lastScore(), preview);
        QCOMPARE(model->winPreviewPoints(), 0);
    }

    // Five tiles beyond the budget: Extend adds five, for 2 Orbs, and the next costs 3.
    void extendWithFiveSpareTiles() {
        auto model = modelOn(wallFor("123m 456m 789m 1p", kDeadDraws, "", false),
                             SoloHandMode::quick, SoloDifficulty::hard);
        QCOMPARE(model->wallCount() - model->drawsLeft(), 5);
        // No Orbs have been given yet, so canExtend answers from the tiles and not from the
        // balance. It is buyExtend that refuses when the price cannot be paid.
        QVERIFY(model->canExtend());
        QCOMPARE(model->extendCost(), 2);
        SoloEnvironment::setOrbs(1);
        // The price is 2 and the balance 1: the refusal takes nothing and does not count as an
        // extension.
        QVERIFY(!model->buyExtend());
        QCOMPARE(SoloEnvironment::orbs(), 1);
        QCOMPARE(model->extendsUsed(), 0);
        SoloEnvironment::setOrbs(4);
        m_env->clearEffects();
        QVERIFY(model->buyExtend());
        QCOMPARE(SoloEnvironment::orbs(), 2);
        QCOMPARE(model->drawsLeft(), 34 + 5);
        QCOMPARE(model->extendCost(), 3);
        QCOMPARE(m_env->effects(), (QStringList{"shuffle"}));
        // The 39 draws left now equal the whole wall, so there is nothing to extend by and the
        // balance stays at 2.
        QVERIFY(!model->canExtend());
        QVERIFY(!model->buyExtend());
        QCOMPARE(SoloEnvironment::orbs(), 2);
    }

    // Extend on a lost game draws at once, and the draw may complete the hand.
    void extendOnALostGameDrawsAtOnce() {
        // Quick hard: the 35 draws of the budget bring nothing, the 36th the winner.
        auto model = modelOn(wallFor("123m 456m 789m 1p",
                                     "1111z 2222z 3333z 4444z 5555z 6666z 7777z 111s 222s 3s 1p"),
                             SoloHandMode::quick, SoloDifficulty::hard);
        // The deal makes draw 1 and the first 34 throws make draws 2 to 35. The 35th throw finds
        // the budget used up and loses, which ends the loop.
        while (model->stateName() == QStringLiteral("playing")) {
            QVERIFY(throwDrawn(*model));
        }
        QCOMPARE(model->drawsUsed(), 35);
        // Calls extend directly, which needs no Orbs. The full step is eight draws when the wall
        // has them: 35 + 8 - 36 = 7 left after the draw made at once.
        QVERIFY(model->extend());
        QCOMPARE(model->stateName(), QStringLiteral("playing"));
        QCOMPARE(model->drawsUsed(), 36);
        QCOMPARE(model->drawsLeft(), 7);
        QVERIFY(model->canDeclareWin());
    }

    // The hint is shown only when its Orb was taken.
    void aHintIsBoughtOnlyWithTheOrbTaken() {
        auto model = modelOn(wallFor("123m 456m 789m 1p", "5z"));
        m_env->clearEffects();
        // With no Orbs the purchase fails, and it must also be silent, as the sound would suggest
        // a hint was given.
        QVERIFY(!model->buyHint());
        QCOMPARE(m_env->effects(), QStringList{});
        SoloEnvironment::setOrbs(1);
        m_env->clearEffects();
        QVERIFY(model->buyHint());
        QCOMPARE(SoloEnvironment::orbs(), 0);
        QCOMPARE(m_env->effects(), (QStringList{"hint"}));
        // A won hand takes no hint.
        model->newGame(quickWinWall());
        QVERIFY(model->declareWin());
        // Set after the win, because the win itself can pay Orbs and would blur the comparison
        // with 5.
        SoloEnvironment::setOrbs(5);
        m_env->clearEffects();
        QVERIFY(!model->buyHint());
        QCOMPARE(SoloEnvironment::orbs(), 5);
        QCOMPARE(m_env->effects(), QStringList{});
    }

    // Covers values of the wrong type, a number out of range and empty texts. Each must read as no
    // record: a best of 0 and a daily reward still due.
    void damagedRecordsReadAsAbsent_data() {
        QTest::addColumn<QVariant>("best");
        QTest::addColumn<QVariant>("lastReward");
        QTest::newRow("text") << QVariant("lots") << QVariant("yesterday");
        QTest::newRow("negative best, number for a date") << QVariant(-40) << QVariant(17);
        QTest::newRow("empty") << QVariant("") << QVariant("");
    }
    void damagedRecordsReadAsAbsent() {
        QFETCH(QVariant, best);
        QFETCH(QVariant, lastReward);
        // Written raw and before the model is built, so the model meets the damaged values when it
        // first reads its records.
        Defaults::shared().setRaw(SoloGameModel::kBestScoreKey, best);
        Defaults::shared().setRaw(SoloGameModel::kLastDailyWinRewardKey, lastReward);
        SoloGameModel model;
        QCOMPARE(model.bestScore(), 0);
        humanWin(&model);
        QVERIFY(model.isNewBest());
        QCOMPARE(model.lastWinReasons(),
                 (QStringList{"Daily first win  +3", "New best score  +2"}));
        // The win replaces the damaged value with a proper number; the default of -1 would show if
        // it were still unreadable.
        QCOMPARE(Defaults::shared().integer(SoloGameModel::kBestScoreKey, -1), model.lastScore());
    }

    void aStoredBestScoreIsReadBack() {
        // Far above the 199 points of this win, so the stored best has to survive it.
        Defaults::shared().set(SoloGameModel::kBestScoreKey, qint64(5000));
        SoloGameModel model;
        QCOMPARE(model.bestScore(), 5000);
        humanWin(&model);
        QVERIFY(!model.isNewBest());
        QCOMPARE(model.bestScore(), 5000);
    }

    // The hand row's list: a discard and its draw remove one row and insert one, and the marks
    // follow the analysis.
    void theHandListChangesRowByRow() {
        auto model = modelOn(wallFor("123m 456m 78m 1p 9p", "5z 9m"));
        SoloHandModel& hand = *model->handModel();
        QCOMPARE(hand.rowCount(), 11);
        const int drawnRow = hand.rowOf(model->lastDrawnIDText());
        QCOMPARE(hand.get(drawnRow).value("isDrawn").toBool(), true);
        QCOMPARE(hand.get(drawnRow).value("code").toInt(), tile("5z").orderIndex());
        QCOMPARE(hand.get(drawnRow).value("displayName").toString(), QStringLiteral("Red Dragon"));
        QSignalSpy inserted(&hand, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&hand, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&hand, &QAbstractItemModel::modelReset);
        QSignalSpy count(&hand, &SoloHandModel::countChanged);
        // Row 0 is not touched by the discard. Its ID is compared again later to show that the row
        // was kept, and after a new game that it is gone.
        const QString kept = hand.get(0).value("tileId").toString();
        QVERIFY(model->discard(idOf(*model, "5z")));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(removed.count(), 1);
        // A reset would pass the content checks too, but views would then rebuild every tile
        // instead of moving one.
        QCOMPARE(reset.count(), 0);
        // One row goes and one comes, so the count is 11 before and after and is not announced as
        // changed.
        QCOMPARE(count.count(), 0);
        QCOMPARE(hand.get(0).value("tileId").toString(), kept);
        // The 9 of characters came in at its sorted place, just drawn.
        const int row = hand.rowOf(model->lastDrawnIDText());
        // The tiles 1m to 8m take rows 0 to 7, so 9m belongs in row 8, ahead of 1p and 9p.
        QCOMPARE(row, 8);
        // The second argument of rowsInserted is the first new row.
        QCOMPARE(inserted.first().at(1).toInt(), row);
        QCOMPARE(hand.get(row).value("assetName").toString(), QStringLiteral("trad_char_9"));
        int recommended = 0;
        QStringList roles;
        for (int i = 0; i < hand.rowCount(); ++i) {
            recommended += hand.get(i).value("isRecommended").toBool() ? 1 : 0;
            roles << hand.get(i).value("role").toString();
        }
        // Exactly one tile carries the recommendation. The nine characters form three melds, and
        // 1p and 9p are left over as floaters.
        QCOMPARE(recommended, 1);
        QCOMPARE(roles,
                 (QStringList(9, QStringLiteral("meld")) + QStringList{"floater", "floater"}));
        // A new game brings new tiles: every row goes and the new ones come in.
        model->newGame();
        QCOMPARE(hand.rowCount(), 11);
        QCOMPARE(hand.rowOf(kept), -1);
    }

    // A refused operation publishes nothing.
    void aRefusedOperationPublishesNothing() {
        auto model = modelOn(wallFor("123m 456m 789m 1p", "5z"));
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        const QMetaObject& meta = SoloGameModel::staticMetaObject;
        // Starting at methodOffset leaves out the signals inherited from the base class. Going
        // through the meta-object means a signal added to the model later is covered without a
        // change here.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() == QMetaMethod::Signal) {
                // QSignalSpy expects the text that the SIGNAL macro makes, which is the signature
                // with a 2 in front.
                spies.push_back(std::make_unique<QSignalSpy>(
                    model.get(), QByteArray("2" + method.methodSignature()).constData()));
            }
        }
        // The hand list is an object of its own, so its signals are not among those gathered
        // above.
        QSignalSpy rows(model->handModel(), &QAbstractItemModel::rowsInserted);
        m_env->clearEffects();
        // Each call is refused for its own reason: an unknown ID, an empty ID, a code with no kong
        // on offer, an incomplete hand and no Orbs to pay with.
        QVERIFY(!model->discard(QStringLiteral("not-an-id")));
        QVERIFY(!model->discard(SoloHandTile::ID{}));
        QVERIFY(!model->declareKong(3));
        QVERIFY(!model->declareWin());
        QVERIFY(!model->buyExtend());
        // Setting the value it already has must count as no change, or a binding that writes back
        // would set off needless updates.
        model->setDifficulty(model->difficulty());
        for (const auto& spy : spies) {
            QCOMPARE(spy->count(), 0);
        }
        QCOMPARE(rows.count(), 0);
        QCOMPARE(m_env->effects(), QStringList{});
    }
};

// The model is tested without a window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(SoloGameModelTest)
#include "tst_SoloGameModel.moc"
