// The checks a sound file passes before it is handed to the audio backend.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "platform/AudioOutput.h"

namespace {

// RIFF stores its numbers little-endian, so the bytes are laid down in that order whatever the
// host's own order is.
QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// The byte rate and the frame size are derived from the other fields, so a row varies only what it
// passes in: mono 16-bit at 44100 gives 88200 bytes a second and 2 bytes a frame.
QByteArray formatChunk(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    return "fmt " + le32(16) + le16(tag) + le16(channels) + le32(rate) +
           le32(rate * channels * bits / 8) + le16(quint16(channels * bits / 8)) + le16(bits);
}

// The RIFF size counts what follows it: the four letters of WAVE and then the chunks.
QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// The size in the header is separate from the bytes really present, so a row can declare more than
// the file holds.
QByteArray dataChunk(quint32 bytes, quint32 declared) {
    return "data" + le32(declared) + QByteArray(int(bytes), '\0');
}

}  // namespace

class AudioFilesTest : public QObject {
    Q_OBJECT

private:
    // Shared by all the tests and deleted with its files when the test object goes.
    QTemporaryDir m_dir;

    // Truncating lets every row of waveFiles reuse one name without bytes of the row before.
    QString write(const QString& name, const QByteArray& content) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(content);
        }
        return path;
    }

private Q_SLOTS:
    void waveFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("frames");
        const QByteArray mono16 = formatChunk(1, 1, 44100, 16);
        // 200 bytes at 2 bytes a frame make 100 frames.
        QTest::newRow("mono 16-bit") << riff(mono16 + dataChunk(200, 200)) << true << 100;
        // Two channels of one byte each: 64 / 2 = 32 frames.
        QTest::newRow("stereo 8-bit")
            << riff(formatChunk(1, 2, 22050, 8) + dataChunk(64, 64)) << true << 32;
        // The chunk declares 3 bytes but takes 4, as RIFF chunks start at even offsets; a reader
        // that ignores the pad byte would look for the format one byte too early.
        QTest::newRow("an odd chunk before the format is skipped with its pad byte")
            << riff("LIST" + le32(3) + "abc" + QByteArray(1, '\0') + mono16 + dataChunk(8, 8))
            << true << 4;
        QTest::newRow("not RIFF") << QByteArray("OggS and more bytes") << false << 0;
        QTest::newRow("RIFF but not WAVE") << ("RIFF" + le32(4) + "AVI ") << false << 0;
        QTest::newRow("compressed")
            << riff(formatChunk(2, 1, 44100, 16) + dataChunk(8, 8)) << false << 0;
        QTest::newRow("24-bit") << riff(formatChunk(1, 1, 44100, 24) + dataChunk(9, 9)) << false
                                << 0;
        // The frame size also comes out as 0 here, so a frame count cannot be had by dividing by
        // it.
        QTest::newRow("no channels")
            << riff(formatChunk(1, 0, 44100, 16) + dataChunk(8, 8)) << false << 0;
        QTest::newRow("six channels")
            << riff(formatChunk(1, 6, 44100, 16) + dataChunk(12, 12)) << false << 0;
        QTest::newRow("absurd rate")
            << riff(formatChunk(1, 1, 3, 16) + dataChunk(8, 8)) << false << 0;
        QTest::newRow("data before format") << riff(dataChunk(8, 8) + mono16) << false << 0;
        QTest::newRow("data longer than the file")
            << riff(mono16 + dataChunk(8, 80000)) << false << 0;
        // The data starts at byte 44, and 44 + 0xfffffff0 wraps to 28 in 32 bits, which would seem
        // to fit in this 52-byte file.
        QTest::newRow("a chunk size near 4 GB")
            << riff(mono16 + dataChunk(8, 0xfffffff0u)) << false << 0;
        QTest::newRow("no data") << riff(mono16) << false << 0;
        QTest::newRow("empty") << QByteArray() << false << 0;
    }
    void waveFiles() {
        QFETCH(QByteArray, content);
        QFETCH(bool, accepted);
        QFETCH(int, frames);
        AudioFiles::WaveFormat format;
        QString error;
        QCOMPARE(AudioFiles::checkWave(write(QStringLiteral("t.wav"), content), &format, &error),
                 accepted);
        // A refusal must give a reason, and an accepted file must leave the text empty.
        QCOMPARE(error.isEmpty(), accepted);
        if (accepted) {
            QCOMPARE(format.frames, qint64(frames));
        }
    }

    void aMissingOrOversizedFileIsRefused() {
        QString error;
        QVERIFY(!AudioFiles::checkClipFile(m_dir.filePath(QStringLiteral("none.wav")), &error));
        QCOMPARE(error, QStringLiteral("The file does not exist."));
        // One byte over the clip limit; the same file then passes as a stream, so the refusal
        // comes from the size and not from the content.
        const QString big =
            write(QStringLiteral("big.mp3"), QByteArray(int(AudioFiles::kMaxClipBytes) + 1, '\0'));
        QVERIFY(!AudioFiles::checkClipFile(big, &error));
        QVERIFY(AudioFiles::checkStreamFile(big, &error));  // music may be longer
    }

    void oggStreams() {
        QString error;
        QVERIFY(AudioFiles::checkOgg(write(QStringLiteral("a.ogg"), "OggS\0\2rest"), &error));
        QVERIFY(!AudioFiles::checkOgg(write(QStringLiteral("b.ogg"), "RIFF...."), &error));
        // Two bytes are too short for the four-letter mark, here reached through the stream check.
        QVERIFY(!AudioFiles::checkStreamFile(write(QStringLiteral("c.ogg"), "Og"), &error));
    }
};

QTEST_GUILESS_MAIN(AudioFilesTest)
#include "tst_AudioFiles.moc"
