#version 440
#extension GL_GOOGLE_include_directive : enable
// The backdrop with the ink in one pass at full size: the plate, read texel for pixel, stained by
// the field's terms (drawn at a share of the window's size by inkTerms and inkBend, side by side,
// and scaled up here) and the paper's tooth, then dimmed. Opaque: it stands for the plate, the
// ink over it and the veil over both.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // The veil over the whole backdrop (black at this opacity).
    float dimming;
    // 1 in the dark appearance.
    float dark;
    // Half a texel of the terms' picture, in its coordinates.
    vec2 termsTexel;
    // Where the plate's picture shows in the view: scale and offset of the view coordinate.
    vec4 plateRect;
};
layout(binding = 1) uniform sampler2D plateTexture;
// The field's terms: the stain, water and rim on the left half, the bend on the right, drawn
// the OpenGL way up (the view's bottom row first).
layout(binding = 2) uniform sampler2D viewTerms;

#include "materialNoise.glsl"
#include "inkLook.glsl"

vec2 termsAt(vec2 uv, float side) {
    return vec2(side + clamp(uv.x * 0.5, termsTexel.x, 0.5 - termsTexel.x), 1.0 - uv.y);
}

void main() {
    vec2 uv = qt_TexCoord0;
    InkTerms t = inkDecode(texture(viewTerms, termsAt(uv, 0.0)),
                           texture(viewTerms, termsAt(uv, 0.5)));
    // Clean paper, most of the view: the plate as it is, under the veil.
    if (t.base <= 0.0 && t.wet <= 0.0) {
        vec4 bare = texture(plateTexture, plateRect.zw + uv * plateRect.xy);
        fragColor = vec4(bare.rgb * (1.0 - dimming), 1.0) * qt_Opacity;
        return;
    }
    float tooth = inkTooth(uv);
    // One read of the plate: where the ink covers it fully, the paper the wet ground bends to;
    // on clean paper, the plate as it is.
    float coverage = inkCoverage(t, tooth);
    vec4 paper = texture(plateTexture, plateRect.zw + (uv + coverage * t.bend) * plateRect.xy);
    vec4 look = inkFinish(t, tooth, paper, dark > 0.5);
    // The look saturates at white before the veil dims it, as a picture of its own would.
    vec3 colour = clamp(mix(paper.rgb, look.rgb, look.a), 0.0, 1.0) * (1.0 - dimming);
    fragColor = vec4(colour, 1.0) * qt_Opacity;
}
