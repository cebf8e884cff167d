#version 440
// The spark burst's round shapes: each a square drawn around its circle, its coverage worked out
// per pixel from the distance to the centre (in the square's own units, 1 at the outer edge).

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 offsetIn;
layout(location = 2) in vec2 shapeIn;
layout(location = 3) in vec4 colorIn;

layout(location = 0) out vec2 offset;
layout(location = 1) out vec2 shape;
layout(location = 2) out vec4 color;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

void main() {
    offset = offsetIn;
    shape = shapeIn;
    color = colorIn * qt_Opacity;
    gl_Position = qt_Matrix * position;
}
