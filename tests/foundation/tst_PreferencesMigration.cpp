// The one-time carry-over from a sandboxed install: which keys travel, what a damaged old file
// means, and that it happens once.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include "foundation/EconomyManager.h"
#include "foundation/PreferencesMigration.h"
#include "platform/Defaults.h"
#include "platform/PropertyList.h"
#include "platform/WallClock.h"
#include "support/FakeAudio.h"
#include "support/TestSupport.h"

namespace {

// Serves both as the desktop file name the migration depends on and as the folder and file name
// inside the old path, so the two cannot drift apart.
const QString kAppId = QStringLiteral("org.quillmoor.divoziz");

// Wraps a body in a valid header and root element, so a test case differs from a good file only in
// its body. Cases that need a broken wrapper build their bytes without it or cut the result short.
QByteArray plist(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

// Console lines of the foundation, collected while a test runs.
QStringList& consoleLines() {
    // A message handler is a plain function with no access to the test object, so the lines live
    // in a function-local static. It outlasts each test, which is why init() empties it.
    static QStringList lines;
    return lines;
}
// Keeps messages whose category starts with "divoziz" and drops the others. The category pointer
// may be null, hence the fallback to an empty string before the comparison.
void collect(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (QByteArray(context.category ? context.category : "").startsWith("divoziz")) {
        consoleLines() << message;
    }
}

}  // namespace

// Each test starts with fresh defaults and an empty sandbox folder, usually writes an old file
// below the temporary home, runs migrateSandboxPreferences() and then looks at the new defaults
// and the collected console lines. Comparing the complete key list, instead of probing single
// keys, also catches keys that should not have travelled.
class PreferencesMigrationTest : public QObject {
    Q_OBJECT

private:
    // One directory for the whole class, with HOME pointing at it, so the tests do not touch the
    // home of whoever runs them. Only its .var folder is cleared between tests.
    QTemporaryDir m_home;
    std::unique_ptr<TemporaryDefaults> m_defaults;
    QtMessageHandler m_previous = nullptr;

    Defaults& defaults() { return Defaults::shared(); }

    // Puts content where a sandboxed install would have kept its preferences. A failing QVERIFY in
    // here returns from this helper only, so the calling test still runs on, although it is
    // already marked as failed.
    void writeOldFile(const QByteArray& content) {
        const QString path = sandboxPreferencesPath(m_home.path(), kAppId);
        // QFile does not create missing folders, and init() has removed the whole .var tree.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is closed when it goes out of scope, so the content is on disk before the
        // caller starts the migration.
        file.write(content);
    }

private Q_SLOTS:
    void initTestCase() {
        qputenv("HOME", m_home.path().toUtf8());
        QGuiApplication::setDesktopFileName(kAppId);
        // The previous handler is kept so that cleanupTestCase() can put it back.
        m_previous = qInstallMessageHandler(collect);
    }
    void cleanupTestCase() { qInstallMessageHandler(m_previous); }
    void init() {
        m_defaults = std::make_unique<TemporaryDefaults>();
        consoleLines().clear();
        // m_home outlives the single test; without this an old file from the test before would be
        // migrated by the next one.
        QDir(m_home.path() + QStringLiteral("/.var")).removeRecursively();
    }

    void theOldFileLivesInTheSandboxFolder() {
        QCOMPARE(sandboxPreferencesPath(QStringLiteral("/home/mei"), kAppId),
                 QStringLiteral("/home/mei/.var/app/org.quillmoor.divoziz/config/"
                                "org.quillmoor.divoziz.plist"));
    }

    // The flag is set even when there was nothing to carry, and without a console line.
    // itHappensOnce builds on this.
    void withoutAnOldInstallOnlyTheFlagIsSet() {
        migrateSandboxPreferences();
        QCOMPARE(defaults().keys(), QStringList{kSandboxMigrationFlagKey});
        QVERIFY(defaults().boolValue(kSandboxMigrationFlagKey, false));
        QVERIFY(consoleLines().isEmpty());
    }

    void theBalanceTravelsAndThePlatformsKeysStayBehind() {
        writeOldFile(
            plist("<dict>"
                  "<key>UserOrbBalance</key><integer>37</integer>"
                  "<key>NSWindow Frame main</key><string>0 0 1280 720</string>"
                  "<key>AppleLanguages</key><array><string>ja</string></array>"
                  "</dict>"));
        migrateSandboxPreferences();
        // The number counts what was carried, not what was read: the file holds three keys, and
        // the ones starting with NS and Apple are left out.
        QCOMPARE(consoleLines(),
                 QStringList{"[migration] carried 1 preference(s) out of the sandbox container"});
        QCOMPARE(defaults().integer(QStringLiteral("UserOrbBalance"), 0), qint64(37));
        QVERIFY(!defaults().contains(QStringLiteral("AppleLanguages")));

        // The ledger then starts from the carried balance.
        const QDateTime now = QDateTime::currentDateTime();
        // The lambda holds its own copy of now, so each reading gives the same moment. With the
        // login date set to that moment before initialize(), no daily bonus can be added to the
        // 37.
        WallClock::replaceForTests([now] { return now; });
        defaults().setDate(EconomyManager::kLoginDateKey, now);
        VirtualClock clock;
        FakeSound sound;
        EconomyManager ledger;
        ledger.initialize();
        // Gives steps that initialize() queued without delay their turn before the balance is
        // read.
        clock.advance(Scheduler::Duration(0));
        QCOMPARE(ledger.orbBalance(), qint64(37));
        WallClock::replaceForTests({});
    }

    // The filter goes by prefix and letter case. "com.apple." includes its final dot, so
    // "com.applesauce.x" travels, while plain "Apple" has no such boundary and also holds back
    // "Applesauce".
    void theFilter_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("carried");
        QTest::newRow("a record") << "BestTime_2D_Easy" << true;
        QTest::newRow("a newer setting") << "audio.sfxMuted" << true;
        QTest::newRow("NS") << "NSNavLastRootDirectory" << false;
        QTest::newRow("Apple") << "AppleLocale" << false;
        QTest::newRow("any word after Apple") << "Applesauce" << false;
        QTest::newRow("com.apple.") << "com.apple.trackpad.scaling" << false;
        QTest::newRow("not quite com.apple.") << "com.applesauce.x" << true;
        QTest::newRow("letter case counts") << "nsHidden" << true;
        QTest::newRow("in the middle") << "MyNSKey" << true;
    }
    void theFilter() {
        QFETCH(QString, key);
        QFETCH(bool, carried);
        // Checks the predicate alone first, then the same key through a whole migration, so a
        // filter that is right but not applied would still fail.
        QCOMPARE(!isPlatformPreferenceKey(key), carried);
        // The key goes into the XML unescaped; a new row containing & or < would have to be
        // escaped here.
        writeOldFile(plist("<dict><key>" + key.toUtf8() + "</key><integer>1</integer></dict>"));
        migrateSandboxPreferences();
        QCOMPARE(defaults().contains(key), carried);
    }

    // Both keys are in the old file, but only TotalPlayerXP is missing from the new defaults. The
    // balance stays 12 instead of becoming 37, and the console line counts 1, not 2.
    void valuesOfTheNewInstallWin() {
        defaults().set(QStringLiteral("UserOrbBalance"), qint64(12));
        writeOldFile(
            plist("<dict><key>UserOrbBalance</key><integer>37</integer>"
                  "<key>TotalPlayerXP</key><integer>900</integer></dict>"));
        migrateSandboxPreferences();
        QCOMPARE(defaults().integer(QStringLiteral("UserOrbBalance"), 0), qint64(12));
        QCOMPARE(defaults().integer(QStringLiteral("TotalPlayerXP"), 0), qint64(900));
        QCOMPARE(consoleLines(),
                 QStringList{"[migration] carried 1 preference(s) out of the sandbox container"});
    }

    void itHappensOnce() {
        // This run finds no old file and still sets the flag. The file written afterwards is
        // therefore ignored by the second run.
        migrateSandboxPreferences();
        writeOldFile(plist("<dict><key>UserOrbBalance</key><integer>37</integer></dict>"));
        migrateSandboxPreferences();
        QVERIFY(!defaults().contains(QStringLiteral("UserOrbBalance")));
    }

    void withoutAnApplicationIdNothingIsRead() {
        writeOldFile(plist("<dict><key>UserOrbBalance</key><integer>37</integer></dict>"));
        QGuiApplication::setDesktopFileName(QString());
        migrateSandboxPreferences();
        // The id is restored before the comparison, because a failing QCOMPARE returns at once and
        // would leave later tests without it.
        QGuiApplication::setDesktopFileName(kAppId);
        QCOMPARE(defaults().keys(), QStringList{kSandboxMigrationFlagKey});
    }

    // One key for each value type, with true and false apart, nine in all. The values are compared
    // only after the file is read again, so a type lost on writing would show up here.
    void everyKindOfValueSurvivesARestart() {
        writeOldFile(
            plist("<dict>"
                  "<key>count</key><integer>-42</integer>"
                  "<key>big</key><integer>9223372036854775807</integer>"
                  "<key>ratio</key><real>0.75</real>"
                  "<key>name</key><string>Mei &amp; Jun &lt;3</string>"
                  "<key>on</key><true/>"
                  "<key>off</key><false/>"
                  "<key>LastLoginDate</key><date>2024-11-02T08:30:00Z</date>"
                  "<key>blob</key><data>\n  AAEC\n  /w==\n</data>"
                  "<key>list</key><array><string>a</string><string>b</string></array>"
                  "</dict>"));
        migrateSandboxPreferences();
        QCOMPARE(consoleLines(),
                 QStringList{"[migration] carried 9 preference(s) out of the sandbox container"});
        Defaults::useFile(m_defaults->path());  // read back from the file, as at the next start
        Defaults& d = defaults();
        QCOMPARE(d.integer("count", 0), qint64(-42));
        // The largest 64-bit signed integer must still pass; one more is a damaged value in the
        // table below.
        QCOMPARE(d.integer("big", 0), std::numeric_limits<qint64>::max());
        QCOMPARE(d.real("ratio", 0), 0.75);
        QCOMPARE(d.string("name"), QStringLiteral("Mei & Jun <3"));
        // Each fallback is the opposite of the expected value, so a missing key cannot pass for a
        // stored one.
        QCOMPARE(d.boolValue("on", false), true);
        QCOMPARE(d.boolValue("off", true), false);
        QCOMPARE(d.date("LastLoginDate"),
                 std::optional(QDateTime(QDate(2024, 11, 2), QTime(8, 30), Qt::UTC)));
        // The line breaks and spaces inside the data element do not count. The length is given
        // because the expected bytes begin with a zero, which would otherwise end the literal.
        QCOMPARE(d.raw("blob").toByteArray(), QByteArray("\x00\x01\x02\xff", 4));
        QCOMPARE(d.stringList("list"), (QStringList{"a", "b"}));
    }

    // One fault anywhere discards the whole file: several rows hold a perfectly good balance of 37
    // beside or before the damage, and it must not be carried either.
    void aDamagedOldFileCarriesNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not XML") << QByteArray("UserOrbBalance=37\n");
        QTest::newRow("binary form") << QByteArray("bplist00\xd1\x01\x02", 11);
        QTest::newRow("root is an array") << plist("<array><integer>37</integer></array>");
        QTest::newRow("root is no plist") << QByteArray("<dict><key>a</key><true/></dict>");
        // The first 120 bytes end inside the DOCTYPE, before the root element.
        QTest::newRow("cut off")
            << plist("<dict><key>UserOrbBalance</key><integer>37</integer>").left(120);
        QTest::newRow("a key without value") << plist("<dict><key>UserOrbBalance</key></dict>");
        QTest::newRow("a value without key") << plist("<dict><integer>37</integer></dict>");
        // Leading digits are not enough; the whole text has to be a number.
        QTest::newRow("integer that is none")
            << plist("<dict><key>UserOrbBalance</key><integer>37 Orbs</integer></dict>");
        QTest::newRow("integer past 64 bits") << plist(
            "<dict><key>UserOrbBalance</key><integer>9223372036854775808</integer></dict>");
        QTest::newRow("real that is no number")
            << plist("<dict><key>ratio</key><real>nan</real></dict>");
        QTest::newRow("date that is none")
            << plist("<dict><key>LastLoginDate</key><date>yesterday</date></dict>");
        QTest::newRow("bad base64") << plist("<dict><key>blob</key><data>AA*C</data></dict>");
        QTest::newRow("unknown element") << plist("<dict><key>a</key><uid>3</uid></dict>");
        QTest::newRow("text inside true") << plist("<dict><key>a</key><true>no</true></dict>");
        QTest::newRow("element inside a string")
            << plist("<dict><key>a</key><string>x<b/>y</string></dict>");
        QTest::newRow("two roots") << plist("<dict></dict><dict></dict>");
        // The 40 arrays are properly closed, so depth is the only thing wrong with this row.
        QByteArray deep;
        for (int i = 0; i < 40; ++i) {
            deep += "<array>";
        }
        for (int i = 0; i < 40; ++i) {
            deep += "</array>";
        }
        QTest::newRow("nested too deep") << plist(
            "<dict><key>UserOrbBalance</key><integer>37</integer><key>x</key>" + deep + "</dict>");
        // The padding alone is as long as the limit, so the surrounding markup pushes the file
        // past it.
        QTest::newRow("too large")
            << plist("<dict><key>UserOrbBalance</key><integer>37</integer><key>pad</key><string>" +
                     QByteArray(PropertyList::kMaxBytes, 'x') + "</string></dict>");
    }
    void aDamagedOldFileCarriesNothing() {
        QFETCH(QByteArray, content);
        writeOldFile(content);
        migrateSandboxPreferences();
        // The flag is set here too, so a damaged file is not tried again at the next start.
        QCOMPARE(defaults().keys(), QStringList{kSandboxMigrationFlagKey});
        QVERIFY(consoleLines().isEmpty());
        // The old file is left as it was.
        QFile file(sandboxPreferencesPath(m_home.path(), kAppId));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
};

// No GUI application is created; setDesktopFileName() is static and works without one.
QTEST_GUILESS_MAIN(PreferencesMigrationTest)
#include "tst_PreferencesMigration.moc"
