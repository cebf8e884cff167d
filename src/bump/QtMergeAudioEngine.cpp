// QAudioSink in pull mode on a thread of its own: the sink asks for samples as its buffer
// drains, and the mixer renders them from the voices the game has started.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QThread>
#include <atomic>
#include <cstring>
#include <vector>

#include "bump/MergeAudioEngine.h"
#include "bump/rules/MergeVoiceMixer.h"

namespace {

Q_LOGGING_CATEGORY(lcBumpAudio, "divoziz.bump.audio")

// About 46 ms of output: short enough for the 55 ms steps of a chime to stay apart.
constexpr qsizetype kSinkBufferFrames = 2048;

// One channel of floats makes a frame exactly one float, which MixStream relies on when it turns
// bytes into frames.
QAudioFormat noteFormat() {
    QAudioFormat format;
    format.setSampleRate(mergenotes::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

// The endless stream the sink pulls: the mix of the voices, silence when none sounds.
class MixStream : public QIODevice {
public:
    // Keeps only a reference, so the mixer must outlive the stream.
    explicit MixStream(MergeVoiceMixer& mixer) : m_mixer(mixer) {}
    bool isSequential() const override { return true; }
    // Reports a full sink buffer, 2048 * 4 = 8192 bytes, at any time, so the stream never looks
    // drained.
    qint64 bytesAvailable() const override {
        return kSinkBufferFrames * qint64(sizeof(float)) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // Whole frames only: a request for 4099 bytes yields 1024 frames and returns 4096. The
        // scratch buffer grows to the largest request and is then reused; rendering there first
        // avoids treating `data`, a plain byte pointer, as aligned floats.
        const auto frames = static_cast<std::size_t>(maxSize / qint64(sizeof(float)));
        if (m_scratch.size() < frames) {
            m_scratch.resize(frames);
        }
        m_mixer.render(std::span<float>(m_scratch.data(), frames));
        std::memcpy(data, m_scratch.data(), frames * sizeof(float));
        return qint64(frames * sizeof(float));
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    MergeVoiceMixer& m_mixer;
    std::vector<float> m_scratch;
};

// The sink and its stream are created, used and destroyed on m_thread, reached through blocking
// calls to m_worker. The public methods belong on the engine's own thread: a blocking call made
// from the output thread would wait for itself for ever.
class QtMergeAudioEngine final : public MergeAudioEngine {
public:
    QtMergeAudioEngine() {
        m_thread.setObjectName(QStringLiteral("bump notes"));
        // A change of outputs closes the sink but does not open a new one; whoever hears
        // configurationChanged has to call start() again. The mixer survives this.
        connect(&m_devices, &QMediaDevices::audioOutputsChanged, this, [this] {
            closeSink();
            Q_EMIT configurationChanged();
        });
        // The output stops before the multimedia backend goes away at exit.
        if (QCoreApplication* app = QCoreApplication::instance()) {
            connect(app, &QCoreApplication::aboutToQuit, this, [this] { shutDown(); });
        }
    }
    ~QtMergeAudioEngine() override { shutDown(); }

    void setUp(int voices, float volume) override {
        // Only the first call counts, and later voices and volumes are ignored. An open stream
        // refers to this mixer, so replacing it would leave the stream with a dangling reference.
        if (!m_mixer) {
            m_mixer = std::make_unique<MergeVoiceMixer>(voices, volume);
        }
    }

    bool isRunning() const override { return m_running.load(); }

    bool start() override {
        if (!m_mixer) {
            return false;
        }
        if (isRunning()) {
            return true;
        }
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            reportSilence(QStringLiteral("no audio output device"));
            return false;
        }
        if (!device.isFormatSupported(noteFormat())) {
            reportSilence(QStringLiteral("the audio output takes no 44 100 Hz float samples"));
            return false;
        }
        // The worker has no parent, which moveToThread requires. It and the thread are made at the
        // first start that finds a usable device, so a machine without one never runs the thread.
        if (!m_worker) {
            m_worker = std::make_unique<QObject>();
            m_worker->moveToThread(&m_thread);
            m_thread.start();
        }
        bool opened = false;
        // The lambda writes to the local `opened` by reference, which works only because the call
        // blocks until openSink has returned.
        QMetaObject::invokeMethod(
            m_worker.get(), [this, device, &opened] { opened = openSink(device); },
            Qt::BlockingQueuedConnection);
        return opened;
    }

    void play(int voice, std::shared_ptr<const MergeNoteBuffer> buffer) override {
        if (m_mixer) {
            m_mixer->post(voice, std::move(buffer));
        }
    }

private:
    // On the output thread.
    bool openSink(const QAudioDevice& device) {
        // A sink that stopped by itself clears m_running but still exists, so it is removed before
        // a new one takes its place.
        dropSink();
        m_sink = new QAudioSink(device, noteFormat(), m_worker.get());
        // The size is in bytes and has to be set before start() to take effect.
        m_sink->setBufferSize(kSinkBufferFrames * qsizetype(sizeof(float)));
        QObject::connect(
            m_sink, &QAudioSink::stateChanged, m_worker.get(),
            [this](QAudio::State state) { m_running.store(state != QAudio::StoppedState); });
        m_stream = std::make_unique<MixStream>(*m_mixer);
        m_stream->open(QIODevice::ReadOnly);
        m_sink->start(m_stream.get());
        const bool running =
            m_sink->error() == QAudio::NoError && m_sink->state() != QAudio::StoppedState;
        m_running.store(running);
        if (!running) {
            dropSink();
        }
        return running;
    }

    // On the output thread.
    void dropSink() {
        if (m_sink) {
            // The sink reads through a raw pointer to the stream, so it is stopped and deleted
            // before the stream goes.
            m_sink->stop();
            delete m_sink;
            m_sink = nullptr;
        }
        m_stream.reset();
        m_running.store(false);
    }

    void closeSink() {
        // With no thread running, a blocking call would never be answered, so it is skipped and
        // only the flag is cleared.
        if (m_worker && m_thread.isRunning()) {
            QMetaObject::invokeMethod(
                m_worker.get(), [this] { dropSink(); }, Qt::BlockingQueuedConnection);
        }
        m_running.store(false);
    }

    // The sink is closed first because that needs the thread's event loop; then the loop ends and
    // the thread is joined, since a QThread must not be destroyed while running. A second call,
    // from the destructor after aboutToQuit, finds nothing left to stop.
    void shutDown() {
        closeSink();
        if (m_thread.isRunning()) {
            m_thread.quit();
            m_thread.wait();
        }
    }

    void reportSilence(const QString& reason) {
        // Logged once per engine, so repeated failed starts do not fill the log, even when the
        // reason changes.
        if (!m_reportedSilence) {
            m_reportedSilence = true;
            qCInfo(lcBumpAudio).noquote()
                << QStringLiteral("[MergeSound] %1; merge notes stay silent").arg(reason);
        }
    }

    std::unique_ptr<MergeVoiceMixer> m_mixer;
    QMediaDevices m_devices;
    QThread m_thread;
    std::unique_ptr<QObject> m_worker;
    QAudioSink* m_sink = nullptr;  // on the output thread, a child of the worker
    std::unique_ptr<MixStream> m_stream;
    // Atomic because the output thread writes it while isRunning() reads it from the caller's
    // thread.
    std::atomic<bool> m_running{false};
    bool m_reportedSilence = false;
};

}  // namespace

std::unique_ptr<MergeAudioEngine> makeMergeAudioEngine() {
    return std::make_unique<QtMergeAudioEngine>();
}
