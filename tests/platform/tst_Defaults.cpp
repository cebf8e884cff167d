// Stored settings come back typed after a restart, and a value that does not parse as the
// requested type reads as the caller's default.
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "platform/Defaults.h"
#include "support/TestSupport.h"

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
};

QTEST_GUILESS_MAIN(DefaultsTest)
#include "tst_Defaults.moc"
