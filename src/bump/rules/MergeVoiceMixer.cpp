/*
 * Mixes note buffers into float samples, with starts handed between threads through a ring of
 * slots. post fills a slot and publishes it by advancing the tail; render drains the ring into the
 * voices, then sums them and advances their positions. Each index has one writer, so at most one
 * thread may post and one may render at a time. renderMergeCues makes both calls from a single
 * thread.
 */
#include "bump/rules/MergeVoiceMixer.h"

#include <algorithm>
#include <map>

MergeVoiceMixer::MergeVoiceMixer(int voices, float volume)
    : m_voiceCount(std::clamp(voices, 1, kMaxVoices)), m_volume(volume) {}

bool MergeVoiceMixer::post(int voice, std::shared_ptr<const MergeNoteBuffer> buffer) {
    if (!buffer) {
        return false;
    }
    const std::size_t tail = m_tail.load(std::memory_order_relaxed);
    // One slot stays free so that a full ring differs from an empty one; 63 starts fit.
    const std::size_t next = (tail + 1) % kQueueSize;
    if (next == m_head.load(std::memory_order_acquire)) {
        return false;
    }
    const int count = m_voiceCount;
    // The second modulo keeps negative voices in range: with 6 voices, -1 becomes 5 and 7 becomes
    // 1.
    m_queue[tail] = Start{((voice % count) + count) % count, std::move(buffer)};
    // The release store makes the filled slot visible to the acquire load in takeStarts.
    m_tail.store(next, std::memory_order_release);
    return true;
}

void MergeVoiceMixer::takeStarts() {
    std::size_t head = m_head.load(std::memory_order_relaxed);
    const std::size_t tail = m_tail.load(std::memory_order_acquire);
    while (head != tail) {
        Start& start = m_queue[head];
        Voice& voice = m_voices[static_cast<std::size_t>(start.voice)];
        // Of several starts for one voice, the last wins. Moving the buffer out empties the slot
        // before the head hands it back to post.
        voice.buffer = std::move(start.buffer);
        voice.position = 0;
        head = (head + 1) % kQueueSize;
    }
    m_head.store(head, std::memory_order_release);
}

void MergeVoiceMixer::render(std::span<float> out) {
    takeStarts();
    std::fill(out.begin(), out.end(), 0.0f);
    for (int v = 0; v < m_voiceCount; ++v) {
        Voice& voice = m_voices[static_cast<std::size_t>(v)];
        if (!voice.buffer) {
            continue;
        }
        const std::vector<float>& samples = voice.buffer->samples;
        // A finished voice is reset below, so position never exceeds the sample count and the
        // subtraction can't wrap.
        const std::size_t count = std::min(out.size(), samples.size() - voice.position);
        const float* source = samples.data() + voice.position;
        for (std::size_t i = 0; i < count; ++i) {
            out[i] += source[i];
        }
        voice.position += count;
        if (voice.position >= samples.size()) {
            voice.buffer.reset();
            voice.position = 0;
        }
    }
    const float volume = m_volume;
    for (float& sample : out) {
        // Volume comes before the limit: a sum of 1.5 at 0.8 gives 1.2, held at 1.
        sample = std::clamp(sample * volume, -1.0f, 1.0f);
    }
}

int MergeVoiceMixer::soundingVoices() const {
    return static_cast<int>(std::count_if(m_voices.begin(), m_voices.end(),
                                          [](const Voice& voice) { return voice.buffer; }));
}

std::vector<float> renderMergeCues(std::span<const MergeNoteCue> cues, int voices, float volume) {
    MergeVoiceMixer mixer(voices, volume);
    std::map<int, std::shared_ptr<const MergeNoteBuffer>> notes;
    const auto frameOf = [](int delayMs) {
        return static_cast<std::size_t>(delayMs) * mergenotes::kSampleRate / 1000;
    };
    std::vector<MergeNoteCue> ordered(cues.begin(), cues.end());
    // Ascending delays keep `at - rendered` from going negative; stability gives simultaneous cues
    // their voices in the order passed.
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const MergeNoteCue& a, const MergeNoteCue& b) { return a.delayMs < b.delayMs; });
    std::size_t length = 0;
    for (const MergeNoteCue& cue : ordered) {
        length = std::max(length, frameOf(cue.delayMs) + mergeNoteFrames());
    }
    std::vector<float> out(length, 0.0f);
    std::size_t rendered = 0;
    int nextVoice = 0;
    for (const MergeNoteCue& cue : ordered) {
        const std::size_t at = frameOf(cue.delayMs);
        // Rendering up to the cue first makes its note begin exactly there. Even an empty span
        // takes the waiting start, so the ring never fills here.
        mixer.render(std::span<float>(out).subspan(rendered, at - rendered));
        rendered = at;
        auto& note = notes[cue.note];
        if (!note) {
            note = std::make_shared<const MergeNoteBuffer>(renderMergeNote(cue.note));
        }
        mixer.post(nextVoice++, note);
    }
    mixer.render(std::span<float>(out).subspan(rendered));
    return out;
}
