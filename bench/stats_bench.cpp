// The bot-play statistics with a records file of about 50 MB (some 270 000 boards): the worker's
// read and decode, the report, one append, and the time the calling thread spends queuing a
// record and a report request while the worker is busy with that file.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

#include "duel/GameStats.h"
#include "platform/Defaults.h"

namespace {

constexpr qint64 kTargetBytes = 50LL * 1024 * 1024;

GameStats::BoardResult sample(int i) {
    static const char* const kLayouts[] = {"Square", "Turtle",    "Fortress", "Circle",
                                           "Cross",  "Butterfly", "Pyramid"};
    static const char* const kDifficulties[] = {"Easy", "Medium", "Hard"};
    const bool abandoned = i % 17 == 0;
    return {757382400.25 + i * 61.5,
            abandoned ? "abandoned" : "cleared",
            i % 5 < 3 ? "3D" : "2D",
            kDifficulties[i % 3],
            kLayouts[i % 7],
            i % 9,
            abandoned ? 12 + i % 40 : 0,
            60 + i % 300,
            "1.0.0 (?)"};
}

// A data folder of its own, the statistics switched on, and the large records file.
struct StatsHome {
    QTemporaryDir dir;
    QByteArray records;
    std::size_t count = 0;

    StatsHome() {
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
        Defaults::useFile(dir.filePath(QStringLiteral("defaults.ini")));
        Defaults::shared().set(GameStats::kEnabledKey, true);
        GameStats::resetForTests();
        std::vector<GameStats::BoardResult> results;
        const qint64 perRecord = GameStats::encode({sample(0)})->size();
        results.reserve(static_cast<std::size_t>(kTargetBytes / perRecord));
        for (int i = 0; i < kTargetBytes / perRecord; ++i) {
            results.push_back(sample(i));
        }
        records = *GameStats::encode(results);
        count = results.size();
        restore();
    }
    QString recordsPath() const {
        return QDir(*GameStats::directory()).filePath(GameStats::kRecordsFileName);
    }
    void restore() const {
        QFile file(recordsPath());
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(records);
    }
};

std::unique_ptr<StatsHome> shared;

StatsHome& home() {
    if (!shared) {
        shared = std::make_unique<StatsHome>();
    }
    return *shared;
}

void BM_DecodeRecords(benchmark::State& state) {
    const QByteArray& bytes = home().records;
    for (auto _ : state) {
        auto results = GameStats::decode(bytes);
        benchmark::DoNotOptimize(results);
    }
    state.counters["MB"] = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
    state.counters["boards"] = static_cast<double>(home().count);
}
BENCHMARK(BM_DecodeRecords)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the worker does for a report request: read, decode, report, write the report.
void BM_ReportOfRecordsFile(benchmark::State& state) {
    home();
    std::vector<GameStats::BoardResult> results;
    for (auto _ : state) {
        results = GameStats::loadAll();
        benchmark::DoNotOptimize(results);
    }
    // The report of the large file is still the one the rules make, byte for byte.
    QFile report(QDir(*GameStats::directory()).filePath(GameStats::kReportFileName));
    if (results.size() != home().count || !report.open(QIODevice::ReadOnly) ||
        report.readAll().toStdString() != duel::reportText(results)) {
        state.SkipWithError("the report differs from the rules' report");
    }
}
BENCHMARK(BM_ReportOfRecordsFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the worker does for a finished board: read, decode, append, encode, write both files.
void BM_AppendToRecordsFile(benchmark::State& state) {
    home();
    int i = 0;
    for (auto _ : state) {
        GameStats::append(sample(i++));
    }
    home().restore();
}
BENCHMARK(BM_AppendToRecordsFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// The calling thread (the game's main thread) queues a record and a report request, as Watch Bot
// Play does after an abandoned board, while the worker works through the 50 MB file.
void BM_QueueWhileWorkerBusy(benchmark::State& state) {
    home();
    std::vector<double> waits;
    int i = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        GameStats::submit(sample(i++));
        GameStats::writeReport();
        const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        waits.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    QElapsedTimer drained;
    drained.start();
    GameStats::drain();
    std::sort(waits.begin(), waits.end());
    const auto at = [&](double q) {
        return waits[std::min(waits.size() - 1, static_cast<std::size_t>(q * waits.size()))];
    };
    state.counters["median_us"] = at(0.5) * 1e6;
    state.counters["p99_us"] = at(0.99) * 1e6;
    state.counters["max_us"] = waits.back() * 1e6;
    state.counters["worker_catch_up_ms"] = static_cast<double>(drained.elapsed());
    home().restore();
}
BENCHMARK(BM_QueueWhileWorkerBusy)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    QCoreApplication::setApplicationName(QStringLiteral("Divoziz"));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    GameStats::drain();
    shared.reset();
    return 0;
}
