#pragma once
// A fresh application data folder for the bot-play statistics, for the life of the object, and
// their switch. The defaults must already point at a test file.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "duel/GameStats.h"
#include "platform/Defaults.h"

namespace duel::testing {

class StatsFolder {
public:
    StatsFolder() {
        QCoreApplication::setOrganizationName(QStringLiteral("Quillmoor"));
        QCoreApplication::setApplicationName(QStringLiteral("Divoziz"));
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
        GameStats::resetForTests();
    }
    ~StatsFolder() {
        GameStats::drain();
        GameStats::resetForTests();
    }

    // Where the files go (made only when something is written).
    QString folder() const {
        return QDir(m_data.path()).filePath(QStringLiteral("Quillmoor/Divoziz"));
    }
    bool folderExists() const { return QFileInfo::exists(folder()); }
    QString path(const QString& name) const { return QDir(folder()).filePath(name); }
    QString records() const { return path(GameStats::kRecordsFileName); }
    QString report() const { return path(GameStats::kReportFileName); }
    // A file's bytes, "<missing>" when it cannot be read.
    QByteArray read(const QString& filePath) const {
        QFile file(filePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static void enable(bool on) {
        Defaults::shared().set(GameStats::kEnabledKey, on);
        GameStats::resetForTests();
    }

private:
    QTemporaryDir m_data;
};

}  // namespace duel::testing
