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
#include <variant>

#include "foundation/BuildSettings.h"
#include "platform/Defaults.h"

namespace {

using json = nlohmann::json;

// -1 not read yet, else 0 or 1.
std::atomic<int> enabledFlag{-1};

// Records and report requests waiting for the worker's next pass.
struct Pending {
    std::mutex mutex;
    std::vector<GameStats::BoardResult> results;
    bool report = false;
    bool scheduled = false;
};
Pending pending;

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

using BoardResult = GameStats::BoardResult;

// The nine keys of a record, in the order the encoder writes them, with the field each fills.
struct RecordField {
    const char* key;
    std::variant<double BoardResult::*, std::string BoardResult::*, std::int64_t BoardResult::*>
        member;
};
const RecordField kRecordFields[] = {
    {"finishedAt", &BoardResult::finishedAt}, {"outcome", &BoardResult::outcome},
    {"dimension", &BoardResult::dimension},   {"difficulty", &BoardResult::difficulty},
    {"layout", &BoardResult::layout},         {"reshuffles", &BoardResult::reshuffles},
    {"tilesLeft", &BoardResult::tilesLeft},   {"seconds", &BoardResult::seconds},
    {"appVersion", &BoardResult::appVersion}};
constexpr std::size_t kFieldCount = std::size(kRecordFields);
constexpr std::size_t kUnknownField = kFieldCount;

// Reads the records file's form as it streams past: a list of flat objects, each with the nine
// keys of a record in their own types (other keys are read past when they hold a plain value).
// Anything nested deeper than a record is refused at once, so a hostile file never builds a
// document tree.
class RecordsReader : public json::json_sax_t {
public:
    explicit RecordsReader(std::vector<BoardResult>& out) : m_out(out) {}

    bool finished() const { return m_depth == 0 && m_sawList; }

    bool null() override { return plainValueOfAnUnknownKey(); }
    bool boolean(bool) override { return plainValueOfAnUnknownKey(); }
    bool number_integer(number_integer_t n) override { return integer(n); }
    bool number_unsigned(number_unsigned_t n) override {
        if (n > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return plainValueOfAnUnknownKey();
        }
        return integer(static_cast<std::int64_t>(n));
    }
    bool number_float(number_float_t n, const string_t&) override {
        // A date is any finite number; a count must be written whole.
        return std::isfinite(n) && store<double>([&](double& field) { field = n; });
    }
    bool string(string_t& text) override {
        return store<std::string>([&](std::string& field) { field = std::move(text); });
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override {
        if (m_depth != 1) {
            return false;
        }
        m_depth = 2;
        m_current = {};
        m_seen = 0;
        return true;
    }
    bool key(string_t& name) override {
        m_field = kUnknownField;
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            if (name == kRecordFields[i].key) {
                m_field = i;
            }
        }
        return true;
    }
    bool end_object() override {
        if (m_depth != 2 || m_seen != (1u << kFieldCount) - 1) {
            return false;
        }
        m_out.push_back(std::move(m_current));
        m_depth = 1;
        return true;
    }
    bool start_array(std::size_t) override {
        if (m_depth != 0 || m_sawList) {
            return false;
        }
        m_depth = 1;
        m_sawList = true;
        return true;
    }
    bool end_array() override {
        if (m_depth != 1) {
            return false;
        }
        m_depth = 0;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const json::exception&) override {
        return false;
    }

private:
    bool plainValueOfAnUnknownKey() const { return m_depth == 2 && m_field == kUnknownField; }

    // Hands the current key's field of type T to `assign`; a value of the wrong type refuses the
    // file, one of an unknown key is read past.
    template <class T, class Assign>
    bool store(Assign assign) {
        if (plainValueOfAnUnknownKey()) {
            return true;
        }
        if (m_depth != 2) {
            return false;
        }
        const auto* member = std::get_if<T BoardResult::*>(&kRecordFields[m_field].member);
        if (!member) {
            return false;
        }
        assign(m_current.**member);
        m_seen |= 1u << m_field;
        return true;
    }

    // A whole number is a count, or a date without a fraction.
    bool integer(std::int64_t n) {
        if (m_depth == 2 && m_field != kUnknownField &&
            std::holds_alternative<double BoardResult::*>(kRecordFields[m_field].member)) {
            return store<double>([&](double& field) { field = static_cast<double>(n); });
        }
        return store<std::int64_t>([&](std::int64_t& field) { field = n; });
    }

    std::vector<BoardResult>& m_out;
    int m_depth = 0;
    bool m_sawList = false;
    std::size_t m_field = kUnknownField;
    BoardResult m_current;
    unsigned m_seen = 0;
};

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
    enqueue(std::move(result), false);
}

void GameStats::writeReport() {
    if (!isEnabled()) {
        return;
    }
    enqueue(std::nullopt, true);
}

void GameStats::drain() {
    run([] {}, true);
}

void GameStats::enqueue(std::optional<BoardResult> result, bool report) {
    bool schedule = false;
    {
        const std::lock_guard lock(pending.mutex);
        if (result) {
            pending.results.push_back(std::move(*result));
        }
        pending.report = pending.report || report;
        schedule = !std::exchange(pending.scheduled, true);
    }
    if (schedule) {
        run([] { flush(); }, false);
    }
}

void GameStats::flush() {
    std::vector<BoardResult> results;
    bool report = false;
    {
        const std::lock_guard lock(pending.mutex);
        results.swap(pending.results);
        report = std::exchange(pending.report, false);
        pending.scheduled = false;
    }
    // Appending rewrites the report too, with every record, those just added included.
    if (!results.empty()) {
        appendAll(results);
    } else if (report) {
        loadAll();
    }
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
    appendAll({result});
}

void GameStats::appendAll(const std::vector<BoardResult>& results) {
    // Step 1 and 2. The records so far, and the new ones at the end.
    const auto folder = directory();
    Loaded loaded = folder ? load(*folder) : Loaded{};
    loaded.results.insert(loaded.results.end(), results.begin(), results.end());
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
    // The encoder's compact form, written record by record: each value goes through the JSON
    // serializer (numbers in their shortest exact form, texts escaped), without building a
    // document of the whole list first.
    std::string text;
    text.reserve(results.size() * 200 + 2);
    try {
        text += '[';
        for (const auto& r : results) {
            if (text.size() > 1) {
                text += ',';
            }
            char separator = '{';
            for (const RecordField& field : kRecordFields) {
                text += separator;
                text += '"';
                text += field.key;
                text += "\":";
                std::visit([&](auto member) { text += json(r.*member).dump(); }, field.member);
                separator = ',';
            }
            text += '}';
        }
        text += ']';
    } catch (const json::exception&) {
        // A text that is not valid UTF-8 cannot be written.
        return std::nullopt;
    }
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<std::vector<GameStats::BoardResult>> GameStats::decode(const QByteArray& bytes) {
    std::vector<BoardResult> results;
    RecordsReader reader(results);
    try {
        if (!json::sax_parse(bytes.constBegin(), bytes.constEnd(), &reader) || !reader.finished()) {
            return std::nullopt;
        }
    } catch (const json::exception&) {
        return std::nullopt;
    }
    return results;
}
