#pragma once
// Bot-play statistics: when the defaults key "divoziz.statsEnabled" is set, every board Watch Bot
// Play finishes is appended to "game_stats.json" in the application data folder, and the short
// report "game_stats_report.txt" beside it is rewritten, so that a developer can let the bot play
// for hours and then read which board shapes it fails on. Nothing in the interface switches it on.
//
// All file work runs on one serial worker thread ("org.quillmoor.divoziz.stats"), and the game
// never waits for it: records and report requests are queued, and what has piled up while the
// worker was busy is written in one pass (one read, one write of each file), so a large records
// file costs one parse per pass, not one per board. File errors are swallowed; the only file never
// overwritten is a "game_stats.json" that cannot be read back: it is moved aside under a
// time-stamped name before a new list is started, so no record is lost. The file is read with a
// size cap and a decoder that knows its flat form, so neither its size nor its nesting can make
// the worker take memory without bound.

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

    // Queues the record for the worker without waiting; nothing when statistics are off.
    static void submit(BoardResult result);
    // When enabled: queues a rewrite of the report from the records on disk, after every record
    // submitted before it, without waiting.
    static void writeReport();
    // Waits until everything queued so far has been written (tests, and the end of the process).
    static void drain();

    // The work itself; each runs on the worker (tests call them directly).
    static void append(const BoardResult& result);
    // Appends several records in one read and one write of each file.
    static void appendAll(const std::vector<BoardResult>& results);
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
    // Queues records and a report request, and the pass that writes them when none is queued.
    static void enqueue(std::optional<BoardResult> result, bool report);
    // The worker's pass over what is queued.
    static void flush();
};
