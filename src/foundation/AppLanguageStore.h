#pragma once
// The user's choice of interface language. A change takes effect at once in every window (the
// translators are swapped and every QML engine retranslates) and is written to "app.language";
// "AppleLanguages" keeps the one-entry preferred-language list of the choice, or is removed for
// the system choice.

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QTranslator>
#include <QVariantList>
#include <memory>
#include <vector>

#include "foundation/AppLanguage.h"

class AppLanguageStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString selected READ selectedRaw WRITE setSelectedRaw NOTIFY selectedChanged)
    // [{ raw, label }] in picker order; the labels follow the language.
    Q_PROPERTY(QVariantList options READ options NOTIFY selectedChanged)
    Q_PROPERTY(QString localeName READ localeName NOTIFY selectedChanged)
public:
    static inline const QString kLanguageKey = QStringLiteral("app.language");
    static inline const QString kPreferredLanguagesKey = QStringLiteral("AppleLanguages");

    static AppLanguageStore& shared();
    static AppLanguageStore* create(QQmlEngine* engine, QJSEngine*);

    AppLanguage selected() const { return m_selected; }
    void setSelected(AppLanguage language);

    QString selectedRaw() const { return rawValue(m_selected); }
    void setSelectedRaw(const QString& raw);
    QVariantList options() const;
    QString localeName() const;

    // Engines retranslate their bindings when the language changes.
    void attachEngine(QQmlEngine* engine);

Q_SIGNALS:
    void selectedChanged();

private:
    AppLanguageStore();
    void installTranslators();

    AppLanguage m_selected = AppLanguage::system;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    std::vector<QPointer<QQmlEngine>> m_engines;
};
