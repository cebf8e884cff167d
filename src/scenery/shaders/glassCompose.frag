#version 440
#extension GL_GOOGLE_include_directive : enable
// The backdrop seen through the glass in one pass at full size: the plate, read texel for pixel
// (bent where the water ripples, by the field's terms drawn at a share of the window's size by
// glassTerms and scaled up here), tinted and glazed, then dimmed. Opaque: it stands for the
// plate, the pane over it and the veil over both. Where the terms could not be drawn the plate
// shows as it is.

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
// The field's terms on the left half, drawn the OpenGL way up (the view's bottom row first).
layout(binding = 2) uniform sampler2D viewTerms;

#include "glassLook.glsl"

void main() {
    vec2 uv = qt_TexCoord0;
    vec4 terms = texture(viewTerms, vec2(clamp(uv.x * 0.5, termsTexel.x, 0.5 - termsTexel.x),
                                         1.0 - uv.y));
    GlassTerms t = glassDecode(terms);
    vec2 at = plateRect.zw + uv * plateRect.xy;
    vec3 scene = glassScene(plateTexture, at, t.offset * plateRect.xy);
    vec3 colour = mix(scene, glassFinish(t, scene, dark > 0.5), glassPane(terms));
    // The light saturates at white before the veil dims it, as a picture of its own would.
    fragColor = vec4(clamp(colour, 0.0, 1.0) * (1.0 - dimming), 1.0) * qt_Opacity;
}
