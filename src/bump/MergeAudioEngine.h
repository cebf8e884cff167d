#pragma once
// The audio engine Bump's notes play on, apart from the game's effects and music: a set of voices
// summed by our own mixer (MergeVoiceMixer) and played through Qt Multimedia's QAudioSink at
// 44 100 Hz, mono, 32-bit float, pulled on a thread of its own. Tests put a fake in its place to
// see which note each voice was given.

#include <QObject>
#include <memory>

#include "bump/rules/MergeNotes.h"

class MergeAudioEngine : public QObject {
    Q_OBJECT
public:
    // Makes the voices and sets the output volume; called once, before anything else.
    virtual void setUp(int voices, float volume) = 0;
    virtual bool isRunning() const = 0;
    // Starts (or restarts) the output; false when it cannot run (no device, a refused format).
    virtual bool start() = 0;
    // The voice plays the buffer from its start at once, cutting what it was playing.
    virtual void play(int voice, std::shared_ptr<const MergeNoteBuffer> buffer) = 0;

Q_SIGNALS:
    // The output devices changed; the engine has stopped and waits for a start.
    void configurationChanged();
};

// The engine of the game: QAudioSink on the default output device. Without a device it never
// runs and says so once on the console.
std::unique_ptr<MergeAudioEngine> makeMergeAudioEngine();
