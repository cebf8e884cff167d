#pragma once
// Haptic feedback. Desktop Linux has no haptic device, so every call is a no-op; callers still
// say which pattern a moment deserves so the intent stays readable.

class Haptics {
public:
    enum class Pattern { generic, alignment, levelChange };
    static void perform(Pattern) {}
};
