#include "duel/GameStats.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>

#include "foundation/BuildSettings.h"
#include "platform/Defaults.h"

namespace {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

// -1 not read yet, else 0 or 1.
std::atomic<int> enabledFlag{-1};

// The records are a flat list of flat objects: anything nested deeper is refused while parsing.
constexpr int kMaxJsonDepth = 2;

struct Refusal {};

struct StatsQueue {
    QThread* thread = nullptr;
    QObject* worker = nullptr;
};

std::mutex queueMutex;
StatsQueue* statsQueue = nullptr;

// Runs at application shutdown: what is queued is written before the worker ends.
void stopQueue() {
    StatsQueue* queue = nullptr;
    {
        const std::lock_guard lock(queueMutex);
        queue = std::exchange(statsQueue, nullptr);
    }
    if (!queue) {
        return;
    }
    QMetaObject::invokeMethod(
        queue->worker, [] {}, Qt::BlockingQueuedConnection);
    queue->thread->quit();
    queue->thread->wait();
    delete queue->worker;
    delete queue->thread;
    delete queue;
}

StatsQueue& sharedQueue() {
    const std::lock_guard lock(queueMutex);
    if (!statsQueue) {
        auto* queue = new StatsQueue;
        queue->thread = new QThread;
        queue->thread->setObjectName(GameStats::kQueueName);
        queue->worker = new QObject;
        queue->worker->moveToThread(queue->thread);
        queue->thread->start();
        statsQueue = queue;
        qAddPostRoutine(stopQueue);
    }
    return *statsQueue;
}

const json& required(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        throw Refusal{};
    }
    return *found;
}

std::string text(const json& object, const char* key) {
    const json& value = required(object, key);
    if (!value.is_string()) {
        throw Refusal{};
    }
    return value.get<std::string>();
}

std::int64_t integer(const json& object, const char* key) {
    const json& value = required(object, key);
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            throw Refusal{};
        }
        return static_cast<std::int64_t>(n);
    }
    if (!value.is_number_integer()) {
        throw Refusal{};
    }
    return value.get<std::int64_t>();
}

double real(const json& object, const char* key) {
    const json& value = required(object, key);
    if (!value.is_number()) {
        throw Refusal{};
    }
    const double n = value.get<double>();
    if (!std::isfinite(n)) {
        throw Refusal{};
    }
    return n;
}

QString filePath(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

}  // namespace

bool GameStats::isEnabled() {
    int flag = enabledFlag.load();
    if (flag < 0) {
        flag = Defaults::shared().boolValue(kEnabledKey, false) ? 1 : 0;
        enabledFlag.store(flag);
    }
    return flag == 1;
}

void GameStats::resetForTests() {
    enabledFlag.store(-1);
}

QThread* GameStats::queue() {
    return sharedQueue().thread;
}

std::optional<QString> GameStats::directory() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    QDir().mkpath(folder);
    return folder;
}

QString GameStats::appVersion() {
    auto part = [](const char* value) -> std::optional<std::string> {
        if (value == nullptr || *value == '\0') {
            return std::nullopt;
        }
        return std::string(value);
    };
    return QString::fromStdString(
        duel::formatAppVersion(part(BuildSettings::version), part(BuildSettings::buildNumber)));
}

double GameStats::referenceSecondsNow() {
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 -
           duel::kReferenceDateOffset;
}

void GameStats::run(std::function<void()> work, bool wait) {
    StatsQueue& shared = sharedQueue();
    if (QThread::currentThread() == shared.thread) {
        // Already on the worker: waiting for itself would never end.
        work();
        return;
    }
    QMetaObject::invokeMethod(shared.worker, std::move(work),
                              wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

void GameStats::submit(BoardResult result) {
    if (!isEnabled()) {
        return;
    }
    run([result = std::move(result)] { append(result); }, false);
}

void GameStats::writeReport() {
    if (!isEnabled()) {
        return;
    }
    run([] { loadAll(); }, true);
}

void GameStats::drain() {
    run([] {}, true);
}

GameStats::Loaded GameStats::load(const QString& folder) {
    Loaded loaded;
    QFile file(filePath(folder, kRecordsFileName));
    if (!file.exists()) {
        return loaded;
    }
    loaded.state = LoadState::unreadable;
    if (!QFileInfo(file).isFile() || file.size() > kMaxRecordsFileBytes ||
        !file.open(QIODevice::ReadOnly)) {
        return loaded;
    }
    const QByteArray bytes = file.read(kMaxRecordsFileBytes + 1);
    if (bytes.size() > kMaxRecordsFileBytes || file.error() != QFileDevice::NoError) {
        return loaded;
    }
    if (auto results = decode(bytes)) {
        loaded.state = LoadState::loaded;
        loaded.results = std::move(*results);
    }
    return loaded;
}

bool GameStats::moveAside(const QString& folder) {
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString records = filePath(folder, kRecordsFileName);
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString suffix = attempt == 1 ? QString() : QStringLiteral("-%1").arg(attempt);
        const QString aside =
            filePath(folder, QStringLiteral("game_stats.unreadable-%1%2.json").arg(stamp, suffix));
        if (QFileInfo::exists(aside)) {
            continue;
        }
        if (QFile::rename(records, aside)) {
            qInfo().noquote() << "[GameStats] kept an unreadable records file as" << aside;
            return true;
        }
        return false;
    }
    return false;
}

std::vector<GameStats::BoardResult> GameStats::loadAll() {
    std::vector<BoardResult> results;
    if (const auto folder = directory()) {
        results = load(*folder).results;
    }
    writeReportFile(results);
    return results;
}

void GameStats::append(const BoardResult& result) {
    // Step 1 and 2. The records so far, and the new one at the end.
    const auto folder = directory();
    Loaded loaded = folder ? load(*folder) : Loaded{};
    loaded.results.push_back(result);
    // Step 3. Without a folder nothing is written.
    if (!folder) {
        return;
    }
    // Step 4 and 5. The whole list, written atomically; a file that could not be read is moved
    // aside first, and stays where it is (unwritten over) when that fails.
    const auto bytes = encode(loaded.results);
    if (!bytes) {
        return;
    }
    const bool mayWrite = loaded.state != LoadState::unreadable || moveAside(*folder);
    if (mayWrite) {
        QSaveFile file(filePath(*folder, kRecordsFileName));
        if (file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size()) {
            file.commit();
        }
    }
    // Step 6. The report, also when the records could not be written.
    writeReportFile(loaded.results);
}

void GameStats::writeReportFile(const std::vector<BoardResult>& results) {
    const auto folder = directory();
    if (!folder) {
        return;
    }
    const std::string text = duel::reportText(results);
    QSaveFile file(filePath(*folder, kReportFileName));
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), static_cast<qint64>(text.size())) ==
            static_cast<qint64>(text.size())) {
        file.commit();
    }
}

std::optional<QByteArray> GameStats::encode(const std::vector<BoardResult>& results) {
    try {
        ordered_json list = ordered_json::array();
        for (const auto& r : results) {
            ordered_json object;
            object["finishedAt"] = r.finishedAt;
            object["outcome"] = r.outcome;
            object["dimension"] = r.dimension;
            object["difficulty"] = r.difficulty;
            object["layout"] = r.layout;
            object["reshuffles"] = r.reshuffles;
            object["tilesLeft"] = r.tilesLeft;
            object["seconds"] = r.seconds;
            object["appVersion"] = r.appVersion;
            list.push_back(std::move(object));
        }
        const std::string text = list.dump();
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    } catch (const json::exception&) {
        // A text that is not valid UTF-8 cannot be written.
        return std::nullopt;
    }
}

std::optional<std::vector<GameStats::BoardResult>> GameStats::decode(const QByteArray& bytes) {
    try {
        const json::parser_callback_t limitDepth = [](int depth, json::parse_event_t,
                                                      json&) -> bool {
            if (depth > kMaxJsonDepth) {
                throw Refusal{};
            }
            return true;
        };
        const json document = json::parse(bytes.constBegin(), bytes.constEnd(), limitDepth);
        if (!document.is_array()) {
            return std::nullopt;
        }
        std::vector<BoardResult> results;
        results.reserve(document.size());
        for (const json& item : document) {
            if (!item.is_object()) {
                return std::nullopt;
            }
            BoardResult r;
            r.finishedAt = real(item, "finishedAt");
            r.outcome = text(item, "outcome");
            r.dimension = text(item, "dimension");
            r.difficulty = text(item, "difficulty");
            r.layout = text(item, "layout");
            r.reshuffles = integer(item, "reshuffles");
            r.tilesLeft = integer(item, "tilesLeft");
            r.seconds = integer(item, "seconds");
            r.appVersion = text(item, "appVersion");
            results.push_back(std::move(r));
        }
        return results;
    } catch (const Refusal&) {
        return std::nullopt;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}
