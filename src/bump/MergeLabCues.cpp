/*
 * Plays the lab's haptics directly and queues the climb's eleven notes on the shared scheduler,
 * from note 2 without delay to note 12 after 2200 ms.
 */
#include "bump/MergeLabCues.h"

#include "bump/MergeHaptic.h"
#include "bump/MergeSound.h"
#include "foundation/Scheduler.h"

void MergeLabCues::haptic(int strength) {
    mergeHaptic(strength);
}

void MergeLabCues::climb() {
    for (int note = kClimbFirstNote; note <= kClimbLastNote; ++note) {
        const auto delay = Scheduler::Duration((note - kClimbFirstNote) * kClimbStepMs);
        Scheduler::shared().after(delay, this, [note] { MergeSound::shared().playNote(note); });
    }
}
