// The language choice: what is stored, what is looked up, what a damaged value means.
#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "foundation/AppLanguageStore.h"
#include "foundation/L10n.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"

class LocalizationTest : public QObject {
    Q_OBJECT

private:
    TemporaryDefaults m_defaults;

private Q_SLOTS:
    void chosenLanguageIsLookedUpWhateverTheSystemSays() {
        AppLanguageStore& store = AppLanguageStore::shared();
        store.setSelected(AppLanguage::ja);
        QCOMPARE(localizedString("System default"), QStringLiteral("システムのデフォルト"));
        store.setSelected(AppLanguage::zhHant);
        QCOMPARE(localizedString("System default"), QStringLiteral("系統預設"));
        store.setSelected(AppLanguage::zhHans);
        QCOMPARE(localizedString("System default"), QStringLiteral("系统默认"));
        store.setSelected(AppLanguage::en);
        QCOMPARE(localizedString("System default"), QStringLiteral("System default"));
        // A literal without an entry is the literal itself, with its values.
        QCOMPARE(localizedString("%lld-day streak", qint64(3)), QStringLiteral("3-day streak"));
    }

    // Each subsystem reads its keys in its own catalogue: the foundation's text is not found
    // under the shell's name, and code of the foundation asks the foundation's catalogue.
    void eachSubsystemReadsItsOwnCatalogue() {
        AppLanguageStore& store = AppLanguageStore::shared();
        store.setSelected(AppLanguage::ja);
        QCOMPARE(localizedStringIn("foundation", "System default"),
                 QStringLiteral("システムのデフォルト"));
        QCOMPARE(localizedStringIn("shell", "System default"), QStringLiteral("System default"));
        QCOMPARE(localizedString("System default"),
                 localizedStringIn(DIVOZIZ_L10N_CONTEXT, "System default"));
        QCOMPARE(QStringLiteral(DIVOZIZ_L10N_CONTEXT), QStringLiteral("foundation"));
        store.setSelected(AppLanguage::en);
    }

    void changesAreStoredAndTheSameChoiceWritesNothing() {
        AppLanguageStore& store = AppLanguageStore::shared();
        Defaults& d = Defaults::shared();
        store.setSelected(AppLanguage::zhHans);
        QCOMPARE(d.string(AppLanguageStore::kLanguageKey), QStringLiteral("zh-Hans"));
        QCOMPARE(d.stringList(AppLanguageStore::kPreferredLanguagesKey),
                 QStringList{QStringLiteral("zh-Hans")});

        QSignalSpy writes(&d, &Defaults::changed);
        QSignalSpy notes(&store, &AppLanguageStore::selectedChanged);
        store.setSelected(AppLanguage::zhHans);
        QCOMPARE(writes.count(), 0);
        QCOMPARE(notes.count(), 0);

        store.setSelected(AppLanguage::system);
        QCOMPARE(d.string(AppLanguageStore::kLanguageKey), QStringLiteral("system"));
        QVERIFY(!d.contains(AppLanguageStore::kPreferredLanguagesKey));
        store.setSelected(AppLanguage::en);
        QCOMPARE(d.stringList(AppLanguageStore::kPreferredLanguagesKey),
                 QStringList{QStringLiteral("en")});
    }

    void rawValuesAndLabels() {
        const std::pair<AppLanguage, const char*> names[] = {{AppLanguage::system, "system"},
                                                             {AppLanguage::en, "en"},
                                                             {AppLanguage::zhHant, "zh-Hant"},
                                                             {AppLanguage::zhHans, "zh-Hans"},
                                                             {AppLanguage::ja, "ja"}};
        for (const auto& [language, raw] : names) {
            QCOMPARE(rawValue(language), QString::fromUtf8(raw));
            QCOMPARE(appLanguageFromRaw(QString::fromUtf8(raw)), std::optional(language));
        }
        QVERIFY(!appLanguageFromRaw(QStringLiteral("fr")));
        QVERIFY(!localeIdentifier(AppLanguage::system));
        AppLanguageStore::shared().setSelected(AppLanguage::ja);
        // Language names stay in their own script; only "System default" is translated.
        QCOMPARE(pickerLabel(AppLanguage::zhHant), QStringLiteral("繁體中文"));
        QCOMPARE(pickerLabel(AppLanguage::system), QStringLiteral("システムのデフォルト"));
        AppLanguageStore::shared().setSelected(AppLanguage::en);
    }

    void formattingFillsIntegersTextsAndPositions() {
        QCOMPARE(formatLocalized(QStringLiteral("%lld of %lld"), {3, 10}),
                 QStringLiteral("3 of 10"));
        QCOMPARE(formatLocalized(QStringLiteral("%@ wins %lld%%"), {QStringLiteral("East"), 5}),
                 QStringLiteral("East wins 5%"));
        QCOMPARE(formatLocalized(QStringLiteral("%2$@ : %1$lld"), {7, QStringLiteral("x")}),
                 QStringLiteral("x : 7"));
        // A value that itself holds a placeholder is not substituted again.
        QCOMPARE(
            formatLocalized(QStringLiteral("%@ %@"), {QStringLiteral("%@"), QStringLiteral("b")}),
            QStringLiteral("%@ b"));
        QCOMPARE(formatLocalized(QStringLiteral("x%.1f"), {1.5}), QStringLiteral("x1.5"));
        QCOMPARE(formatLocalized(QStringLiteral("x%.1f"), {2}), QStringLiteral("x2.0"));
        QCOMPARE(formatLocalized(QStringLiteral("%1$.1f"), {0.34}), QStringLiteral("0.3"));
        QCOMPARE(formatLocalized(QStringLiteral("%.f"), {1.5}), QStringLiteral("%.f"));
        // Missing values leave nothing behind, extra values are ignored.
        QCOMPARE(formatLocalized(QStringLiteral("[%lld]"), {}), QStringLiteral("[]"));
    }
};

// The stored choice is read once, when the store is first created: check the damaged value in
// its own process state before anything else touches the store.
class StartupLanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unrecognisedStoredValueMeansSystem() {
        TemporaryDefaults file;
        {
            QSettings raw(file.path(), QSettings::IniFormat);
            raw.setValue(AppLanguageStore::kLanguageKey, QStringLiteral("fr"));
        }
        Defaults::useFile(file.path());
        QCOMPARE(AppLanguageStore::shared().selected(), AppLanguage::system);
        // Reading writes nothing: the damaged value stays until the user picks a language.
        QCOMPARE(Defaults::shared().string(AppLanguageStore::kLanguageKey), QStringLiteral("fr"));
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    StartupLanguageTest startup;
    LocalizationTest localization;
    return QTest::qExec(&startup, argc, argv) | QTest::qExec(&localization, argc, argv);
}
#include "tst_Localization.moc"
