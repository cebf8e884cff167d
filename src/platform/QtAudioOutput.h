#pragma once
// The real audio output: QSoundEffect for effects (uncompressed WAV), QMediaPlayer through
// GStreamer for music. A machine without an output device stays silent: one console line, then
// players that accept every call and make no sound.

#include "platform/AudioOutput.h"

class QtAudioOutput : public AudioOutput {
public:
    // Tests of the backend itself pass false, to drive the real players on a machine without
    // a device (GStreamer still decodes and runs a stream to its end there).
    explicit QtAudioOutput(bool silentWithoutDevice = true)
        : m_silentWithoutDevice(silentWithoutDevice) {}
    std::unique_ptr<AudioClip> openClip(const QString& path, QString* error) override;
    std::unique_ptr<AudioStream> openStream(const QString& path, QString* error) override;

private:
    bool hasDevice();
    bool m_silentWithoutDevice = true;
    bool m_reportedSilence = false;
};
