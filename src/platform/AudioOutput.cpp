/*
 * Vets sound files and answers yes or no with a reason. The extension picks the check:
 * checkClipFile and checkStreamFile pass a .wav to checkWave, which walks its chunks, and
 * checkStreamFile also passes a .ogg to checkOgg, which reads the first four bytes; other names
 * get only checkSize. The size test comes before a file is opened, so that the whole-file read in
 * checkWave is bounded by the clip limit.
 */
#include "platform/AudioOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace {

// Returns false so that a check can store its reason and leave in one statement; a null error
// drops the reason.
bool fail(QString* error, const QString& description) {
    if (error) {
        *error = description;
    }
    return false;
}

bool checkSize(const QString& path, qint64 limit, QString* error) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        return fail(error, QStringLiteral("The file does not exist."));
    }
    if (info.size() > limit) {
        return fail(error, QStringLiteral("The file is larger than %1 bytes.").arg(limit));
    }
    return true;
}

quint32 le32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}
quint16 le16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}

}  // namespace

bool AudioFiles::checkWave(const QString& path, WaveFormat* format, QString* error) {
    if (!checkSize(path, kMaxClipBytes, error)) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(error, file.errorString());
    }
    const QByteArray bytes = file.readAll();
    const char* d = bytes.constData();
    const qint64 size = bytes.size();
    if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) {
        return fail(error, QStringLiteral("The file is not a RIFF/WAVE file."));
    }
    WaveFormat found;
    bool haveFormat = false;
    bool haveData = false;
    qint64 offset = 12;
    // Walk the chunks; every chunk must lie inside the file.
    while (offset + 8 <= size) {
        const quint32 chunkSize = le32(d + offset + 4);
        const qint64 body = offset + 8;
        // Widened to 64 bits so that a huge chunkSize cannot wrap the sum: 4294967295 at body 20
        // gives 4294967315, which is past the end.
        if (body + qint64(chunkSize) > size) {
            return fail(error, QStringLiteral("A chunk of the file runs past its end."));
        }
        if (std::memcmp(d + offset, "fmt ", 4) == 0) {
            // The fields read below end at byte 16 of the chunk, as bitsPerSample takes bytes 14
            // and 15.
            if (chunkSize < 16) {
                return fail(error, QStringLiteral("The format chunk is too short."));
            }
            const quint16 tag = le16(d + body);
            found.channels = le16(d + body + 2);
            found.sampleRate = int(le32(d + body + 4));
            found.bitsPerSample = le16(d + body + 14);
            if (tag != 1) {
                return fail(error, QStringLiteral("The file is not uncompressed PCM."));
            }
            // These ranges also keep frameBytes below from being zero. A rate too large for int
            // turns negative and fails the lower bound.
            if (found.channels < 1 || found.channels > 2 ||
                (found.bitsPerSample != 8 && found.bitsPerSample != 16) ||
                found.sampleRate < 8000 || found.sampleRate > 192000) {
                return fail(error, QStringLiteral("The sample format is not supported."));
            }
            haveFormat = true;
        } else if (std::memcmp(d + offset, "data", 4) == 0) {
            if (!haveFormat) {
                return fail(error, QStringLiteral("The data chunk comes before the format."));
            }
            // A frame is one sample per channel: 16-bit stereo gives 2 * 16 / 8 = 4 bytes, so 1000
            // data bytes are 250 frames. A partial frame at the end is not counted.
            const int frameBytes = found.channels * found.bitsPerSample / 8;
            found.frames = chunkSize / frameBytes;
            haveData = true;
            break;
        }
        // A 5-byte chunk with its body at 20 puts the next header at 26. Each pass advances at
        // least 8 bytes, so the walk ends.
        offset = body + chunkSize + (chunkSize & 1);  // chunks are padded to even sizes
    }
    if (!haveData) {
        return fail(error, QStringLiteral("The file holds no sound data."));
    }
    // Written only on success, so a caller's format is untouched after a refusal.
    if (format) {
        *format = found;
    }
    return true;
}

bool AudioFiles::checkOgg(const QString& path, QString* error) {
    if (!checkSize(path, kMaxStreamBytes, error)) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(error, file.errorString());
    }
    // A shorter file yields fewer bytes and fails the comparison too.
    const QByteArray head = file.read(4);
    if (head != QByteArrayLiteral("OggS")) {
        return fail(error, QStringLiteral("The file is not an Ogg stream."));
    }
    return true;
}

bool AudioFiles::checkClipFile(const QString& path, QString* error) {
    if (path.endsWith(u".wav", Qt::CaseInsensitive)) {
        return checkWave(path, nullptr, error);
    }
    return checkSize(path, kMaxClipBytes, error);
}

bool AudioFiles::checkStreamFile(const QString& path, QString* error) {
    if (path.endsWith(u".ogg", Qt::CaseInsensitive)) {
        return checkOgg(path, error);
    }
    if (path.endsWith(u".wav", Qt::CaseInsensitive)) {
        WaveFormat format;
        return checkWave(path, &format, error);
    }
    return checkSize(path, kMaxStreamBytes, error);
}
