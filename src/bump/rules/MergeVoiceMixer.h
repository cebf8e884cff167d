#pragma once
// The mixer behind Bump's notes: up to six voices, each playing one note buffer from its start,
// summed at the output volume and kept within full scale. Starting a note on a voice cuts what
// that voice was playing, so a seventh overlapping note (voices taken in turn) cuts the oldest.
//
// The game starts notes on its own thread while the audio output pulls the mix on another: starts
// pass through a small single-producer, single-consumer queue without locks, and the audio side
// takes them at the beginning of each render.

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "bump/rules/MergeNotes.h"

class MergeVoiceMixer {
public:
    static constexpr int kMaxVoices = 6;
    static constexpr float kDefaultVolume = 0.8f;

    explicit MergeVoiceMixer(int voices = kMaxVoices, float volume = kDefaultVolume);

    int voiceCount() const { return m_voiceCount; }
    float volume() const { return m_volume; }

    // Producer side: the voice (taken modulo the voice count) plays the buffer from its first
    // frame at the next render. False when the queue is full (the start is dropped) or the
    // buffer is missing.
    bool post(int voice, std::shared_ptr<const MergeNoteBuffer> buffer);

    // Consumer side: takes the posted starts, then writes the mix of every sounding voice into
    // `out` (silence where none sounds).
    void render(std::span<float> out);

    // Consumer side: voices still sounding after the last render.
    int soundingVoices() const;

private:
    static constexpr std::size_t kQueueSize = 64;

    struct Start {
        int voice = 0;
        std::shared_ptr<const MergeNoteBuffer> buffer;
    };
    struct Voice {
        std::shared_ptr<const MergeNoteBuffer> buffer;
        std::size_t position = 0;
    };

    void takeStarts();

    int m_voiceCount;
    float m_volume;
    std::array<Voice, kMaxVoices> m_voices;
    std::array<Start, kQueueSize> m_queue;
    std::atomic<std::size_t> m_head{0};  // next slot the consumer reads
    std::atomic<std::size_t> m_tail{0};  // next slot the producer writes
};

// Renders timed notes through a mixer offline, from the first cue until the last note has ended:
// what the output would play for a chime or a run, each note synthesised once. Voices are taken
// in turn, as the game takes them.
std::vector<float> renderMergeCues(std::span<const MergeNoteCue> cues,
                                   int voices = MergeVoiceMixer::kMaxVoices,
                                   float volume = MergeVoiceMixer::kDefaultVolume);
