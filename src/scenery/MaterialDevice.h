#pragma once
// The simulation's resources in one OpenGL context, the stand-in for a graphics device: it
// builds the named shader programs, the two float textures of the field with a framebuffer
// each, the backdrop texture and the two uniform buffers, and runs the passes. The simulation
// needs desktop OpenGL 3.3 (float render targets, uniform blocks); another context is no device.
//
// Every call needs the device's context current on the calling thread.

#include <QOpenGLExtraFunctions>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class QImage;
class QOpenGLContext;
class QOpenGLShaderProgram;

struct SimulationTexture {
    GLuint texture = 0;
    GLuint framebuffer = 0;
};

// Uniform buffer binding points, the buffer indices the shaders read.
inline constexpr GLuint kUniformsBinding = 0;
inline constexpr GLuint kEventsBinding = 1;

class MaterialDevice {
public:
    // The device of the current context, or none when there is no current context or it cannot
    // run the simulation.
    static std::unique_ptr<MaterialDevice> forCurrentContext();
    ~MaterialDevice();
    MaterialDevice(const MaterialDevice&) = delete;
    MaterialDevice& operator=(const MaterialDevice&) = delete;

    QOpenGLContext* context() const { return m_context; }
    QOpenGLExtraFunctions* functions() { return &m_gl; }

    // A program of "<vertex>.vert" and "<fragment>.frag" from the directory, each preceded by
    // the shared declarations of "materialCommon.glsl"; none when a file is missing or the
    // program does not build.
    std::unique_ptr<QOpenGLShaderProgram> makeProgram(const QString& directory,
                                                      const QString& vertex,
                                                      const QString& fragment) const;

    std::optional<SimulationTexture> makeSimulationTexture(QSize size);
    void deleteSimulationTexture(const SimulationTexture& texture);
    // The picture (RGBA, 8 bits a channel, top row first) as a texture; none when it cannot be
    // loaded, as when it is larger than the device allows.
    std::optional<GLuint> makeBackdropTexture(const QImage& rgba);
    void deleteTexture(GLuint texture);

    void setUniforms(const void* bytes, GLsizeiptr size);
    void setEvents(const void* bytes, GLsizeiptr size);

    // Runs a program over every texel of the target (a step of the field, or its clear); the
    // source field, when given, is bound to texture unit 0.
    void fillTexture(QOpenGLShaderProgram& program, const SimulationTexture& target, QSize size,
                     std::optional<GLuint> source);
    // The largest magnitude of either channel anywhere in the field (read back from the
    // device, so it waits for the field's drawing to finish).
    float fieldPeak(const SimulationTexture& field, QSize size);

    // Clears the framebuffer to the colour, then draws the full-view quad with blending on
    // (source alpha over one minus source alpha, for colour and alpha): the field at texture
    // unit 0, the backdrop (or a transparent texel without one) at unit 1.
    void drawView(QOpenGLShaderProgram& program, GLuint framebuffer, QSize size,
                  const std::array<float, 4>& clearColour, GLuint field,
                  std::optional<GLuint> backdrop);
    // Clears all of the framebuffer to nothing.
    void clearTarget(GLuint framebuffer, QSize size);
    // Draws the full-view quad into a part of the framebuffer as it is, without blending: the
    // field at texture unit 0.
    void drawTerms(QOpenGLShaderProgram& program, GLuint framebuffer, QRect viewport, GLuint field);

private:
    explicit MaterialDevice(QOpenGLContext* context);
    void bindBuffers();
    void prepareTarget(GLuint framebuffer, QRect viewport);
    void drawQuad();

    QOpenGLContext* m_context;
    QOpenGLExtraFunctions m_gl;
    GLuint m_vertexArray = 0;
    GLuint m_uniformBuffer = 0;
    GLuint m_eventBuffer = 0;
    GLuint m_transparentTexture = 0;
};
