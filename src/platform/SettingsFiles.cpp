#include "platform/SettingsFiles.h"

#include <signal.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <optional>

namespace settingsfiles {

namespace {

// A lock younger than this may still be being written by a live process.
constexpr std::chrono::milliseconds kSettleTime{1000};

// The program name the writer of a lock records for a process: its executable's file name.
std::optional<QString> programOf(qint64 pid) {
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (exe.isEmpty()) {
        return std::nullopt;
    }
    QString name = QFileInfo(exe).fileName();
    const QString deleted = QStringLiteral(" (deleted)");
    if (name.endsWith(deleted)) {
        name.chop(deleted.size());
    }
    return name;
}

std::optional<QByteArray> readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // A lock is a few short lines: anything longer is no lock a writer made.
    return file.read(4096);
}

// True when the lock at `path` was removed.
bool removeStaleLock(const QString& path) {
    std::optional<QByteArray> contents = readAll(path);
    if (!contents) {
        return false;
    }
    LockState state = judgeLock(*contents);
    if (state == LockState::unreadable) {
        const QDateTime modified = QFileInfo(path).lastModified();
        const qint64 age = std::abs(modified.msecsTo(QDateTime::currentDateTime()));
        if (age < kSettleTime.count()) {
            QThread::msleep(static_cast<unsigned long>(kSettleTime.count() - age));
            contents = readAll(path);
            if (!contents) {
                return false;
            }
            state = judgeLock(*contents);
        }
    }
    if (state == LockState::held) {
        return false;
    }
    // The same guard QLockFile takes before it removes a stale lock, so that two copies starting
    // at once never remove a lock that one of them has just made.
    QLockFile guard(path + QStringLiteral(".rmlock"));
    if (!guard.tryLock(0) || readAll(path) != contents) {
        return false;
    }
    return QFile::remove(path);
}

}  // namespace

LockState judgeLock(const QByteArray& contents) {
    // pid, program, host, then (written since Qt 5.10) machine id and boot id; each line ends
    // with a line break, so a cut-off lock lacks its last one.
    const QList<QByteArray> lines = contents.split('\n');
    const qsizetype complete = lines.size() - 1;
    if (complete < 3) {
        return LockState::unreadable;
    }
    bool ok = false;
    const qint64 pid = lines[0].toLongLong(&ok);
    if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) {
        return LockState::unreadable;
    }
    const QString program = QString::fromUtf8(lines[1]);
    const QString host = QString::fromUtf8(lines[2]);
    const QByteArray machine = complete >= 4 ? lines[3] : QByteArray();
    const QByteArray boot = complete >= 5 ? lines[4] : QByteArray();
    // A lock made on another machine sharing this folder: its process cannot be checked here.
    if ((!host.isEmpty() && host != QSysInfo::machineHostName()) ||
        (!machine.isEmpty() && machine != QSysInfo::machineUniqueId())) {
        return LockState::held;
    }
    const QByteArray currentBoot = QSysInfo::bootUniqueId();
    if (!boot.isEmpty() && !currentBoot.isEmpty() && boot != currentBoot) {
        return LockState::stale;  // made before this machine last started
    }
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
        return LockState::stale;
    }
    // The pid is in use: by the writer, or by another program since the writer ended.
    const auto running = programOf(pid);
    if (running && !program.isEmpty() && *running != program) {
        return LockState::stale;
    }
    return LockState::held;
}

int recoverInterruptedWrites(const QString& path) {
    const QString lockPath = path + QStringLiteral(".lock");
    int removed = removeStaleLock(lockPath) ? 1 : 0;
    // Every writer holds the lock while its temporary file exists: with the lock in hand, any
    // temporary file left is one whose write never finished.
    QLockFile lock(lockPath);
    if (!lock.tryLock(0)) {
        return removed;
    }
    const QFileInfo settings(path);
    const QRegularExpression temporary(QStringLiteral("^") +
                                       QRegularExpression::escape(settings.fileName()) +
                                       QStringLiteral("\\.[A-Za-z]{6}$"));
    const QFileInfoList entries =
        settings.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!entry.isSymLink() && temporary.match(entry.fileName()).hasMatch() &&
            QFile::remove(entry.filePath())) {
            ++removed;
        }
    }
    lock.unlock();
    return removed;
}

}  // namespace settingsfiles
