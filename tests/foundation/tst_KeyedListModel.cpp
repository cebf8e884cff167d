// The keyed list base: what a new list does to the rows on show, as the signals a view sees.
#include <QAbstractItemModelTester>
#include <QTest>

#include "foundation/KeyedListModel.h"

namespace {

// Turns short texts such as "a1 b2" into rows, publishes them through a small model and compares
// the signals that come out with an expected list. Rows writes each signal into its log as a short
// phrase, in order of arrival. Tests publish a first list, clear the log, publish a second one and
// then check the log, the returned flag and the rows as a view would read them. Clearing in
// between matters, since filling the model sends signals too.
struct Row {
    char key = 0;
    int value = 0;
    friend bool operator==(const Row&, const Row&) = default;
};

// "a1 b2": rows a and b with the values 1 and 2.
std::vector<Row> rowsOf(const QString& text) {
    std::vector<Row> rows;
    // Skipping empty parts makes an empty text give no rows; otherwise it would give one empty
    // word with no first character to read.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The first character is the key and the rest is the value, so "b12" becomes b with 12. A
        // word without digits gets 0.
        rows.push_back({static_cast<char>(word.at(0).toLatin1()), word.mid(1).toInt()});
    }
    return rows;
}

class Rows : public KeyedListModel {
public:
    enum Role { KeyRole = Qt::UserRole + 1, ValueRole };

    Rows() {
        connect(this, &QAbstractItemModel::rowsInserted, this, [this](auto, int first, int last) {
            log << QStringLiteral("insert %1-%2").arg(first).arg(last);
        });
        connect(this, &QAbstractItemModel::rowsRemoved, this, [this](auto, int first, int last) {
            log << QStringLiteral("remove %1-%2").arg(first).arg(last);
        });
        connect(this, &QAbstractItemModel::modelReset, this, [this] { log << "reset"; });
        connect(this, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& at, const QModelIndex&, const QList<int>& roles) {
                    // Logs the first row of the changed range only. The suffix appears when the
                    // signal names exactly the value role; an empty role list, which in Qt means
                    // all roles, adds nothing.
                    log << QStringLiteral("change %1%2")
                               .arg(at.row())
                               .arg(roles == QList<int>{ValueRole} ? " value" : "");
                });
        // Logged apart from the row signals, so the tests see both that it follows them and that
        // it stays away when the number of rows is unchanged.
        connect(this, &KeyedListModel::countChanged, this, [this] { log << "count"; });
    }

    QHash<int, QByteArray> roleNames() const override {
        return {{KeyRole, "key"}, {ValueRole, "value"}};
    }
    // Returns what publishRows reports: whether the rows changed. With namesRoles set, an extra
    // function tells it which roles a changed row should announce.
    bool publish(const QString& text, KeyedDiffOptions options, bool namesRoles = false) {
        const auto key = [](const Row& row) { return row.key; };
        if (namesRoles) {
            return publishRows(m_rows, rowsOf(text), key, options,
                               [](const Row&, const Row&) { return QList<int>{ValueRole}; });
        }
        return publishRows(m_rows, rowsOf(text), key, options);
    }
    // The rows as the view reads them, in the form publish takes.
    QString shown() const {
        // Reads through rowCount and the role names instead of m_rows, so a mistake in the roles
        // shows up here as well. The key travels as a number and is turned back into a letter, 97
        // into a.
        QStringList words;
        for (int i = 0; i < rowCount(); ++i) {
            const QVariantMap row = roleMap(i);
            words << QChar(row.value("key").toInt()) + QString::number(row.value("value").toInt());
        }
        return words.join(u' ');
    }

    QStringList log;

private:
    std::size_t rowTotal() const override { return m_rows.size(); }
    QVariant rowData(std::size_t row, int role) const override {
        // A role that is neither of the two gives an invalid value. The row is used as it comes,
        // so it must already be within range.
        return role == KeyRole     ? QVariant(static_cast<int>(m_rows[row].key))
               : role == ValueRole ? QVariant(m_rows[row].value)
                                   : QVariant();
    }
    std::vector<Row> m_rows;
};

constexpr KeyedDiffOptions inPlace{};
constexpr KeyedDiffOptions flow{.diff = KeyedDiff::flow};
constexpr KeyedDiffOptions flowOrReplace{.diff = KeyedDiff::flow, .replaceWhenDisjoint = true};

}  // namespace

// Lets the options be a column of test data. The macro has to stand outside every namespace.
Q_DECLARE_METATYPE(KeyedDiffOptions)

class KeyedListModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bringsTheRowsToTheNewList_data() {
        QTest::addColumn<KeyedDiffOptions>("options");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("in place: an update") << inPlace << "a1 b1 c1"
                                             << "a1 b2 c1" << QStringList{"change 1"};
        QTest::newRow("in place: nothing new") << inPlace << "a1 b1"
                                               << "a1 b1" << QStringList{};
        // Two rows before and two after, so the reset comes without a count signal; the next row
        // goes from two to one and has both.
        QTest::newRow("in place: another key replaces all") << inPlace << "a1 b1"
                                                            << "a1 c1" << QStringList{"reset"};
        QTest::newRow("in place: a removal replaces all") << inPlace << "a1 b1"
                                                          << "a1" << QStringList{"reset", "count"};
        // Positions are those in the finished list: a lands at 0, c at 2 and e at 4, each correct
        // once the earlier ones are in.
        QTest::newRow("flow: inserts where they stand")
            << flow << "b1 d1"
            << "a1 b1 c1 d1 e1" << QStringList{"insert 0-0", "insert 2-2", "insert 4-4", "count"};
        QTest::newRow("flow: a run of inserts is one")
            << flow << "a1 d1"
            << "a1 b1 c1 d1" << QStringList{"insert 1-2", "count"};
        // Removing e at 4 first leaves b and c at 1 and 2. From the front, e would have moved to 2
        // by the time its turn came.
        QTest::newRow("flow: removals in runs, from the back")
            << flow << "a1 b1 c1 d1 e1 f1"
            << "a1 d1 f1" << QStringList{"remove 4-4", "remove 1-2", "count"};
        // Removals come first, then changes, then insertions, and each position fits the list at
        // that moment. One row goes and one comes, so the count is not announced.
        QTest::newRow("flow: a removal, an update and an insertion")
            << flow << "a1 b1 c1"
            << "a2 c1 d1" << QStringList{"remove 1-1", "change 0", "insert 2-2"};
        // Rows that stay must keep their order among themselves. No move is reported, so a changed
        // order ends in a reset.
        QTest::newRow("flow: a row moved elsewhere replaces all")
            << flow << "a1 b1 c1"
            << "b1 c1 a1" << QStringList{"reset"};
        QTest::newRow("flow: a reorder replaces all") << flow << "a1 b1 c1"
                                                      << "c1 a1 b1" << QStringList{"reset"};
        QTest::newRow("flow: all new rows come one run after the other")
            << flow << "a1 b1"
            << "c1 d1 e1" << QStringList{"remove 0-1", "insert 0-2", "count"};
        QTest::newRow("flow, replacing when disjoint: all new rows")
            << flowOrReplace << "a1 b1"
            << "c1 d1 e1" << QStringList{"reset", "count"};
        // An empty list shares no key with the new one either, but it is filled by an insertion
        // and not by a reset.
        QTest::newRow("flow, replacing when disjoint: from empty")
            << flowOrReplace << ""
            << "a1 b1" << QStringList{"insert 0-1", "count"};
        QTest::newRow("flow: to empty") << flow << "a1 b1"
                                        << "" << QStringList{"remove 0-1", "count"};
    }
    void bringsTheRowsToTheNewList() {
        QFETCH(KeyedDiffOptions, options);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, expected);
        Rows rows;
        // Attached before the first publish so that it watches the filling as well as the change.
        // It reports a broken model rule as a failure of the running test.
        QAbstractItemModelTester tester(&rows,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.publish(before, options);
        QCOMPARE(rows.shown(), before);
        rows.log.clear();
        // True is expected exactly when some signal is, so a publish that changes nothing must
        // return false.
        QCOMPARE(rows.publish(after, options), !expected.isEmpty());
        QCOMPARE(rows.log, expected);
        QCOMPARE(rows.shown(), after);
    }

    // A changed row announces the roles its model names; by default, all of them.
    void aChangedRowAnnouncesTheNamedRoles() {
        for (const KeyedDiffOptions& options : {inPlace, flow}) {
            Rows rows;
            rows.publish("a1 b1", options);
            rows.log.clear();
            QVERIFY(rows.publish("a1 b5", options, true));
            QCOMPARE(rows.log, QStringList{"change 1 value"});
        }
    }

    // A list naming one key twice is refused whole.
    void aKeyListedTwiceIsRefused() {
        for (const KeyedDiffOptions& options : {inPlace, flow, flowOrReplace}) {
            Rows rows;
            rows.publish("a1 b1", options);
            rows.log.clear();
            // The key a comes twice. Neither its new value 2 nor the new row c may get through:
            // the old rows stay, no signal is sent and the result is false.
            QVERIFY(!rows.publish("a2 c1 a3", options));
            QVERIFY(rows.log.isEmpty());
            QCOMPARE(rows.shown(), QStringLiteral("a1 b1"));
        }
    }

    void rowsOutOfRangeReadAsNothing() {
        Rows rows;
        rows.publish("a1", inPlace);
        QVERIFY(!rows.data(QModelIndex(), Rows::KeyRole).isValid());
        // A row of a flat list has no children, so asking for the rows below it gives 0, not the
        // length of the list.
        QCOMPARE(rows.rowCount(rows.index(0)), 0);
        QCOMPARE(rows.property("count").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(KeyedListModelTest)
#include "tst_KeyedListModel.moc"
