#pragma once
// One copy of the game in a process of its own (DuelPeerProcess.cpp) with its own settings
// folders, on 127.0.0.1 and the test's own nearby ports, steered through its standard input: one
// command, one reply line. While the test waits for a reply its own event loop keeps running, so
// whatever else the test holds (a transport, a server) keeps answering meanwhile.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "online/net/NearbySettings.h"
#include "support/StateWaits.h"

namespace shell::testing {

class GameCopy {
public:
    GameCopy(const QString& name, const NearbySettings& nearby) : m_name(name) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
        // On this machine only, on this test's own ports; no catalog download.
        env.insert(QStringLiteral("DIVOZIZ_NEARBY_ADDRESS"), QStringLiteral("127.0.0.1"));
        env.insert(QStringLiteral("DIVOZIZ_NEARBY_PORT"), QString::number(nearby.beaconPort));
        env.insert(QStringLiteral("DIVOZIZ_HOUSEADS_CATALOG_URL"), QString());
        // A window drawn in software on a busy machine may miss heartbeats for a long while; a
        // copy that stalls is not a player who left. The longest silence the transport allows.
        env.insert(QStringLiteral("DIVOZIZ_NEARBY_SILENCE_MS"), QStringLiteral("60000"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(DUEL_PEER_PROCESS), {});
    }
    ~GameCopy() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(2000);
            }
        }
    }
    GameCopy(const GameCopy&) = delete;
    GameCopy& operator=(const GameCopy&) = delete;

    // The next reply line, or "" when none came in time or the copy is gone.
    QString nextReply(int timeoutMs = kStateWaitMs) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                if (line.startsWith(u"> ")) {
                    return line.mid(2);
                }
            }
            if (m_process.state() == QProcess::NotRunning) {
                return {};
            }
            // The test's own events run between short waits that end as soon as a line comes.
            QCoreApplication::processEvents();
            m_process.waitForReadyRead(10);
        }
        return {};
    }
    QString ask(const QString& command) {
        m_process.write(command.toUtf8() + '\n');
        return nextReply();
    }
    QJsonObject state() {
        return QJsonDocument::fromJson(ask(QStringLiteral("state")).toUtf8()).object();
    }
    QString get(const char* key) {
        return state().value(QLatin1String(key)).toVariant().toString();
    }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    // Still running and answering.
    bool isAlive() { return isRunning() && !state().isEmpty(); }
    // How the process ended, for a failure's message.
    QString exitText() const {
        if (m_process.state() != QProcess::NotRunning) {
            return QStringLiteral("running");
        }
        return m_process.exitStatus() == QProcess::CrashExit
                   ? QStringLiteral("crashed")
                   : QStringLiteral("exited with %1").arg(m_process.exitCode());
    }

    const QString& name() const { return m_name; }

private:
    QString m_name;
    QTemporaryDir m_home;
    QProcess m_process;
};

// Asks again every 100 ms until the answer is right (on a loaded machine that may take minutes).
inline bool eventually(const std::function<bool()>& done, int timeoutMs = kStateWaitMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (done()) {
            return true;
        }
        QTest::qWait(100);
    }
    return done();
}

inline bool lists(const QJsonObject& state, const char* list, const QString& peerId) {
    return state.value(QLatin1String(list)).toArray().contains(peerId);
}

}  // namespace shell::testing
