/*
 * Plays the pulses that mergeHapticPulses() lists for a strength, those without delay at once and
 * the others through the shared scheduler, so the caller never waits.
 */
#include "bump/MergeHaptic.h"

#include "bump/rules/MoveSettlement.h"
#include "foundation/Scheduler.h"
#include "platform/Haptics.h"

namespace {

Haptics::Pattern hapticPattern(MergeHapticPattern pattern) {
    switch (pattern) {
        case MergeHapticPattern::alignment:
            return Haptics::Pattern::alignment;
        case MergeHapticPattern::levelChange:
            return Haptics::Pattern::levelChange;
        case MergeHapticPattern::generic:
            return Haptics::Pattern::generic;
    }
    return Haptics::Pattern::generic;
}

}  // namespace

void mergeHaptic(int strength) {
    for (const MergeHapticPulse& pulse : mergeHapticPulses(strength)) {
        const Haptics::Pattern pattern = hapticPattern(pulse.pattern);
        if (pulse.delayMs == 0) {
            Haptics::perform(pattern);
        } else {
            // The pattern is captured by value, because the loop's variables are gone when the
            // delayed pulse runs.
            Scheduler::shared().after(Scheduler::Duration(pulse.delayMs), nullptr,
                                      [pattern] { Haptics::perform(pattern); });
        }
    }
}
