/*
 * Turns the chosen interface language into the strings that are stored, the locale Qt formats with
 * and the translation catalogues that are installed. The constructor reads the stored choice and
 * installs its catalogues. A later change goes through `setSelected`, which swaps the catalogues,
 * writes the defaults, emits the signal and then has the attached QML engines re-evaluate their
 * translated texts. `m_selected` is the state the other steps derive from, so it is set before
 * they run.
 */
#include "foundation/AppLanguageStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>

#include "foundation/L10n.h"
#include "platform/Defaults.h"

// These strings are the stored form of the choice and, except for "system", also the locale
// identifiers that `localeIdentifier` hands out. Changing one makes a stored choice unreadable,
// and the constructor then falls back to the system language.
QString rawValue(AppLanguage language) {
    switch (language) {
        case AppLanguage::system:
            return QStringLiteral("system");
        case AppLanguage::en:
            return QStringLiteral("en");
        case AppLanguage::zhHant:
            return QStringLiteral("zh-Hant");
        case AppLanguage::zhHans:
            return QStringLiteral("zh-Hans");
        case AppLanguage::ja:
            return QStringLiteral("ja");
    }
    return QStringLiteral("system");
}

// The match is exact, including case and separator: "zh-Hant" gives `zhHant`, while "zh_Hant"
// gives nothing.
std::optional<AppLanguage> appLanguageFromRaw(const QString& raw) {
    for (AppLanguage language : kAllAppLanguages) {
        if (rawValue(language) == raw) {
            return language;
        }
    }
    return std::nullopt;
}

// The system choice has no identifier of its own; `setSelected` takes the empty result as the sign
// to remove the preferred-language list.
std::optional<QString> localeIdentifier(AppLanguage language) {
    if (language == AppLanguage::system) {
        return std::nullopt;
    }
    return rawValue(language);
}

QString pickerLabel(AppLanguage language) {
    switch (language) {
        case AppLanguage::system:
            // Only this label is translated. The other languages carry their own names, which read
            // the same whatever language is active.
            return localizedString("System default");
        case AppLanguage::en:
            return QStringLiteral("English");
        case AppLanguage::zhHant:
            return QStringLiteral("繁體中文");
        case AppLanguage::zhHans:
            return QStringLiteral("简体中文");
        case AppLanguage::ja:
            return QStringLiteral("日本語");
    }
    return {};
}

QLocale localeFor(AppLanguage language) {
    switch (language) {
        case AppLanguage::system:
            return QLocale::system();
        case AppLanguage::en:
            return QLocale(QLocale::English, QLocale::UnitedStates);
        case AppLanguage::zhHant:
            return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
        case AppLanguage::zhHans:
            return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
        case AppLanguage::ja:
            return QLocale(QLocale::Japanese, QLocale::Japan);
    }
    return QLocale::system();
}

namespace {

// The catalogue suffix of a locale: one of the four shipped languages, English otherwise.
QString catalogueSuffix(const QLocale& locale) {
    switch (locale.language()) {
        case QLocale::Chinese: {
            // An explicit script decides first, and the territory counts only when the script is
            // unspecified. Chinese for Hong Kong without a script gives "zh_Hant", but with the
            // simplified script it gives "zh_Hans".
            const bool traditional = locale.script() == QLocale::TraditionalChineseScript ||
                                     (locale.script() == QLocale::AnyScript &&
                                      (locale.territory() == QLocale::Taiwan ||
                                       locale.territory() == QLocale::HongKong ||
                                       locale.territory() == QLocale::Macao));
            return traditional ? QStringLiteral("zh_Hant") : QStringLiteral("zh_Hans");
        }
        case QLocale::Japanese:
            return QStringLiteral("ja");
        default:
            return QStringLiteral("en");
    }
}

}  // namespace

AppLanguageStore::AppLanguageStore() {
    // The Latin serif has no Han or kana: without a substitute, the few CJK glyphs of an English
    // text (a tile name, a language's own name) would fall back to the brush face.
    QFont::insertSubstitutions(QStringLiteral("Noto Serif"), {QStringLiteral("Noto Serif CJK TC"),
                                                              QStringLiteral("Noto Serif CJK SC"),
                                                              QStringLiteral("Noto Serif CJK JP")});
    const auto stored = Defaults::shared().optionalString(kLanguageKey);
    if (stored) {
        // An unknown stored string reads as the system choice and is not written back.
        m_selected = appLanguageFromRaw(*stored).value_or(AppLanguage::system);
    }
    installTranslators();
}

// The first call builds the store and installs translators, so it must come after the
// `QCoreApplication` exists; Qt refuses translators without one.
AppLanguageStore& AppLanguageStore::shared() {
    static AppLanguageStore* store = new AppLanguageStore();  // lives until the process ends
    return *store;
}

AppLanguageStore* AppLanguageStore::create(QQmlEngine* engine, QJSEngine*) {
    AppLanguageStore& store = shared();
    // The instance is shared by all engines and must outlive each of them, so no engine may delete
    // it.
    QJSEngine::setObjectOwnership(&store, QJSEngine::CppOwnership);
    store.attachEngine(engine);
    return &store;
}

void AppLanguageStore::attachEngine(QQmlEngine* engine) {
    // An engine listed twice would retranslate twice for each change.
    for (const auto& known : m_engines) {
        if (known == engine) {
            return;
        }
    }
    m_engines.emplace_back(engine);
}

void AppLanguageStore::setSelected(AppLanguage language) {
    if (language == m_selected) {
        return;
    }
    m_selected = language;
    // Must follow the assignment, because it reads `m_selected`, and precede the signal, so that
    // bindings re-evaluated by it find the new catalogues.
    installTranslators();
    Defaults& defaults = Defaults::shared();
    defaults.set(kLanguageKey, rawValue(language));
    if (const auto identifier = localeIdentifier(language)) {
        defaults.set(kPreferredLanguagesKey, QStringList{*identifier});
    } else {
        defaults.remove(kPreferredLanguagesKey);
    }
    Q_EMIT selectedChanged();
    for (const auto& engine : m_engines) {
        // The list holds `QPointer`s, which turn null when an engine is destroyed; such entries
        // stay in the list and are skipped.
        if (engine) {
            engine->retranslate();
        }
    }
}

void AppLanguageStore::setSelectedRaw(const QString& raw) {
    // An unknown string leaves the current choice as it is.
    if (const auto language = appLanguageFromRaw(raw)) {
        setSelected(*language);
    }
}

QVariantList AppLanguageStore::options() const {
    QVariantList out;
    for (AppLanguage language : kAllAppLanguages) {
        out.append(QVariantMap{{QStringLiteral("raw"), rawValue(language)},
                               {QStringLiteral("label"), pickerLabel(language)}});
    }
    return out;
}

// The name holds language and territory but no script, so the two Chinese choices differ as
// "zh_TW" and "zh_CN".
QString AppLanguageStore::localeName() const { return localeFor(m_selected).name(); }

void AppLanguageStore::installTranslators() {
    // The application keeps plain pointers and owns no translator, so the old ones are taken out
    // before the vector destroys them.
    for (auto& translator : m_translators) {
        QCoreApplication::removeTranslator(translator.get());
    }
    m_translators.clear();
    const QLocale locale = localeFor(m_selected);
    // Locales constructed without arguments from here on follow the chosen language.
    QLocale::setDefault(locale);
    // Each subsystem ships its own catalogue per language: "<subsystem>_<suffix>.qm".
    const QString suffix = catalogueSuffix(locale);
    const QDir catalogues(QStringLiteral(":/i18n"));
    const QStringList files =
        catalogues.entryList({QStringLiteral("*_%1.qm").arg(suffix)}, QDir::Files, QDir::Name);
    // Qt asks the most recently installed translator first, so when two catalogues hold the same
    // text, the one later in name order wins. A catalogue that fails to load is dropped and the
    // others still apply.
    for (const QString& file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(catalogues.filePath(file))) {
            QCoreApplication::installTranslator(translator.get());
            m_translators.push_back(std::move(translator));
        }
    }
}
