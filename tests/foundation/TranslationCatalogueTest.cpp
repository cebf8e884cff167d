// Every text the game shows is looked up by its English literal; a literal that a catalogue lacks
// silently shows in English. This test reads the source tree for the literals and checks them
// against the catalogues the game ships (the compiled .qm files under :/i18n), and checks that the
// tables never give one key two different translations (only one of them could ever show).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Two independent checks read the tree under src/ when the test runs. For the first,
// withoutComments blanks a file's comments, scanSources finds the lookup calls in what is left,
// readLiteral takes the text after a match, and the resulting Literal records are asked of one
// Catalogue per language. The second reads the .tsv tables and remembers where it first met a key.
// Missing texts and double keys are gathered in lists and reported together at the end, while a
// catalogue that does not load or a malformed table row stops its test at once.
struct Literal {
    QString text;
    QString context;  // the catalogue context it is looked up in
    QString where;    // file:line
};

// The source with comments blanked out (newlines kept, so offsets still give line numbers).
QString withoutComments(const QString& source) {
    // A small state machine walks a copy and overwrites comment characters with spaces, one for
    // one, so the length stays the same. Strings are a state of their own because two slashes
    // inside quotes are text and must survive.
    QString out = source;
    enum class State { code, lineComment, blockComment, string };
    State state = State::code;
    QChar quote;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        const QChar next = i + 1 < out.size() ? out.at(i + 1) : QChar();
        switch (state) {
            case State::code:
                if (c == u'/' && next == u'/') {
                    state = State::lineComment;
                    // Only the first slash is blanked here; the next turn of the loop meets the
                    // second one in the comment state and blanks it there.
                    out[i] = u' ';
                } else if (c == u'/' && next == u'*') {
                    state = State::blockComment;
                    out[i] = u' ';
                } else if (c == u'"' || c == u'\'' || c == u'`') {
                    state = State::string;
                    // The opening quote is remembered because only the same character may close
                    // the string: the apostrophe in "don't" must not end it.
                    quote = c;
                }
                break;
            case State::lineComment:
                if (c == u'\n') {
                    state = State::code;
                } else {
                    out[i] = u' ';
                }
                break;
            case State::blockComment:
                if (c == u'*' && next == u'/') {
                    // Both closing characters are blanked and stepped over together, so the slash
                    // is not looked at again as code.
                    out[i] = out[i + 1] = u' ';
                    ++i;
                    state = State::code;
                } else if (c != u'\n') {
                    out[i] = u' ';
                }
                break;
            case State::string:
                // The character after a backslash is skipped, so the middle quote in "a\"b" does
                // not close the string.
                if (c == u'\\') {
                    ++i;
                } else if (c == quote || (c == u'\n' && quote != u'`')) {
                    // A newline also ends a string in single or double quotes, so an unpaired
                    // quote does not carry the string state into the next line. A backtick string
                    // may run over several lines.
                    state = State::code;
                }
                break;
        }
    }
    return out;
}

// Reads one string literal (or C++ adjacent literals "a" "b") starting at `at`; returns its
// text with the escapes resolved, or nothing when no literal starts there.
std::optional<QString> readLiteral(const QString& code, qsizetype at) {
    QString text;
    // Tells an empty literal from no literal: "" gives an empty text, while a variable name gives
    // nothing.
    bool any = false;
    qsizetype i = at;
    // One turn per literal. Skipping the space first lets "a" "b" join into ab, even across lines,
    // and anything other than a quote ends the text.
    while (true) {
        while (i < code.size() && code.at(i).isSpace()) {
            ++i;
        }
        if (i >= code.size() || (code.at(i) != u'"' && code.at(i) != u'\'')) {
            break;
        }
        const QChar quote = code.at(i++);
        while (i < code.size() && code.at(i) != quote) {
            QChar c = code.at(i++);
            if (c == u'\\' && i < code.size()) {
                const QChar e = code.at(i++);
                if (e == u'n') {
                    c = u'\n';
                } else if (e == u't') {
                    c = u'\t';
                } else if (e == u'u' && i + 4 <= code.size()) {
                    c = QChar(code.mid(i, 4).toUShort(nullptr, 16));
                    i += 4;
                } else {
                    c = e;
                }
            }
            text.append(c);
        }
        // Steps over the closing quote. If the code ended without one, i is now past the end, and
        // the bounds checks at the top of the loop stop there.
        ++i;
        any = true;
    }
    return any ? std::optional<QString>(text) : std::nullopt;
}

// The result of one pass over the tree. The two lists can overlap: a call that names a foreign
// context is reported in wrongContext and its text still goes into literals.
struct Scan {
    std::vector<Literal> literals;
    QStringList wrongContext;  // lookups that no catalogue of the asking subsystem can answer
};

// The subsystem of a file under src/: its first folder, which names its catalogue context.
QString subsystemOf(const QString& relativePath) {
    // "shell/qml/Main.qml" gives "shell"; a file directly under the root gives its own name. The
    // table check uses the same rule, so literals and table rows are divided alike.
    return relativePath.section(u'/', 0, 0);
}

// A file is read whole, cleared of comments and searched three times, once per pattern. The first
// two patterns end just where the text should begin, so readLiteral can carry on from the end of
// the match.
Scan scanSources(const QString& root) {
    // A named context: qsTranslate("shell", "...") in QML, localizedStringIn("shell", "...") in
    // C++. localizedString("...") looks up in the context of the subsystem compiled.
    static const QRegularExpression named(QStringLiteral(
        "\\b(qsTranslate|QT_TRANSLATE_NOOP|localizedStringIn)\\s*\\(\\s*\"([^\"]*)\"\\s*,"));
    // The bracket must follow the name, apart from spaces, so localizedStringIn( does not match
    // here and is not taken twice.
    static const QRegularExpression implicit(QStringLiteral("\\blocalizedString\\s*\\("));
    // These calls name no catalogue context to check against, so they are reported wherever they
    // stand. The bracket in the pattern keeps qsTranslate( from matching as qsTr.
    static const QRegularExpression otherLookups(
        QStringLiteral("\\b(qsTr|qsTrId|QT_TR_NOOP)\\s*\\("));
    Scan scan;
    QDirIterator files(root,
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"),
                        QStringLiteral("*.js"), QStringLiteral("*.mjs")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString code = withoutComments(QString::fromUtf8(file.readAll()));
        const QString name = QDir(root).relativeFilePath(path);
        const QString subsystem = subsystemOf(name);
        auto lineOf = [&code](qsizetype offset) { return code.left(offset).count(u'\n') + 1; };
        auto where = [&](const QRegularExpressionMatch& found) {
            return QStringLiteral("%1:%2").arg(name).arg(lineOf(found.capturedStart()));
        };
        // A declaration such as localizedString(const QString&) or a call with a variable has no
        // literal after the bracket and drops out here, as does an empty text.
        auto take = [&](const QRegularExpressionMatch& found, const QString& context) {
            if (const auto text = readLiteral(code, found.capturedEnd());
                text && !text->isEmpty()) {
                scan.literals.push_back({*text, context, where(found)});
            }
        };
        for (auto match = named.globalMatch(code); match.hasNext();) {
            const auto found = match.next();
            // A foreign context is an error, but the text is taken all the same, so it is also
            // checked in the catalogue that the call names.
            if (found.captured(2) != subsystem) {
                scan.wrongContext.append(
                    QStringLiteral("%1: %2 asks the \"%3\" catalogue, not its own \"%4\"")
                        .arg(where(found), found.captured(1), found.captured(2), subsystem));
            }
            take(found, found.captured(2));
        }
        for (auto match = implicit.globalMatch(code); match.hasNext();) {
            take(match.next(), subsystem);
        }
        for (auto match = otherLookups.globalMatch(code); match.hasNext();) {
            const auto found = match.next();
            scan.wrongContext.append(QStringLiteral("%1: %2 is looked up outside the catalogues")
                                         .arg(where(found), found.captured().trimmed()));
        }
    }
    return scan;
}

// A language may be spread over several .qm files, with one QTranslator for each. They are held by
// pointer because a QObject can be neither copied nor moved; the Catalogue itself can therefore be
// moved but not copied.
struct Catalogue {
    QString language;
    std::vector<std::unique_ptr<QTranslator>> translators;
    // Asks the translators directly and not through the application, so an answer surely belongs
    // to this language. translate() gives an empty string for an unknown key, so an entry with an
    // empty translation counts as missing too. The byte arrays are named variables because
    // translate() gets plain pointers into them.
    bool has(const QString& context, const QString& key) const {
        const QByteArray name = context.toUtf8();
        const QByteArray source = key.toUtf8();
        for (const auto& translator : translators) {
            if (!translator->translate(name.constData(), source.constData()).isEmpty()) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace

class TranslationCatalogueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The scanner is tried on small samples first: a comment behind code, a block comment, and a
    // string that looks like a comment. A mistake here could hide texts from the large test below.
    void theScannerFindsLiteralsOutsideComments() {
        const QString code = withoutComments(QStringLiteral(
            "a = localizedString(\"Two\\nlines\") // localizedString(\"commented\")\n"
            "/* qsTranslate(\"L10n\", \"also commented\") */ b = \"// not a comment\""));
        QVERIFY(!code.contains(u"commented"));
        QVERIFY(code.contains(u"// not a comment"));
        // The first bracket belongs to the live call. The sample holds a backslash and an n, which
        // must come back as one newline.
        QCOMPARE(readLiteral(code, code.indexOf(u'(') + 1), QStringLiteral("Two\nlines"));
        QCOMPARE(readLiteral(QStringLiteral(" \"%lld-day \" \"streak\""), 0),
                 QStringLiteral("%lld-day streak"));
        QCOMPARE(readLiteral(QStringLiteral("literal)"), 0), std::nullopt);
    }

    void everyLiteralIsInEveryLanguage() {
        const Scan scan = scanSources(QStringLiteral(DIVOZIZ_SOURCE_DIR "/src"));
        // The scan must see the texts we know are there, or it proves nothing.
        QVERIFY(scan.literals.size() > 100);
        QVERIFY(std::any_of(scan.literals.begin(), scan.literals.end(),
                            [](const Literal& l) { return l.text == u"System default"; }));

        std::vector<Catalogue> catalogues;
        const QDir dir(QStringLiteral(":/i18n"));
        for (const char* language : {"zh_Hant", "zh_Hans", "ja"}) {
            Catalogue catalogue{QString::fromLatin1(language), {}};
            // For ja the pattern is *_ja.qm, whatever stands before the underscore, so one
            // language can collect several files.
            const QStringList files =
                dir.entryList({QStringLiteral("*_%1.qm").arg(catalogue.language)}, QDir::Files);
            for (const QString& file : files) {
                auto translator = std::make_unique<QTranslator>();
                QVERIFY2(translator->load(dir.filePath(file)), qPrintable(file));
                catalogue.translators.push_back(std::move(translator));
            }
            // Without this check, a language with no files would show up as a long list of missing
            // texts and hide the real cause.
            QVERIFY2(!catalogue.translators.empty(), language);
            catalogues.push_back(std::move(catalogue));
        }

        QStringList missing;
        for (const Literal& literal : scan.literals) {
            QStringList lacking;
            for (const Catalogue& catalogue : catalogues) {
                if (!catalogue.has(literal.context, literal.text)) {
                    lacking.append(catalogue.language);
                }
            }
            if (!lacking.isEmpty()) {
                QString shown = literal.text;
                // A real newline in the text would split its line in the report.
                shown.replace(u'\n', QStringLiteral("\\n"));
                // One arg() call with four values fills them in a single pass, so a %1 inside a
                // game text is printed as it is. Chained calls would replace it with the next
                // value.
                missing.append(QStringLiteral("%1: \"%2\" has no %3 in the %4 tables")
                                   .arg(literal.where, shown, lacking.join(QStringLiteral(", ")),
                                        literal.context));
            }
        }
        // The same text asked twice on one source line gives two equal entries.
        missing.removeDuplicates();
        missing.append(scan.wrongContext);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("\n") + missing.join(u'\n')));
    }

    // A subsystem's tables are one catalogue context: a key listed twice there could show only
    // one of its entries (the catalogue compiler drops the other). Two subsystems may list one
    // key each, with different translations.
    void noKeyIsListedTwiceInOneSubsystem() {
        QMap<QString, QString> seen;  // subsystem + key -> where
        QStringList conflicts;
        const QString root = QStringLiteral(DIVOZIZ_SOURCE_DIR "/src");
        QDirIterator tables(root, {QStringLiteral("*.tsv")}, QDir::Files,
                            QDirIterator::Subdirectories);
        int count = 0;
        while (tables.hasNext()) {
            const QString path = tables.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString name = QDir(root).relativeFilePath(path);
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            // The index counts skipped lines too, so n + 1 is the line number an editor shows.
            for (int n = 0; n < lines.size(); ++n) {
                QString line = lines[n];
                // With CRLF line ends, the \r would stay on the last field and make a blank line
                // look filled.
                line.remove(u'\r');
                if (line.isEmpty() || line.startsWith(u'#')) {
                    continue;
                }
                const QStringList fields = line.split(u'\t');
                const QString where = QStringLiteral("%1:%2").arg(name).arg(n + 1);
                // A lost or extra tab shifts the columns, so such a row is refused before its
                // fields are used.
                QVERIFY2(fields.size() == 4, qPrintable(where));
                for (const QString& field : fields) {
                    QVERIFY2(!field.trimmed().isEmpty(),
                             qPrintable(where + QStringLiteral(" has an empty field")));
                }
                ++count;
                // A field cannot contain a tab after the split, so the tab joins the two parts
                // without ambiguity: "a" with "bc" and "ab" with "c" stay different keys.
                const QString key = subsystemOf(name) + u'\t' + fields[0];
                if (const auto known = seen.constFind(key); known != seen.constEnd()) {
                    conflicts.append(
                        QStringLiteral("\"%1\": %2 and %3").arg(fields[0], *known, where));
                } else {
                    seen.insert(key, where);
                }
            }
        }
        // With no tables found there would be no conflicts either; the count turns that case into
        // a failure.
        QVERIFY(count > 100);
        QVERIFY2(conflicts.isEmpty(), qPrintable(QStringLiteral("\n") + conflicts.join(u'\n')));
    }
};

// A core application without a GUI is enough for translators and resources. The .moc is included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TranslationCatalogueTest)
#include "TranslationCatalogueTest.moc"
