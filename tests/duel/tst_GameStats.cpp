// The statistics files on disk: written only when switched on, byte for byte, in submission
// order on the worker, and never at the cost of a records file that cannot be read back.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "duel/GameStats.h"
#include "duel/StatsFolder.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"

using duel::testing::StatsFolder;

namespace {

// The fields follow the key order of the encoded record, from finishedAt to appVersion. The half
// second in the time shows that fractions survive encoding.
GameStats::BoardResult clearedTurtle() {
    return {757382400.5, "cleared", "3D", "Hard", "Turtle", 3, 0, 95, "1.4 (57)"};
}

// Its 19 reshuffles put this board in the report's list of five or more, where the 3 of the
// cleared board do not. The whole-second time must still be written with a trailing .0.
GameStats::BoardResult abandonedCross() {
    return {757382520.0, "abandoned", "2D", "Easy", "Cross", 19, 12, 140, "1.4 (57)"};
}

// The exact bytes expected on disk: no spaces, fixed key order and no newline at the end.
const QByteArray kOneRecord =
    "[{\"finishedAt\":757382400.5,\"outcome\":\"cleared\",\"dimension\":\"3D\","
    "\"difficulty\":\"Hard\",\"layout\":\"Turtle\",\"reshuffles\":3,\"tilesLeft\":0,"
    "\"seconds\":95,\"appVersion\":\"1.4 (57)\"}]";

const QByteArray kTwoRecords =
    "[{\"finishedAt\":757382400.5,\"outcome\":\"cleared\",\"dimension\":\"3D\","
    "\"difficulty\":\"Hard\",\"layout\":\"Turtle\",\"reshuffles\":3,\"tilesLeft\":0,"
    "\"seconds\":95,\"appVersion\":\"1.4 (57)\"},"
    "{\"finishedAt\":757382520.0,\"outcome\":\"abandoned\",\"dimension\":\"2D\","
    "\"difficulty\":\"Easy\",\"layout\":\"Cross\",\"reshuffles\":19,\"tilesLeft\":12,"
    "\"seconds\":140,\"appVersion\":\"1.4 (57)\"}]";

// Worked from the two records: one of two abandoned is 50.0%, and 3 + 19 reshuffles make 22, or
// 11.00 per board. The finish times lie 119.5 s apart, which gives 1 whole minute, while the
// playing times would add up to 235 s. The literal is split after \xa5 because a hex escape would
// otherwise take in the digit 5 that follows.
const QByteArray kTwoRecordsReport =
    "\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94"
    "\x80\xe2\x94\x80 WATCH BOT PLAY \xe2\x80\x94 STATS \xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2"
    "\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\n"
    "version:   1.4 (57)\n"
    "boards:    2 over 1 min\n"
    "cleared:   1\n"
    "ABANDONED: 1   (50.0%)  <- should be 0\n"
    "reshuffles: 22 total, 11.00 per board\n"
    "\n"
    "ABANDONED BY SHAPE \xe2\x80\x94 this is where to look:\n"
    "  1\xc3\x97  2D Easy Cross\n"
    "\n"
    "boards needing \xe2\x89\xa5"
    "5 reshuffles: 1\n"
    "  1\xc3\x97  2D Easy Cross\n"
    "\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94"
    "\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2"
    "\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80"
    "\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94"
    "\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2"
    "\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80";

// The folder must already exist, since opening a file does not create it. A failed QVERIFY returns
// from this helper only, and the calling test runs on, though it is marked as failed. The bytes
// are flushed when the QFile goes out of scope.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

}  // namespace

// The tests share one pattern: switch the statistics on, queue work with submit and writeReport,
// call drain to wait for the worker, and only then read the files. Reading before drain would race
// with the worker's thread. Temporary defaults and a stats folder are made anew for each test.
class GameStatsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TemporaryDefaults> m_defaults;
    std::unique_ptr<StatsFolder> m_stats;

    QString folder() const { return m_stats->folder(); }
    QString records() const { return m_stats->records(); }
    QString report() const { return m_stats->report(); }
    QByteArray readAll(const QString& path) const { return m_stats->read(path); }
    // Returns bare file names, so callers join them to the folder before reading. A missing folder
    // gives an empty list.
    QStringList asideFiles() const {
        return QDir(folder()).entryList({"game_stats.unreadable-*.json"}, QDir::Files);
    }
    static void enable(bool on) { StatsFolder::enable(on); }

private Q_SLOTS:
    void init() {
        m_defaults = std::make_unique<TemporaryDefaults>();
        m_stats = std::make_unique<StatsFolder>();
    }
    // Torn down in the reverse order of init, so the stats folder helper never outlives the
    // temporary defaults.
    void cleanup() {
        m_stats.reset();
        m_defaults.reset();
    }

    // The switch is off unless the key is set; off, not even the folder is made.
    void switchedOffWritesNothing_data() {
        QTest::addColumn<bool>("setKey");
        QTest::newRow("missing") << false;
        QTest::newRow("false") << true;
    }
    void switchedOffWritesNothing() {
        QFETCH(bool, setKey);
        // The "missing" row leaves the key unwritten, so it tests the default, while the "false"
        // row stores an explicit false.
        if (setKey) {
            enable(false);
        }
        QVERIFY(!GameStats::isEnabled());
        GameStats::submit(clearedTurtle());
        GameStats::writeReport();
        // Waiting here matters even though nothing should be queued: a write made late by the
        // worker would otherwise escape the check below.
        GameStats::drain();
        QVERIFY(!QFileInfo::exists(folder()));
    }

    // The flag is read once: a change of the key counts from the next launch.
    void enabledFlagIsReadOnce() {
        enable(true);
        QVERIFY(GameStats::isEnabled());
        Defaults::shared().set(GameStats::kEnabledKey, false);
        QVERIFY(GameStats::isEnabled());
    }

    void appendsInOrderAndRewritesTheReport() {
        enable(true);
        GameStats::submit(clearedTurtle());
        // Draining between the two submissions makes the second one append to a list already on
        // disk, instead of both being written in one pass.
        GameStats::drain();
        QCOMPARE(readAll(records()), kOneRecord);
        GameStats::submit(abandonedCross());
        GameStats::writeReport();  // comes after the append queued before it
        GameStats::drain();
        QCOMPARE(readAll(records()), kTwoRecords);
        QCOMPARE(readAll(report()), kTwoRecordsReport);
        QVERIFY(asideFiles().isEmpty());
    }

    void reportWithoutRecordsSaysSo() {
        enable(true);
        GameStats::writeReport();
        GameStats::drain();
        // The report is written even when there are no boards, but asking for it must not create
        // an empty records file.
        QCOMPARE(readAll(report()), QByteArray("[stats] no boards recorded"));
        QVERIFY(!QFileInfo::exists(records()));
    }

    // An unreadable records file reads as empty but is kept aside, byte for byte, before the
    // next record starts a new list.
    void unreadableRecordsAreMovedAsideNotOverwritten_data() {
        QTest::addColumn<QByteArray>("content");
        // Dropping the first and last byte removes the list brackets and leaves a valid JSON
        // object, so it is the shape that is refused and not the syntax.
        QTest::newRow("one object, not a list") << kOneRecord.mid(1, kOneRecord.size() - 2);
        // 120 bytes end inside the first record, within its tilesLeft key, so not even one record
        // is complete.
        QTest::newRow("cut short") << kTwoRecords.left(120);
        // appVersion is the key left out.
        QTest::newRow("a key missing") << QByteArray(
            "[{\"finishedAt\":1,\"outcome\":\"cleared\",\"dimension\":\"3D\","
            "\"difficulty\":\"Hard\",\"layout\":\"Turtle\",\"reshuffles\":3,"
            "\"tilesLeft\":0,\"seconds\":95}]");
        // The brackets and quotes are well formed; only the bytes ff and fe, which never occur in
        // UTF-8, make it unreadable.
        QTest::newRow("not UTF-8") << QByteArray("[\"\xff\xfe\"]");
    }
    void unreadableRecordsAreMovedAsideNotOverwritten() {
        QFETCH(QByteArray, content);
        enable(true);
        QDir().mkpath(folder());
        writeAll(records(), content);
        // A report only reads the records: the bad file counts as empty and stays in place. It is
        // moved aside by the submission further down, which needs the name for a new list.
        GameStats::writeReport();
        GameStats::drain();
        QCOMPARE(readAll(report()), QByteArray("[stats] no boards recorded"));
        QCOMPARE(readAll(records()), content);

        GameStats::submit(abandonedCross());
        GameStats::drain();
        const QStringList aside = asideFiles();
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(QDir(folder()).filePath(aside.first())), content);
        // The new list holds the submitted record alone; nothing is salvaged from the file set
        // aside.
        QCOMPARE(GameStats::decode(readAll(records())),
                 std::optional(std::vector{abandonedCross()}));
        // A second unreadable file in the same second gets a name of its own.
        writeAll(records(), content);
        GameStats::submit(clearedTurtle());
        GameStats::drain();
        QCOMPARE(asideFiles().size(), 2);
    }

    void oversizedRecordsAreKeptAside() {
        enable(true);
        QDir().mkpath(folder());
        {
            QFile file(records());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Resizing gives a file one byte over the limit without building its content in
            // memory. The enclosing block closes it before the worker is asked to touch it.
            QVERIFY(file.resize(GameStats::kMaxRecordsFileBytes + 1));
        }
        GameStats::submit(clearedTurtle());
        GameStats::drain();
        QCOMPARE(asideFiles().size(), 1);
        QCOMPARE(readAll(records()), kOneRecord);
    }

    // Decoding is strict: every key with its own type; extra keys are read past.
    void decodingIsStrict_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("accepted");
        // The pieces leave two gaps, the value of finishedAt after head and that of reshuffles
        // after middle. Each row built from them fills both and so varies one detail of an
        // otherwise valid record.
        const QByteArray head = "[{\"finishedAt\":";
        const QByteArray middle =
            ",\"outcome\":\"cleared\",\"dimension\":\"3D\",\"difficulty\":\"Hard\","
            "\"layout\":\"Turtle\",\"reshuffles\":";
        const QByteArray tail = ",\"tilesLeft\":0,\"seconds\":95,\"appVersion\":\"1.4 (57)\"}]";
        QTest::newRow("whole") << head + "5" + middle + "3" + tail << true;
        QTest::newRow("empty list") << QByteArray("[]") << true;
        QTest::newRow("extra key") << head + "5,\"note\":\"x\"" + middle + "3" + tail << true;
        QTest::newRow("reshuffles as text") << head + "5" + middle + "\"3\"" + tail << false;
        QTest::newRow("reshuffles as a fraction") << head + "5" + middle + "3.5" + tail << false;
        // This is 2^64 - 1, which fits an unsigned 64-bit integer but not a signed one. The same
        // number is accepted further down under an extra key, where its value is not used.
        QTest::newRow("reshuffles past 64 bits")
            << head + "5" + middle + "18446744073709551615" + tail << false;
        QTest::newRow("date as text") << head + "\"today\"" + middle + "3" + tail << false;
        // 1e999 is valid JSON syntax but exceeds the largest double, about 1.8e308.
        QTest::newRow("date out of range") << head + "1e999" + middle + "3" + tail << false;
        QTest::newRow("null outcome")
            << QByteArray(head + "5" + middle + "3" + tail).replace("\"cleared\"", "null") << false;
        QTest::newRow("nested deeper") << QByteArray("[[[[1]]]]") << false;
        // Extra keys are passed over only when they hold plain values; a nested list makes the
        // whole file unreadable.
        QTest::newRow("extra key holding a list")
            << head + "5,\"note\":[1]" + middle + "3" + tail << false;
        QTest::newRow("extra keys holding plain values")
            << head + "5,\"a\":null,\"b\":true,\"c\":1.5,\"d\":18446744073709551615" + middle +
                   "3" + tail
            << true;
        QTest::newRow("a number in the list") << QByteArray("[1]") << false;
        QTest::newRow("two lists") << QByteArray("[][]") << false;
        // A repeated key does not cause a refusal. Only acceptance is checked, not whether 7 or 3
        // is kept.
        QTest::newRow("a key twice") << head + "5" + middle + "7,\"reshuffles\":3" + tail << true;
        QTest::newRow("object") << QByteArray("{}") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void decodingIsStrict() {
        QFETCH(QByteArray, json);
        QFETCH(bool, accepted);
        QCOMPARE(GameStats::decode(json).has_value(), accepted);
    }

    void encodingRoundTrips() {
        const std::vector<GameStats::BoardResult> results = {clearedTurtle(), abandonedCross()};
        const auto bytes = GameStats::encode(results);
        QVERIFY(bytes);
        QCOMPARE(*bytes, kTwoRecords);
        QCOMPARE(GameStats::decode(*bytes), std::optional(results));
        // A text that is not UTF-8 cannot be written, so nothing is.
        auto broken = clearedTurtle();
        // A lone ff byte is not valid UTF-8. One such text makes encode return no value for the
        // whole list.
        broken.appVersion = std::string(1, static_cast<char>(0xff));
        QVERIFY(!GameStats::encode({broken}));
    }

    // The game never waits for the files: while the worker is busy with a large records file,
    // queuing records and report requests returns at once, and what piled up is written in one
    // pass, in order, the report covering every record.
    void requestsNeverWaitForTheWorker() {
        enable(true);
        QDir().mkpath(folder());
        std::vector<GameStats::BoardResult> many(20000, clearedTurtle());
        // Written directly, before any request is queued, so the first report has 20000 records to
        // read and keeps the worker busy while the loop below queues more.
        writeAll(records(), *GameStats::encode(many));
        QElapsedTimer clock;
        clock.start();
        GameStats::writeReport();
        for (int i = 0; i < 5; ++i) {
            GameStats::submit(abandonedCross());
            GameStats::writeReport();
        }
        // The 100 ms cover all eleven calls, six reports and five submissions, and are measured
        // before drain, which does wait.
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
        GameStats::drain();
        const auto written = GameStats::decode(readAll(records()));
        QVERIFY(written);
        QCOMPARE(written->size(), many.size() + 5);
        QCOMPARE(written->back(), abandonedCross());
        // Repeats in memory what the worker should have done to the file, 20005 records in all, so
        // the report must equal the text made from the full list and not from a partial one.
        many.insert(many.end(), 5, abandonedCross());
        QCOMPARE(readAll(report()), QByteArray::fromStdString(duel::reportText(many)));
    }

    void theWorkerIsOneNamedThread() {
        QThread* queue = GameStats::queue();
        QCOMPARE(queue->objectName(), QStringLiteral("org.quillmoor.divoziz.stats"));
        QVERIFY(queue != QThread::currentThread());
        QVERIFY(queue->isRunning());
        // Asking again must give the same thread, since the order of the writes rests on a single
        // worker.
        QCOMPARE(GameStats::queue(), queue);
    }
};

// The guiless main creates only a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(GameStatsTest)
#include "tst_GameStats.moc"
