// Stored settings come back typed after a restart, and a value that does not parse as the
// requested type reads as the caller's default. What a copy stopped in the middle of a write
// leaves beside the file is removed at start when it is provably stale, and no record is lost.
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Defaults.h"
#include "platform/SettingsFiles.h"
#include "support/TestSupport.h"

namespace {

// The lock a writer of this machine makes, naming the given process and program.
QByteArray lockOf(qint64 pid, const QString& program,
                  const QByteArray& boot = QSysInfo::bootUniqueId(),
                  const QString& host = QSysInfo::machineHostName(),
                  const QByteArray& machine = QSysInfo::machineUniqueId()) {
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n' +
           machine + '\n' + boot + '\n';
}

QString thisProgram() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// The pid of a process that has ended.
qint64 endedPid() {
    QProcess process;
    process.start(QStringLiteral("/bin/true"), {});
    if (!process.waitForStarted()) {
        return -1;
    }
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

bool writeFile(const QString& path, const QByteArray& contents, int ageSeconds = 0) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) < 0) {
        return false;
    }
    return ageSeconds == 0 || file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                               QFileDevice::FileModificationTime);
}

// The helper process of the kill test: writes records 0, 1, 2, ... of 64 KB each into the
// settings file, saying the number of each once it is written, until it is killed.
int writeRecords(const QString& path) {
    Defaults::useFile(path);
    const QString filler(64 * 1024, QLatin1Char('r'));
    for (int i = 0;; ++i) {
        Defaults::shared().set(QStringLiteral("record%1").arg(i), filler + QString::number(i));
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}

}  // namespace

class DefaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedValuesSurviveARestart() {
        TemporaryDefaults file;
        Defaults& d = Defaults::shared();
        d.set(QStringLiteral("flag"), true);
        d.set(QStringLiteral("count"), qint64(9007199254740993));
        d.set(QStringLiteral("ratio"), 0.25);
        d.set(QStringLiteral("name"), QStringLiteral("jade"));
        d.set(QStringLiteral("list"), QStringList{QStringLiteral("zh-Hant")});
        const QDateTime when(QDate(2026, 12, 18), QTime(23, 59, 58, 125), Qt::UTC);
        d.setDate(QStringLiteral("when"), when);

        // A second store on the same file sees only the INI text, as after a restart.
        Defaults::useFile(file.path());
        QCOMPARE(d.boolValue(QStringLiteral("flag"), false), true);
        QCOMPARE(d.integer(QStringLiteral("count"), 0), qint64(9007199254740993));
        QCOMPARE(d.real(QStringLiteral("ratio"), 0), 0.25);
        QCOMPARE(d.string(QStringLiteral("name")), QStringLiteral("jade"));
        QCOMPARE(d.stringList(QStringLiteral("list")), QStringList{QStringLiteral("zh-Hant")});
        QCOMPARE(d.date(QStringLiteral("when")), std::optional<QDateTime>(when));
    }

    void unparsableValuesReadAsTheDefault_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("word") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("number with junk") << "12x";
        QTest::newRow("float for an integer") << "1.5";
    }
    void unparsableValuesReadAsTheDefault() {
        QFETCH(QString, stored);
        TemporaryDefaults file;
        {
            QSettings raw(file.path(), QSettings::IniFormat);
            raw.setValue(QStringLiteral("key"), stored);
        }
        Defaults::useFile(file.path());
        Defaults& d = Defaults::shared();
        QCOMPARE(d.integer(QStringLiteral("key"), 7), qint64(7));
        QCOMPARE(d.boolValue(QStringLiteral("key"), true), true);
        QVERIFY(!d.date(QStringLiteral("key")).has_value());
        QCOMPARE(d.optionalInteger(QStringLiteral("key")), std::optional<qint64>());
    }

    void missingKeysReadAsTheDefault() {
        TemporaryDefaults file;
        Defaults& d = Defaults::shared();
        QCOMPARE(d.integer(QStringLiteral("none"), -3), qint64(-3));
        QCOMPARE(d.real(QStringLiteral("none"), 1.5), 1.5);
        QCOMPARE(d.string(QStringLiteral("none"), QStringLiteral("x")), QStringLiteral("x"));
        QVERIFY(d.stringList(QStringLiteral("none")).isEmpty());
        QVERIFY(!d.contains(QStringLiteral("none")));
    }

    void everyWriteAndRemovalIsAnnounced() {
        TemporaryDefaults file;
        Defaults& d = Defaults::shared();
        QSignalSpy spy(&d, &Defaults::changed);
        d.set(QStringLiteral("a"), 1);
        d.remove(QStringLiteral("a"));
        d.remove(QStringLiteral("a"));  // nothing left to remove: no signal
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("a"));
    }

    // At start a lock that a stopped writer left is removed at once, with the temporary files of
    // its write; a lock that may still be held keeps everything, and the settings stay whole.
    void leftoversOfAnInterruptedWriteAreRemovedAtStart_data() {
        QTest::addColumn<QByteArray>("lock");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("removed");
        const qint64 ended = endedPid();
        QVERIFY(ended > 0);
        QTest::newRow("empty") << QByteArray() << 10 << true;
        QTest::newRow("cut in the pid") << QByteArray("4242") << 10 << true;
        QTest::newRow("cut after the program") << QByteArray("4242\nDivoziz") << 10 << true;
        QTest::newRow("just written and empty") << QByteArray() << 0 << true;
        QTest::newRow("not a pid") << QByteArray("\xff\xfe\x00\n\x01\n\n") << 10 << true;
        QTest::newRow("pid zero") << lockOf(0, thisProgram()) << 10 << true;
        QTest::newRow("a process that ended") << lockOf(ended, thisProgram()) << 0 << true;
        QTest::newRow("before the last boot")
            << lockOf(getpid(), thisProgram(), "another-boot") << 0 << true;
        QTest::newRow("a pid now running another program")
            << lockOf(getpid(), QStringLiteral("not-") + thisProgram()) << 0 << true;
        QTest::newRow("a live process") << lockOf(getpid(), thisProgram()) << 10 << false;
        QTest::newRow("another machine")
            << lockOf(ended, thisProgram(), "another-boot", QStringLiteral("elsewhere.invalid"),
                      "another-machine")
            << 10 << false;
    }
    void leftoversOfAnInterruptedWriteAreRemovedAtStart() {
        QFETCH(QByteArray, lock);
        QFETCH(int, ageSeconds);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Divoziz.ini"));
        {
            QSettings earlier(path, QSettings::IniFormat);
            earlier.setValue(QStringLiteral("UserOrbBalance"), 145);
        }
        const QStringList temporaries{QStringLiteral("Divoziz.ini.itckTx"),
                                      QStringLiteral("Divoziz.ini.QwErTy")};
        const QStringList others{
            QStringLiteral("Divoziz.ini.bak"), QStringLiteral("Divoziz.ini.ab12CD"),
            QStringLiteral("Other.ini.itckTx"), QStringLiteral("houseads-catalog.json")};
        for (const QString& name : temporaries + others) {
            QVERIFY(writeFile(dir.filePath(name), "[General]\nUserOrbBalance=150\n"));
        }
        QVERIFY(writeFile(path + QStringLiteral(".lock"), lock, ageSeconds));

        QElapsedTimer started;
        started.start();
        Defaults::useFile(path);
        QCOMPARE(QFile::exists(path + QStringLiteral(".lock")), !removed);
        for (const QString& name : temporaries) {
            QCOMPARE(QFile::exists(dir.filePath(name)), !removed);
        }
        for (const QString& name : others) {
            QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
        }
        QCOMPARE(Defaults::shared().integer(QStringLiteral("UserOrbBalance"), 0), qint64(145));
        if (removed) {
            // The first write goes through at once.
            Defaults::shared().set(QStringLiteral("UserOrbBalance"), qint64(150));
            QVERIFY2(started.elapsed() < 5000, qPrintable(QString::number(started.elapsed())));
            QSettings after(path, QSettings::IniFormat);
            QCOMPARE(after.value(QStringLiteral("UserOrbBalance")).toLongLong(), qint64(150));
            QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
        }
        TemporaryDefaults elsewhere;  // nothing keeps pointing into the folder
    }

    // A writer killed again and again in the middle of its writes: after each start every
    // record it had finished is there, and nothing it left behind is.
    void aWriterKilledMidWriteLosesNoRecord() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Divoziz.ini"));
        int confirmed = -1;
        for (int kill = 0; kill < 8; ++kill) {
            QProcess writer;
            writer.start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--write-records"), path});
            QVERIFY(writer.waitForStarted());
            // Each run finishes a few records more, then dies in the middle of the next.
            int lastOfRun = confirmed;
            while (lastOfRun < confirmed + 3 && writer.waitForReadyRead(10000)) {
                while (writer.canReadLine()) {
                    lastOfRun = writer.readLine().trimmed().toInt();
                }
            }
            QVERIFY(lastOfRun >= confirmed + 3);
            QTest::qSleep(kill * 3);
            writer.kill();
            writer.waitForFinished();
            confirmed = lastOfRun;

            Defaults::useFile(path);
            const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            QCOMPARE(left, QStringList{QStringLiteral("Divoziz.ini")});
            for (int i = 0; i <= confirmed; ++i) {
                QVERIFY2(Defaults::shared().contains(QStringLiteral("record%1").arg(i)),
                         qPrintable(QString::number(i)));
            }
        }
        TemporaryDefaults elsewhere;
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--write-records") == 0) {
        QCoreApplication app(argc, argv);
        return writeRecords(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    DefaultsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Defaults.moc"
