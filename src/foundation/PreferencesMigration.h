#pragma once
// Carries the settings of an earlier sandboxed install over into the user's defaults, once.
//
// A sandboxed (Flatpak) install kept its own folder under ~/.var/app/<application id>; its
// preferences lived there as an XML property list, "config/<application id>.plist". The values
// the current defaults do not hold yet are copied (settings of the platform itself, keys
// beginning "NS", "Apple" or "com.apple.", never are), one console line counts them, and the
// flag "migration.fromSandboxContainer.v1" makes every later call return at once, whatever the
// outcome. The old file is never changed.

#include <QString>
#include <QVariantMap>
#include <optional>

inline const QString kSandboxMigrationFlagKey = QStringLiteral("migration.fromSandboxContainer.v1");

void migrateSandboxPreferences();

// The old preferences file of the application, below the given home folder.
QString sandboxPreferencesPath(const QString& home, const QString& applicationId);
// The old settings, or none when the file is missing, unreadable, too large, no property list,
// or its root is not a dictionary. Never reports an error.
std::optional<QVariantMap> readSandboxPreferences(const QString& applicationId);
// Keys of the platform's own settings, which are never carried over.
bool isPlatformPreferenceKey(const QString& key);
