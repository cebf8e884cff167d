#pragma once
// The data the simulation's shaders receive, byte for byte: the two 64-byte uniform blocks
// (std140, little-endian) and the 16-byte splash record. The GLSL blocks in
// shaders/materialCommon.glsl declare the same members in the same order; a GL test compares
// the offsets the linker reports with the ones asserted here.

#include <array>
#include <cstddef>
#include <cstdint>

// Splashes handed to the shader in one frame, at most.
inline constexpr int kMaxEventsPerFrame = 32;

// The form of a splash the simulation pass reads (one std140 vec4).
struct InkPhysicsEvent {
    std::array<float, 2> position{};  // 0 ... 1 of the reference width and height, y down
    float radius = 0;
    float intensity = 0;
};
static_assert(sizeof(InkPhysicsEvent) == 16);

// What both looks read of the manager in one frame, taken under its lock.
struct MaterialFrameState {
    std::array<float, 2> resolution{512, 512};
    std::array<float, 2> touchPos{0, 0};
    std::array<float, 2> parallaxOffset{0, 0};
    float time = 0;  // media clock, seconds
    bool isTouching = false;
    bool isDarkMode = false;
    float maxZ = 0;
    std::int32_t eventCount = 0;  // 0 ... kMaxEventsPerFrame
};

struct InkUniforms {
    std::array<float, 2> resolution{};      // 0
    std::array<float, 2> touchPos{};        // 8
    std::array<float, 2> parallaxOffset{};  // 16
    float time = 0;                         // 24
    float pigmentBleed = 0;                 // 28: 0.03
    float waterSpread = 0;                  // 32: 0.1
    std::int32_t isTouching = 0;            // 36
    std::int32_t eventCount = 0;            // 40
    std::int32_t isDarkMode = 0;            // 44
    float maxZ = 0;                         // 48
    float waterRetention = 0;               // 52: 0.97
    std::array<float, 2> reserved{};        // 56: zero
};
static_assert(sizeof(InkUniforms) == 64);
static_assert(offsetof(InkUniforms, time) == 24 && offsetof(InkUniforms, pigmentBleed) == 28 &&
              offsetof(InkUniforms, waterSpread) == 32 && offsetof(InkUniforms, isTouching) == 36 &&
              offsetof(InkUniforms, eventCount) == 40 && offsetof(InkUniforms, isDarkMode) == 44 &&
              offsetof(InkUniforms, maxZ) == 48 && offsetof(InkUniforms, waterRetention) == 52 &&
              offsetof(InkUniforms, reserved) == 56);

struct GlassUniforms {
    std::array<float, 2> resolution{};      // 0
    std::array<float, 2> touchPos{};        // 8
    std::array<float, 2> parallaxOffset{};  // 16
    float time = 0;                         // 24
    std::int32_t isTouching = 0;            // 28
    std::int32_t isDarkMode = 0;            // 32
    float maxZ = 0;                         // 36
    float themeValue = 0;                   // 40: 0.97 ink, 0.8 glass
    std::int32_t stepsPerFrame = 0;         // 44: 1
    std::int32_t eventCount = 0;            // 48
    std::array<float, 3> reserved{};        // 52: zero
};
static_assert(sizeof(GlassUniforms) == 64);
static_assert(offsetof(GlassUniforms, time) == 24 && offsetof(GlassUniforms, isTouching) == 28 &&
              offsetof(GlassUniforms, isDarkMode) == 32 && offsetof(GlassUniforms, maxZ) == 36 &&
              offsetof(GlassUniforms, themeValue) == 40 &&
              offsetof(GlassUniforms, stepsPerFrame) == 44 &&
              offsetof(GlassUniforms, eventCount) == 48 && offsetof(GlassUniforms, reserved) == 52);

// The fixed values of the two looks.
inline constexpr float kInkPigmentBleed = 0.03f;
inline constexpr float kInkWaterSpread = 0.1f;
inline constexpr float kInkWaterRetention = 0.97f;
inline constexpr float kTraditionalThemeValue = 0.97f;
inline constexpr float kJadePavilionThemeValue = 0.8f;
inline constexpr std::int32_t kGlassStepsPerFrame = 1;

InkUniforms makeInkUniforms(const MaterialFrameState& state);
// The glass pass only runs for the Jade Pavilion, so it is given that look's theme value.
GlassUniforms makeGlassUniforms(const MaterialFrameState& state,
                                float themeValue = kJadePavilionThemeValue);
