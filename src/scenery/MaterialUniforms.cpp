/*
 * Pure functions that turn one frame's state into the uniform block of either look, adding that
 * look's fixed constants.
 */
#include "scenery/MaterialUniforms.h"

InkUniforms makeInkUniforms(const MaterialFrameState& state) {
    InkUniforms u;
    u.resolution = state.resolution;
    u.touchPos = state.touchPos;
    u.parallaxOffset = state.parallaxOffset;
    u.time = state.time;
    u.pigmentBleed = kInkPigmentBleed;
    u.waterSpread = kInkWaterSpread;
    // Flags widen from bool to the four-byte integers that the asserted offsets count on.
    u.isTouching = state.isTouching ? 1 : 0;
    // Copied unclamped, so the caller must keep it within 0 ... kMaxEventsPerFrame.
    u.eventCount = state.eventCount;
    u.isDarkMode = state.isDarkMode ? 1 : 0;
    u.maxZ = state.maxZ;
    u.waterRetention = kInkWaterRetention;
    return u;
}

GlassUniforms makeGlassUniforms(const MaterialFrameState& state, float themeValue) {
    GlassUniforms u;
    u.resolution = state.resolution;
    u.touchPos = state.touchPos;
    u.parallaxOffset = state.parallaxOffset;
    u.time = state.time;
    u.isTouching = state.isTouching ? 1 : 0;
    u.isDarkMode = state.isDarkMode ? 1 : 0;
    u.maxZ = state.maxZ;
    u.themeValue = themeValue;
    u.stepsPerFrame = kGlassStepsPerFrame;
    u.eventCount = state.eventCount;
    // `reserved` keeps its zero initialiser, as in the ink block.
    return u;
}
