#pragma once
// The audio output the sound service plays through. The game uses Qt Multimedia (QtAudioOutput);
// tests put a fake in its place to see what would have been heard.
//
// Opening checks the file itself (size, container, format) so that a damaged file is refused at
// once with a description, as the sound service's console lines expect; a failure found later by
// the backend arrives through `failed`.

#include <QObject>
#include <QString>
#include <memory>

// A short effect, loaded whole and replayed from memory.
class AudioClip : public QObject {
    Q_OBJECT
public:
    virtual bool isPlaying() const = 0;
    // Back to the beginning (a clip that is not playing is already there).
    virtual void rewind() = 0;
    virtual void play() = 0;

Q_SIGNALS:
    void failed(const QString& description);
};

// A music track, streamed from its file and played once.
class AudioStream : public QObject {
    Q_OBJECT
public:
    virtual bool isPlaying() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    // Linear gain, 0 (silent) to 1.
    virtual void setVolume(float volume) = 0;
    virtual float volume() const = 0;

Q_SIGNALS:
    // The track played to its end (not sent by stop()).
    void finished();
    void failed(const QString& description);
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // None (with the reason in *error) when the file cannot be opened as audio.
    virtual std::unique_ptr<AudioClip> openClip(const QString& path, QString* error) = 0;
    virtual std::unique_ptr<AudioStream> openStream(const QString& path, QString* error) = 0;
};

// Checks of the files themselves, shared by every output.
namespace AudioFiles {
inline constexpr qint64 kMaxClipBytes = 8 * 1024 * 1024;
inline constexpr qint64 kMaxStreamBytes = 64 * 1024 * 1024;

struct WaveFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 frames = 0;
    double seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

// A RIFF/WAVE file of uncompressed 8- or 16-bit PCM, mono or stereo, whose chunks lie inside
// the file. The description of the fault otherwise.
bool checkWave(const QString& path, WaveFormat* format, QString* error);
// An Ogg stream (the only compressed form the music backend is sure to have).
bool checkOgg(const QString& path, QString* error);
// By extension: ".wav" is checked as WAVE, ".ogg" as Ogg; other forms only for size.
bool checkClipFile(const QString& path, QString* error);
bool checkStreamFile(const QString& path, QString* error);
}  // namespace AudioFiles
