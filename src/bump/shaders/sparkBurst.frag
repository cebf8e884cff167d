#version 440
// Coverage of a disc (inner radius 0) or a ring: full inside, fading over `shape.y` at the outer
// edge and, for a ring, at the inner edge `shape.x`. The colour comes premultiplied.

layout(location = 0) in vec2 offset;
layout(location = 1) in vec2 shape;
layout(location = 2) in vec4 color;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

void main() {
    float d = length(offset);
    float soft = max(shape.y, 1e-4);
    float outside = clamp((1.0 - d) / soft + 0.5, 0.0, 1.0);
    float inside = shape.x > 0.0 ? clamp((d - shape.x) / soft + 0.5, 0.0, 1.0) : 1.0;
    fragColor = color * (outside * inside);
}
