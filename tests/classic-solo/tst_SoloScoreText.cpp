// The score card texts in each interface language: the rules hand over English keys, and every
// key they can produce must have a translation, or a Chinese or Japanese card would show English.
#include <QFile>
#include <QTest>
#include <set>

#include "classic-solo/SoloScoreText.h"
#include "classic-solo/rules/FaanScorer.h"
#include "foundation/AppLanguageStore.h"
#include "foundation/L10n.h"
#include "support/TestSupport.h"

namespace {

// Builds a hand from tile order indexes: 0 to 26 are the three suits, nine ranks each, and 27 to
// 33 the honours named in keysTheRulesProduce. The result of the conversion is dereferenced
// unchecked, so each code must be one that fromOrderIndex accepts.
std::vector<SoloTile> handOf(std::initializer_list<int> codes) {
    std::vector<SoloTile> list;
    for (int code : codes) {
        list.push_back(*SoloTile::fromOrderIndex(code));
    }
    return list;
}

// Adds the text's own key and those of its word values, since a value such as a wind name is
// translated separately from the pattern it is put into. Verbatim texts and numbers are skipped
// because they have no translation to check.
void collectKeys(const SoloText& text, std::set<std::string>& keys) {
    if (!text.lookedUp) {
        return;
    }
    keys.insert(text.key);
    for (const auto& value : text.values) {
        if (!value.isNumber) {
            keys.insert(value.text);
        }
    }
}

// Every text the rules can put on a card: each pattern, each dragon and wind triplet, each wind
// name and each kind of breakdown line.
std::set<std::string> keysTheRulesProduce() {
    std::set<std::string> keys;
    const int E = 27, S = 28, W = 29, N = 30, R = 31, G = 32, Wh = 33;
    const std::vector<std::vector<SoloTile>> hands{
        handOf({E, E, E, S, S, S, R, R, R, G, G, G, Wh, Wh}),      // honours, dragons, winds
        handOf({E, E, E, S, S, S, W, W, W, N, N, N, 0, 0}),        // big four winds, half suit
        handOf({E, E, E, S, S, S, W, W, W, N, N, 0, 1, 2}),        // small four winds
        handOf({R, R, R, G, G, G, Wh, Wh, Wh, 0, 1, 2, 8, 8}),     // big three dragons
        handOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 20}),    // all runs
        handOf({0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4}),        // pure suit, all triplets
        handOf({W, W, W, N, N, N, Wh, Wh, Wh, 0, 1, 2, 9, 9}),     // west, north, white
        handOf({R, R, R, G, G, G, 0, 1, 2, 9, 10, 11, 18, 18}),    // red, green
        handOf({0, 1, 2, 12, 13, 14, 24, 25, 26, W, W, W, 8, 8}),  // a chicken hand at most seats
    };
    // Each hand is scored at all four seats, because the seat can change which wind patterns
    // count.
    for (int seat = 0; seat < 4; ++seat) {
        collectKeys(windName(seat), keys);
        for (const auto& hand : hands) {
            // The first pass keeps only the patterns the hand earned, so a hand that earns none
            // gives the zero-faan line.
            SoloScore card{bestPatternItems(hand, {}, seat), 1.0, {}};
            for (const auto& line : card.breakdownLines()) {
                collectKeys(line.name, keys);
                collectKeys(line.value, keys);
            }
            // The items add up: the first round adds 3 faan and the second 12 more, 15 in all.
            // This takes the same hand through the ordinary total line and then the limit line.
            // "extra" is verbatim, so it never enters the key set.
            for (int faan : {3, 12}) {
                card.items.push_back({SoloText::verbatim("extra"), faan, 0});
                for (const auto& line : card.breakdownLines()) {
                    collectKeys(line.name, keys);
                    collectKeys(line.value, keys);
                }
            }
        }
    }
    return keys;
}

}  // namespace

// Checks the translations in two ways: a sweep over every key gathered from scored hands, then
// whole cards compared line by line. The selected language is shared state, so each test sets its
// own and cleanup puts English back.
class SoloScoreTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_defaults = std::make_unique<TemporaryDefaults>(); }
    void cleanup() { AppLanguageStore::shared().setSelected(AppLanguage::en); }

    // English has no row: its texts are the keys themselves, so the check that text and key differ
    // would fail.
    void everyKeyIsTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("zh-Hant") << QStringLiteral("zh-Hant");
        QTest::newRow("zh-Hans") << QStringLiteral("zh-Hans");
        QTest::newRow("ja") << QStringLiteral("ja");
    }
    void everyKeyIsTranslated() {
        QFETCH(QString, language);
        AppLanguageStore::shared().setSelectedRaw(language);
        const auto keys = keysTheRulesProduce();
        // A floor on the number of keys, so that the loop below cannot pass by having little or
        // nothing to check.
        QVERIFY2(keys.size() >= 22, qPrintable(QString::number(keys.size())));
        for (const std::string& key : keys) {
            const QString english = QString::fromStdString(key);
            const QString shown = localizedString(key.c_str());
            QVERIFY2(shown != english, qPrintable(language + QStringLiteral(": ") + english));
            // An empty translation differs from its key and would pass the check above.
            QVERIFY2(!shown.isEmpty(), qPrintable(english));
        }
    }

    void englishCardReadsAsItsKeys() {
        AppLanguageStore::shared().setSelected(AppLanguage::en);
        const SoloScore card{
            {{SoloText::localized("%@ triplet 箭刻", {SoloTextValue::localized("Red 中")}), 1, 0},
             {SoloText::localized("Pure suit 清一色"), 7, 0},
             {SoloText::verbatim("Kong"), 0, 8}},
            1.6,
            SoloText::verbatim("Hard")};
        // The faan items come first and add up to 1 + 7 = 8, so the total line doubles eight
        // times, ×256, and 256 × 20 gives 5120. The points-only item and the multiplier, written
        // with two decimals, follow the total.
        const QList<LocalizedScoreLine> expected{
            {QStringLiteral("Red 中 triplet 箭刻"), QStringLiteral("+1 faan")},
            {QStringLiteral("Pure suit 清一色"), QStringLiteral("+7 faan")},
            {QStringLiteral("8 faan → ×256"), QStringLiteral("5120")},
            {QStringLiteral("Kong"), QStringLiteral("+8")},
            {QStringLiteral("Hard"), QStringLiteral("×1.60")},
        };
        QCOMPARE(localizedBreakdownLines(card), expected);
    }

    // Names and patterns follow the language; numbers and verbatim texts stay as they are.
    void traditionalChineseCard() {
        AppLanguageStore::shared().setSelectedRaw(QStringLiteral("zh-Hant"));
        const SoloScore card{
            {{SoloText::localized("%@ triplet 風刻", {SoloTextValue::localized("East 東")}), 2, 0},
             {SoloText::verbatim("Kong"), 0, 8}},
            0.9,
            SoloText::verbatim("x")};
        // The translated pattern puts the wind after its own words, so the value's place must come
        // from the translation and not from the English order.
        const QList<LocalizedScoreLine> expected{
            {QStringLiteral("風刻・東風"), QStringLiteral("+2 番")},
            {QStringLiteral("2 番 → ×4"), QStringLiteral("80")},
            {QStringLiteral("Kong"), QStringLiteral("+8")},
            {QStringLiteral("x"), QStringLiteral("×0.90")},
        };
        QCOMPARE(localizedBreakdownLines(card), expected);
        // A score with no items still has a first line, the one for a hand worth nothing.
        QCOMPARE(localizedText(SoloScore{}.breakdownLines().front().name),
                 QStringLiteral("雞糊 · 0 番"));
    }

    void japaneseLimitLine() {
        AppLanguageStore::shared().setSelectedRaw(QStringLiteral("ja"));
        // Thirteen doublings would give ×8192, but the limit holds the factor at ×1024, ten
        // doublings, and 1024 × 20 is 20480. The multiplier of 1.0 with an empty label adds no
        // line, which leaves two.
        const SoloScore card{{{SoloText::localized("Big four winds 大四喜"), 13, 0}}, 1.0, {}};
        const auto lines = localizedBreakdownLines(card);
        // A failed comparison leaves the test here, before the indexing below could run past the
        // end.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].name, QStringLiteral("大四喜"));
        QCOMPARE(lines[1].name, QStringLiteral("13 翻 · 満貫 → ×1024"));
        QCOMPARE(lines[1].value, QStringLiteral("20480"));
    }

private:
    std::unique_ptr<TemporaryDefaults> m_defaults;
};

QTEST_GUILESS_MAIN(SoloScoreTextTest)
#include "tst_SoloScoreText.moc"
