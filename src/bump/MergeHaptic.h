#pragma once
// The trackpad pattern of a settled move (and of the effects lab) by its strength: nothing, an
// alignment, a level change, then up to two later pulses 80 and 160 ms on. The desktops here have
// no haptic device, so the pulses go to the no-op Haptics layer; the timing is kept regardless.

void mergeHaptic(int strength);
