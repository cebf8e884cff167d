#pragma once
// The five interface language choices, in the order of the language picker.

#include <QLocale>
#include <QString>
#include <array>
#include <optional>

enum class AppLanguage { system, en, zhHant, zhHans, ja };

inline constexpr std::array<AppLanguage, 5> kAllAppLanguages{
    AppLanguage::system, AppLanguage::en, AppLanguage::zhHant, AppLanguage::zhHans,
    AppLanguage::ja};

// The stored identity ("system", "en", "zh-Hant", "zh-Hans", "ja").
QString rawValue(AppLanguage language);
std::optional<AppLanguage> appLanguageFromRaw(const QString& raw);
// None for the system choice, which follows the platform's current locale.
std::optional<QString> localeIdentifier(AppLanguage language);
// The picker's label: the four language names in their own script; "System default" is itself
// looked up in the chosen language.
QString pickerLabel(AppLanguage language);
// The locale a choice stands for (the system locale for the system choice).
QLocale localeFor(AppLanguage language);
