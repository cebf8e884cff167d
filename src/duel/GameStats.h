#pragma once
// Bot-play statistics: when the defaults key "divoziz.statsEnabled" is set, every board Watch Bot
// Play finishes is appended to "game_stats.json" in the application data folder, and the short
// report "game_stats_report.txt" beside it is rewritten, so that a developer can let the bot play
// for hours and then read which board shapes it fails on. Nothing in the interface switches it on.
//
// All file work runs on one serial worker thread ("org.quillmoor.divoziz.stats"): appends are
// queued without waiting, a report write waits for everything queued before it. File errors are
// swallowed; the only file never overwritten is a "game_stats.json" that cannot be read back: it is
// moved aside under a time-stamped name before a new list is started, so no record is lost.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "duel/rules/StatsReport.h"

class QThread;

class GameStats {
public:
    using BoardResult = duel::BoardResult;

    static inline const QString kEnabledKey = QStringLiteral("divoziz.statsEnabled");
    static inline const QString kQueueName = QStringLiteral("org.quillmoor.divoziz.stats");
    static inline const QString kRecordsFileName = QStringLiteral("game_stats.json");
    static inline const QString kReportFileName = QStringLiteral("game_stats_report.txt");
    // A larger records file is treated as unreadable (and so kept aside, never overwritten).
    static constexpr qint64 kMaxRecordsFileBytes = 64 * 1024 * 1024;

    GameStats() = delete;

    // Read once from the defaults (missing reads false); a change takes effect at the next launch.
    static bool isEnabled();
    // The worker thread, started on first use.
    static QThread* queue();
    // The application data folder, created when missing; none when the system names none.
    static std::optional<QString> directory();
    // "1.4 (57)": the version and build number of this build, "?" for a part it lacks.
    static QString appVersion();

    // A record of a board that ended now.
    static double referenceSecondsNow();

    // Queues append(result) on the worker without waiting; nothing when statistics are off.
    static void submit(BoardResult result);
    // When enabled: reloads the records and rewrites the report on the worker, and waits for it.
    static void writeReport();
    // Waits until everything queued so far has been written.
    static void drain();

    // The work itself; each runs on the worker (tests call them directly).
    static void append(const BoardResult& result);
    static std::vector<BoardResult> loadAll();
    static void writeReportFile(const std::vector<BoardResult>& results);

    // The records file's form: a compact JSON array of objects, keys in field order.
    static std::optional<QByteArray> encode(const std::vector<BoardResult>& results);
    // Strict: an array of objects, each with all nine keys of the right types; anything else none.
    static std::optional<std::vector<BoardResult>> decode(const QByteArray& bytes);

    // Forgets the enabled flag read so far, so that a test can switch statistics on or off.
    static void resetForTests();

private:
    enum class LoadState { missing, loaded, unreadable };
    struct Loaded {
        LoadState state = LoadState::missing;
        std::vector<BoardResult> results;
    };
    static Loaded load(const QString& folder);
    // Renames an unreadable records file; false when it stays in place.
    static bool moveAside(const QString& folder);
    static void run(std::function<void()> work, bool wait);
};
