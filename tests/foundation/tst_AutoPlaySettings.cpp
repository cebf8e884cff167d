// The Watch Bot Play settings: what a first start and a damaged store load, and what each
// assignment writes.
#include <QSignalSpy>
#include <QTest>

#include "foundation/AppLanguageStore.h"
#include "foundation/AutoPlaySettings.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"

using Speed = AutoPlaySettings::Speed;

// Each test builds an AutoPlaySettings over a temporary store and compares what the object reports
// or writes. init() and cleanup() run around a test function and around each of its data rows, so
// a row does not see what the one before it stored. The first tests cover loading, with and
// without stored values; the last two cover writing and the texts in another language.
class AutoPlaySettingsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TemporaryDefaults> m_defaults;
    Defaults& defaults() { return Defaults::shared(); }

private Q_SLOTS:
    void init() { m_defaults = std::make_unique<TemporaryDefaults>(); }
    void cleanup() { m_defaults.reset(); }

    // Reading an absent key must not write the default back: the store still has no keys after the
    // four getters were called.
    void aFirstStartLoadsTheDefaultsAndStoresNothing() {
        AutoPlaySettings settings;
        QCOMPARE(settings.speed(), Speed::medium);
        QVERIFY(settings.chainBoards());
        QVERIFY(!settings.recordingMode());
        QVERIFY(settings.rotateVariety());
        QVERIFY(defaults().keys().isEmpty());
    }

    void storedSpeed_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<Speed>("speed");
        QTest::newRow("Slow") << QVariant(QStringLiteral("Slow")) << Speed::slow;
        QTest::newRow("Medium") << QVariant(QStringLiteral("Medium")) << Speed::medium;
        QTest::newRow("Fast") << QVariant(QStringLiteral("Fast")) << Speed::fast;
        // The match is exact. Another letter case or a leading space is not mended but falls back
        // to medium.
        QTest::newRow("other letter case") << QVariant(QStringLiteral("slow")) << Speed::medium;
        QTest::newRow("another word") << QVariant(QStringLiteral("Ludicrous")) << Speed::medium;
        QTest::newRow("padded") << QVariant(QStringLiteral(" Fast")) << Speed::medium;
        // 2 is not taken as a position in the list of speeds, which would give Fast when counted
        // from 0.
        QTest::newRow("a number") << QVariant(2) << Speed::medium;
    }
    void storedSpeed() {
        QFETCH(QVariant, stored);
        QFETCH(Speed, speed);
        // The value is in the store before the object is made, as it would be at a program start.
        defaults().setRaw(AutoPlaySettings::kSpeedKey, stored);
        AutoPlaySettings settings;
        QCOMPARE(settings.speed(), speed);
        QCOMPARE(defaults().raw(AutoPlaySettings::kSpeedKey), stored);  // loading writes nothing
    }

    // One stored value goes to two switches with opposite defaults, which tells a fallback from a
    // conversion. If 7 were read as true, both columns would be true; the row expects true and
    // false, the two defaults.
    void storedSwitches_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("chainBoards");    // default true
        QTest::addColumn<bool>("recordingMode");  // default false
        QTest::newRow("true") << QVariant(true) << true << true;
        QTest::newRow("false") << QVariant(false) << false << false;
        QTest::newRow("a word") << QVariant(QStringLiteral("maybe")) << true << false;
        QTest::newRow("a count") << QVariant(7) << true << false;
        QTest::newRow("a list") << QVariant(QStringList{"true"}) << true << false;
    }
    void storedSwitches() {
        QFETCH(QVariant, stored);
        QFETCH(bool, chainBoards);
        QFETCH(bool, recordingMode);
        defaults().setRaw(AutoPlaySettings::kChainBoardsKey, stored);
        defaults().setRaw(AutoPlaySettings::kRecordingModeKey, stored);
        AutoPlaySettings settings;
        QCOMPARE(settings.chainBoards(), chainBoards);
        QCOMPARE(settings.recordingMode(), recordingMode);
    }

    // The values assigned all differ from the defaults, so the second object cannot pass by
    // falling back to them.
    void everyAssignmentIsStoredAtOnce() {
        AutoPlaySettings settings;
        // Made after the settings object, the spies count the assignments alone: five writes for
        // five calls, but one speedChanged, because the speed changed once.
        QSignalSpy writes(&defaults(), &Defaults::changed);
        QSignalSpy speedChanges(&settings, &AutoPlaySettings::speedChanged);
        settings.setSpeed(Speed::fast);
        settings.setSpeed(Speed::fast);  // the same again is written again
        settings.setChainBoards(false);
        settings.setRecordingMode(true);
        settings.setRotateVariety(false);
        QCOMPARE(writes.count(), 5);
        QCOMPARE(speedChanges.count(), 1);
        QCOMPARE(defaults().string(AutoPlaySettings::kSpeedKey), QStringLiteral("Fast"));

        AutoPlaySettings reloaded;
        QCOMPARE(reloaded.speed(), Speed::fast);
        QVERIFY(!reloaded.chainBoards());
        QVERIFY(reloaded.recordingMode());
        QVERIFY(!reloaded.rotateVariety());
    }

    void speedTextsFollowTheLanguage() {
        AutoPlaySettings settings;
        QSignalSpy texts(&settings, &AutoPlaySettings::speedsChanged);
        AppLanguageStore::shared().setSelected(AppLanguage::ja);
        QCOMPARE(texts.count(), 1);
        // This list is a snapshot in Japanese. The label follows the language, while raw keeps the
        // word that goes into the store, so Fast stays Fast.
        const QVariantList speeds = settings.speeds();
        QCOMPARE(speeds.size(), 3);
        QCOMPARE(speeds[0].toMap().value("label").toString(), QStringLiteral("ゆっくり"));
        QCOMPARE(speeds[2].toMap().value("raw").toString(), QStringLiteral("Fast"));
        // Back in English the list is asked for again, since the snapshot above still holds the
        // Japanese labels.
        AppLanguageStore::shared().setSelected(AppLanguage::en);
        QCOMPARE(AutoPlaySettings::summary(Speed::medium),
                 QStringLiteral("Steady, human-looking pace."));
        QCOMPARE(settings.speeds()[1].toMap().value("label").toString(), QStringLiteral("Medium"));
    }
};

QTEST_GUILESS_MAIN(AutoPlaySettingsTest)
#include "tst_AutoPlaySettings.moc"
