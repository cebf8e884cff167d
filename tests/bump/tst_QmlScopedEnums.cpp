// QML in Qt 6.4 reads the value of a C++ `enum class` only with its enum's name
// (`MergeGameModel.TileTransition.slide`); the short form (`MergeGameModel.slide`) is silently
// undefined, so a comparison with it is always false and nothing warns. This test asks the QML
// engine which short forms of every enum of the game's QML types read undefined, and fails on any
// QML or JavaScript file of the project that uses one of them.
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "support/TestSupport.h"
#include "support/ViewTest.h"

namespace {

struct QmlEnum {
    QString uri;
    QString type;
    QString name;
    QStringList values;
};

QStringList quotedList(const QString& text) {
    QStringList out;
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    for (auto it = quoted.globalMatch(text); it.hasNext();) {
        out << it.next().captured(1);
    }
    return out;
}

// The enums of every exported type in the type descriptions the build writes for each module.
QList<QmlEnum> enumsOfTheGamesTypes() {
    QList<QmlEnum> enums;
    QDirIterator files(QStringLiteral(DIVOZIZ_BINARY_DIR "/qml/Divoziz"), {"*.qmltypes"},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        // One block per type: its exports ("Divoziz.Bump/MergeGameModel 1.0") and its enums.
        for (const QString& component : text.split(QStringLiteral("Component {"))) {
            static const QRegularExpression exportsLine(QStringLiteral("exports: \\[([^\\]]*)\\]"));
            const QStringList exports = quotedList(exportsLine.match(component).captured(1));
            if (exports.isEmpty()) {
                continue;
            }
            const QString uri = exports.first().section(u'/', 0, 0);
            const QString type = exports.first().section(u'/', 1).section(u' ', 0, 0);
            static const QRegularExpression enumBlock(
                QStringLiteral("Enum \\{\\s*name: \"(\\w+)\"[^}]*?values: \\[([^\\]]*)\\]"));
            for (auto it = enumBlock.globalMatch(component); it.hasNext();) {
                const auto match = it.next();
                enums.append({uri, type, match.captured(1), quotedList(match.captured(2))});
            }
        }
    }
    return enums;
}

}  // namespace

class QmlScopedEnumsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noQmlReadsAScopedEnumValueWithoutItsEnum();
};

void QmlScopedEnumsTest::noQmlReadsAScopedEnumValueWithoutItsEnum() {
    TemporaryDefaults defaults;
    ViewHarness harness;
    const QList<QmlEnum> enums = enumsOfTheGamesTypes();
    QVERIFY(!enums.isEmpty());

    // Short form -> the form that reads.
    QHash<QString, QString> undefinedForms;
    for (const QmlEnum& e : enums) {
        QStringList probes;
        for (const QString& value : e.values) {
            probes << QStringLiteral(
                          "\"%1\": %2.%1, \"%3.%1\": %2.%3 === undefined ? undefined : %2.%3.%1")
                          .arg(value, e.type, e.name);
        }
        QQmlComponent component(&harness.engine());
        component.setData(QStringLiteral("import QtQml\nimport %1\nQtObject { property var read: "
                                         "({ %2 }) }\n")
                              .arg(e.uri, probes.join(u", "))
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        const QVariantMap read = probe->property("read").toMap();
        for (const QString& value : e.values) {
            // A plain enum's values read only in the short form, an enum class's only in the
            // scoped one.
            const QString scoped = QStringLiteral("%1.%2").arg(e.name, value);
            const bool shortReads = read.value(value).isValid();
            QVERIFY2(shortReads || read.value(scoped).isValid(),
                     qPrintable(QStringLiteral("%1.%2 reads nothing").arg(e.type, scoped)));
            if (!shortReads) {
                undefinedForms.insert(QStringLiteral("%1.%2").arg(e.type, value),
                                      QStringLiteral("%1.%2").arg(e.type, scoped));
            }
        }
    }
    // The case that made this test: the board's tile transitions.
    QCOMPARE(undefinedForms.value(QStringLiteral("MergeGameModel.slide")),
             QStringLiteral("MergeGameModel.TileTransition.slide"));

    QStringList found;
    for (const char* folder : {"/src", "/tests", "/bench"}) {
        QDirIterator files(QStringLiteral(DIVOZIZ_SOURCE_DIR) + QLatin1String(folder),
                           {"*.qml", "*.js"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            for (qsizetype line = 0; line < lines.size(); ++line) {
                // Every Type.member, overlapping ones too (Module.Type.member).
                static const QRegularExpression member(
                    QStringLiteral("(?<!\\w)(?=([A-Z]\\w*\\.\\w+)\\b)"));
                for (auto it = member.globalMatch(lines[line]); it.hasNext();) {
                    const QString used = it.next().captured(1);
                    if (undefinedForms.contains(used)) {
                        found << QStringLiteral("%1:%2: %3 reads undefined; write %4")
                                     .arg(file.fileName())
                                     .arg(line + 1)
                                     .arg(used, undefinedForms.value(used));
                    }
                }
            }
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

DIVOZIZ_VIEWTEST_MAIN(QmlScopedEnumsTest)
#include "tst_QmlScopedEnums.moc"
