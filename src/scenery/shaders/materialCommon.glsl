// Declarations shared by every stage of the ink and glass simulation. The loader puts this
// after the version line and a stage marker (VERTEX_STAGE or FRAGMENT_STAGE), and puts each file
// a line `#include "name"` names in place of that line.
//
// Field coordinates run like the splash positions: x to the right, y down, 0 ... 1 across the
// view; the field's row 0 is the top of the view.

// The two 64-byte uniform blocks (std140); their offsets are fixed.
layout(std140) uniform InkUniforms {
    vec2 resolution;      // 0
    vec2 touchPos;        // 8
    vec2 parallaxOffset;  // 16
    float time;           // 24
    float pigmentBleed;   // 28: pigment creeping along the fibres even where it is nearly dry
    float waterSpread;    // 32: how fast water runs into dry paper
    int isTouching;       // 36
    int eventCount;       // 40
    int isDarkMode;       // 44
    float maxZ;           // 48
    float waterRetention; // 52: water left after one step (the rest dries)
    vec2 reserved;        // 56
} ink;

layout(std140) uniform GlassUniforms {
    vec2 resolution;      // 0
    vec2 touchPos;        // 8
    vec2 parallaxOffset;  // 16
    float time;           // 24
    int isTouching;       // 28
    int isDarkMode;       // 32
    float maxZ;           // 36
    float themeValue;     // 40: clarity of the pane, how strongly it bends the picture
    int refracts;         // 44: 1 bends the picture, 0 shows it straight
    int eventCount;       // 48
    float reserved0;      // 52
    float reserved1;      // 56
    float reserved2;      // 60
} glass;

// Splashes of this frame: xy position, z radius, w intensity.
const int kMaxEvents = 32;
layout(std140) uniform SplashEvents {
    vec4 events[kMaxEvents];
} splashes;

// The window is held at 16:9, so the square field is drawn stretched by this much; splashes
// are measured in view heights so that they land round on screen.
const float kViewAspect = 16.0 / 9.0;

#ifdef VERTEX_STAGE
// The corners of the full-view quad, drawn as a strip of four vertices.
vec2 quadCorner(int id) {
    return vec2((id & 1) != 0 ? 1.0 : -1.0, (id & 2) != 0 ? 1.0 : -1.0);
}

// Places the vertex and returns its view coordinate (y down).
vec2 fullViewQuad() {
    vec2 corner = quadCorner(gl_VertexID);
    gl_Position = vec4(corner, 0.0, 1.0);
    return vec2(corner.x * 0.5 + 0.5, 0.5 - corner.y * 0.5);
}
#endif

#ifdef FRAGMENT_STAGE
#include "materialNoise.glsl"

// Distance from a splash's centre in view heights.
vec2 splashOffset(vec2 uv, vec2 centre) {
    return (uv - centre) * vec2(kViewAspect, 1.0);
}

// The field's texel at integer coordinates, held at the edges.
vec2 fieldAt(sampler2D field, ivec2 p, ivec2 size) {
    return texelFetch(field, clamp(p, ivec2(0), size - 1), 0).rg;
}
#endif
