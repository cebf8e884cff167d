/*
 * Fills the shared defaults store from an older install's property list, guarded by a flag. The
 * application id gives the file path, the parser gives a dictionary, and each entry is filtered
 * before it is stored. The flag is written last and also when no old file was found, so the search
 * is not repeated at the next start.
 */
#include "foundation/PreferencesMigration.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "foundation/Logging.h"
#include "platform/Defaults.h"
#include "platform/PropertyList.h"

QString sandboxPreferencesPath(const QString& home, const QString& applicationId) {
    return home + QStringLiteral("/.var/app/") + applicationId + QStringLiteral("/config/") +
           applicationId + QStringLiteral(".plist");
}

std::optional<QVariantMap> readSandboxPreferences(const QString& applicationId) {
    // The id becomes both a folder and a file name, so one with a slash or a leading dot, such as
    // "../x", is refused before a path is built from it.
    if (applicationId.isEmpty() || applicationId.contains(u'/') || applicationId.startsWith(u'.')) {
        return std::nullopt;
    }
    QFile file(sandboxPreferencesPath(QDir::homePath(), applicationId));
    if (!QFileInfo(file).isFile() || file.size() > PropertyList::kMaxBytes ||
        !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // The cap bounds the read even if the file grows after the size check, and the extra byte
    // tells an oversized file from one exactly at the limit.
    return PropertyList::parseDictionary(file.read(PropertyList::kMaxBytes + 1));
}

bool isPlatformPreferenceKey(const QString& key) {
    return key.startsWith(QStringLiteral("NS")) || key.startsWith(QStringLiteral("Apple")) ||
           key.startsWith(QStringLiteral("com.apple."));
}

void migrateSandboxPreferences() {
    Defaults& defaults = Defaults::shared();
    // Step 1. Once per installation.
    if (defaults.boolValue(kSandboxMigrationFlagKey, false)) {
        return;
    }
    // Steps 2 and 3. The application's identity and its old file; without either, nothing to do.
    const QString applicationId = QGuiApplication::desktopFileName();
    const std::optional<QVariantMap> old =
        applicationId.isEmpty() ? std::nullopt : readSandboxPreferences(applicationId);
    if (old) {
        // Step 4. Values written by this installation win; the platform's own are left behind.
        int carried = 0;
        for (auto it = old->cbegin(); it != old->cend(); ++it) {
            const QString& key = it.key();
            if (key.isEmpty() || isPlatformPreferenceKey(key) || defaults.contains(key)) {
                continue;
            }
            // Dates go through setDate, the same call the rest of the code uses to store them;
            // other types are handed over as parsed.
            if (it.value().typeId() == QMetaType::QDateTime) {
                defaults.setDate(key, it.value().toDateTime());
            } else {
                defaults.setRaw(key, it.value());
            }
            ++carried;
        }
        // Step 5.
        if (carried > 0) {
            qCInfo(lcFoundation).noquote()
                << QStringLiteral(
                       "[migration] carried %1 preference(s) out of the sandbox container")
                       .arg(carried);
        }
    }
    // Step 6.
    defaults.set(kSandboxMigrationFlagKey, true);
}
