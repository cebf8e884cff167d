/*
 * Turns shader files into programs and runs full-quad passes over two-channel float textures and
 * the host's framebuffers, all in one OpenGL context. The way in is forCurrentContext, which
 * checks the context; the constructor then makes what the passes share: an empty vertex array, two
 * uniform buffers and a transparent texel. For a frame the caller fills the buffers, steps the
 * field with fillTexture and shows it with drawView or drawTerms. Those passes start in
 * prepareTarget, which binds the buffers and sets the state they rely on. Simulation and backdrop
 * textures belong to the caller, who hands them back for deletion.
 */
#include "scenery/MaterialDevice.h"

#include <QFile>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "scenery/MaterialUniforms.h"

namespace {

// The ink and glass uniforms share one buffer of this size, and setUniforms cuts longer data to
// it, so a uniform struct that grows past 64 bytes needs a larger value here.
constexpr int kUniformsBytes = 64;
constexpr int kEventsBytes = kMaxEventsPerFrame * static_cast<int>(sizeof(InkPhysicsEvent));

// An empty file gives an empty array, which still counts as found; none means that the file could
// not be opened.
std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

// The file with every line `#include "name"` replaced by that file of the directory (itself
// resolved the same way); none when a file is missing. Each file's line numbers start at 1 and
// the includer's go on after an include, so that compile errors point into the right file.
std::optional<QByteArray> resolvedFile(const QString& directory, const QString& file,
                                       int depth = 0) {
    // The first file has depth 0, so includes may nest four deep and a fifth level fails. Files
    // that include each other end here too, instead of recursing without end.
    constexpr int kMaxIncludeDepth = 4;
    const auto text = readFile(directory + u'/' + file);
    if (!text || depth > kMaxIncludeDepth) {
        return std::nullopt;
    }
    QByteArray resolved;
    const QList<QByteArray> lines = text->split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The trimmed copy serves the test alone; a line that is no include is passed on as
        // written. With two spaces before the quote a line does not match and goes to the GLSL
        // compiler unchanged.
        const QByteArray line = lines[i].trimmed();
        if (!line.startsWith("#include \"") || !line.endsWith('"')) {
            resolved += lines[i];
            resolved += '\n';
            continue;
        }
        // Only a file of the same directory.
        const QString name = QString::fromUtf8(line.mid(10, line.size() - 11));
        // The name is what stands between the quotes: a line of 17 characters that includes
        // "a.glsl" gives mid(10, 6). An empty name, a path or a leading dot fails the whole file,
        // so the error is not hidden.
        if (name.isEmpty() || name.contains(u'/') || name.startsWith(u'.')) {
            return std::nullopt;
        }
        const auto included = resolvedFile(directory, name, depth + 1);
        if (!included) {
            return std::nullopt;
        }
        resolved += "#line 1\n" + *included + "\n#line " + QByteArray::number(i + 2) + '\n';
    }
    return resolved;
}

// The version line, the stage's marker, the shared declarations, then the stage's own source
// (its line numbers start again at 1, so compile errors point into the right file).
std::optional<QByteArray> stageSource(const QString& directory, const QString& file,
                                      bool vertexStage) {
    const auto common = resolvedFile(directory, QStringLiteral("materialCommon.glsl"));
    const auto body = resolvedFile(directory, file);
    if (!common || !body) {
        return std::nullopt;
    }
    // GLSL wants the version before any other code, so it is added here and not in the files. The
    // stage's marker precedes the shared declarations so that they can test it.
    QByteArray source = "#version 330 core\n";
    source += vertexStage ? "#define VERTEX_STAGE 1\n" : "#define FRAGMENT_STAGE 1\n";
    source += *common;
    source += "\n#line 1\n";
    source += *body;
    return source;
}

}  // namespace

std::unique_ptr<MaterialDevice> MaterialDevice::forCurrentContext() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || context->isOpenGLES()) {
        return nullptr;
    }
    const auto version = context->format().version();
    // Pairs compare the major number first: 4.1 passes and 3.2 does not.
    if (version < qMakePair(3, 3)) {
        return nullptr;
    }
    // The constructor is private, which puts it out of reach of std::make_unique.
    return std::unique_ptr<MaterialDevice>(new MaterialDevice(context));
}

MaterialDevice::MaterialDevice(QOpenGLContext* context) : m_context(context) {
    m_gl.initializeOpenGLFunctions();
    // A core profile refuses to draw without a bound vertex array, so drawQuad gets this one,
    // which has no attributes.
    m_gl.glGenVertexArrays(1, &m_vertexArray);

    const auto makeBuffer = [this](GLuint& buffer, int bytes) {
        m_gl.glGenBuffers(1, &buffer);
        m_gl.glBindBuffer(GL_UNIFORM_BUFFER, buffer);
        // The storage is allocated once at its full size; later writes use glBufferSubData, which
        // cannot enlarge it.
        m_gl.glBufferData(GL_UNIFORM_BUFFER, bytes, nullptr, GL_DYNAMIC_DRAW);
    };
    makeBuffer(m_uniformBuffer, kUniformsBytes);
    makeBuffer(m_eventBuffer, kEventsBytes);
    m_gl.glBindBuffer(GL_UNIFORM_BUFFER, 0);

    // drawView binds this single texel when there is no backdrop, so the shader samples
    // transparent black.
    const quint8 clear[4] = {0, 0, 0, 0};
    m_gl.glGenTextures(1, &m_transparentTexture);
    m_gl.glBindTexture(GL_TEXTURE_2D, m_transparentTexture);
    m_gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    m_gl.glBindTexture(GL_TEXTURE_2D, 0);
}

MaterialDevice::~MaterialDevice() {
    // Without its context current the objects go with the context.
    if (QOpenGLContext::currentContext() != m_context) {
        // Object names are plain numbers, so deleting them in another context could hit objects of
        // that context.
        return;
    }
    m_gl.glDeleteTextures(1, &m_transparentTexture);
    m_gl.glDeleteBuffers(1, &m_eventBuffer);
    m_gl.glDeleteBuffers(1, &m_uniformBuffer);
    m_gl.glDeleteVertexArrays(1, &m_vertexArray);
}

std::unique_ptr<QOpenGLShaderProgram> MaterialDevice::makeProgram(const QString& directory,
                                                                  const QString& vertex,
                                                                  const QString& fragment) const {
    // Both stages are read before a program is made, so a missing file costs no OpenGL object.
    const auto vertexSource = stageSource(directory, vertex + QStringLiteral(".vert"), true);
    const auto fragmentSource = stageSource(directory, fragment + QStringLiteral(".frag"), false);
    if (!vertexSource || !fragmentSource) {
        return nullptr;
    }
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, *vertexSource) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, *fragmentSource) ||
        !program->link()) {
        return nullptr;
    }
    auto* gl = const_cast<QOpenGLExtraFunctions*>(&m_gl);
    const GLuint id = program->programId();
    const auto bindBlock = [&](const char* name, GLuint binding) {
        // A block that the program does not use has no index and is passed over, so one list of
        // names serves every program. The ink and glass blocks go to the same binding point, as
        // they share the buffer.
        const GLuint index = gl->glGetUniformBlockIndex(id, name);
        if (index != GL_INVALID_INDEX) {
            gl->glUniformBlockBinding(id, index, binding);
        }
    };
    bindBlock("InkUniforms", kUniformsBinding);
    bindBlock("GlassUniforms", kUniformsBinding);
    bindBlock("SplashEvents", kEventsBinding);
    // Sampler units can be set only while the program is bound. They stay with the program, so the
    // passes just bind their textures to units 0 and 1.
    program->bind();
    program->setUniformValue("fieldTexture", 0);
    program->setUniformValue("backdropTexture", 1);
    program->release();
    return program;
}

std::optional<SimulationTexture> MaterialDevice::makeSimulationTexture(QSize size) {
    SimulationTexture made;
    m_gl.glGenTextures(1, &made.texture);
    m_gl.glBindTexture(GL_TEXTURE_2D, made.texture);
    // The texels start out undefined, so the textures have to be cleared before the first step
    // reads them.
    m_gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RG32F, size.width(), size.height(), 0, GL_RG, GL_FLOAT,
                      nullptr);
    // There are no mipmaps, and the default minifying filter would leave the texture incomplete.
    // Clamping keeps samples past one edge from wrapping round to the other.
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_gl.glBindTexture(GL_TEXTURE_2D, 0);

    m_gl.glGenFramebuffers(1, &made.framebuffer);
    m_gl.glBindFramebuffer(GL_FRAMEBUFFER, made.framebuffer);
    m_gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made.texture,
                                0);
    // If the driver cannot render to this format, the texture and its framebuffer are both deleted
    // and the caller gets none.
    const bool complete = m_gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    m_gl.glBindFramebuffer(GL_FRAMEBUFFER, m_context->defaultFramebufferObject());
    if (!complete) {
        deleteSimulationTexture(made);
        return std::nullopt;
    }
    return made;
}

void MaterialDevice::deleteSimulationTexture(const SimulationTexture& texture) {
    m_gl.glDeleteFramebuffers(1, &texture.framebuffer);
    m_gl.glDeleteTextures(1, &texture.texture);
}

std::optional<GLuint> MaterialDevice::makeBackdropTexture(const QImage& rgba) {
    GLint maxSize = 0;
    m_gl.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (rgba.isNull() || rgba.format() != QImage::Format_RGBA8888 || rgba.width() > maxSize ||
        rgba.height() > maxSize) {
        return std::nullopt;
    }
    // Errors left by earlier calls are drained first, one flag a call, so that the check after the
    // upload speaks for this texture alone.
    while (m_gl.glGetError() != GL_NO_ERROR) {
    }
    GLuint texture = 0;
    m_gl.glGenTextures(1, &texture);
    m_gl.glBindTexture(GL_TEXTURE_2D, texture);
    m_gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The row length counts pixels, four bytes each: rows of 4000 bytes give 1000. It has to go
    // back to 0 afterwards, or later uploads in this context would be read with this picture's
    // stride.
    m_gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(rgba.bytesPerLine() / 4));
    m_gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba.width(), rgba.height(), 0, GL_RGBA,
                      GL_UNSIGNED_BYTE, rgba.constBits());
    m_gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_gl.glBindTexture(GL_TEXTURE_2D, 0);
    if (m_gl.glGetError() != GL_NO_ERROR) {
        deleteTexture(texture);
        return std::nullopt;
    }
    return texture;
}

void MaterialDevice::deleteTexture(GLuint texture) {
    m_gl.glDeleteTextures(1, &texture);
}

void MaterialDevice::setUniforms(const void* bytes, GLsizeiptr size) {
    m_gl.glBindBuffer(GL_UNIFORM_BUFFER, m_uniformBuffer);
    // Data of 80 bytes would be cut to 64, since a write past the buffer's end is an error that
    // changes nothing. Shorter data leaves the rest of the buffer as it was.
    m_gl.glBufferSubData(GL_UNIFORM_BUFFER, 0, qMin<GLsizeiptr>(size, kUniformsBytes), bytes);
    m_gl.glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

void MaterialDevice::setEvents(const void* bytes, GLsizeiptr size) {
    m_gl.glBindBuffer(GL_UNIFORM_BUFFER, m_eventBuffer);
    m_gl.glBufferSubData(GL_UNIFORM_BUFFER, 0, qMin<GLsizeiptr>(size, kEventsBytes), bytes);
    m_gl.glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

// The host (Qt Quick's renderer) leaves its own state behind; set every piece the passes use.
void MaterialDevice::prepareTarget(GLuint framebuffer, QRect viewport) {
    m_gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    m_gl.glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
    m_gl.glDisable(GL_DEPTH_TEST);
    m_gl.glDisable(GL_STENCIL_TEST);
    m_gl.glDisable(GL_SCISSOR_TEST);
    m_gl.glDisable(GL_CULL_FACE);
    // glClear obeys the colour mask and the scissor as drawing does, so both are reset before any
    // pass clears.
    m_gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    bindBuffers();
}

void MaterialDevice::bindBuffers() {
    m_gl.glBindBufferBase(GL_UNIFORM_BUFFER, kUniformsBinding, m_uniformBuffer);
    m_gl.glBindBufferBase(GL_UNIFORM_BUFFER, kEventsBinding, m_eventBuffer);
}

void MaterialDevice::drawQuad() {
    m_gl.glBindVertexArray(m_vertexArray);
    // No vertex data is supplied, so the index from 0 to 3 is all that tells the corners apart in
    // the vertex stage.
    m_gl.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    m_gl.glBindVertexArray(0);
}

void MaterialDevice::fillTexture(QOpenGLShaderProgram& program, const SimulationTexture& target,
                                 QSize size, std::optional<GLuint> source) {
    prepareTarget(target.framebuffer, QRect(QPoint(), size));
    // Blending would mix the new values with the old ones; a step has to replace them. The source
    // must not be the target's own texture, as reading what is being written is undefined.
    m_gl.glDisable(GL_BLEND);
    program.bind();
    m_gl.glActiveTexture(GL_TEXTURE1);
    m_gl.glBindTexture(GL_TEXTURE_2D, 0);
    m_gl.glActiveTexture(GL_TEXTURE0);
    m_gl.glBindTexture(GL_TEXTURE_2D, source.value_or(0));
    drawQuad();
    m_gl.glBindTexture(GL_TEXTURE_2D, 0);
    program.release();
}

float MaterialDevice::fieldPeak(const SimulationTexture& field, QSize size) {
    // Two floats a texel. The cast comes first so that the product is computed as std::size_t and
    // not as int.
    std::vector<float> texels(static_cast<std::size_t>(size.width()) * size.height() * 2);
    m_gl.glBindFramebuffer(GL_FRAMEBUFFER, field.framebuffer);
    m_gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
    m_gl.glReadPixels(0, 0, size.width(), size.height(), GL_RG, GL_FLOAT, texels.data());
    float peak = 0;
    for (const float value : texels) {
        // std::max would pass over a NaN, since comparing with it is false, and the field would
        // look calm. Infinity lies above any threshold instead.
        if (!std::isfinite(value)) {
            return std::numeric_limits<float>::infinity();
        }
        peak = std::max(peak, std::abs(value));
    }
    return peak;
}

void MaterialDevice::drawView(QOpenGLShaderProgram& program, GLuint framebuffer, QSize size,
                              const std::array<float, 4>& clearColour, GLuint field,
                              std::optional<GLuint> backdrop) {
    prepareTarget(framebuffer, QRect(QPoint(), size));
    m_gl.glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    m_gl.glClear(GL_COLOR_BUFFER_BIT);
    m_gl.glEnable(GL_BLEND);
    m_gl.glBlendEquation(GL_FUNC_ADD);
    // Over opaque black, a fragment of colour 0.8 and alpha 0.5 leaves 0.4.
    m_gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program.bind();
    m_gl.glActiveTexture(GL_TEXTURE1);
    m_gl.glBindTexture(GL_TEXTURE_2D, backdrop.value_or(m_transparentTexture));
    m_gl.glActiveTexture(GL_TEXTURE0);
    m_gl.glBindTexture(GL_TEXTURE_2D, field);
    drawQuad();
    m_gl.glActiveTexture(GL_TEXTURE1);
    m_gl.glBindTexture(GL_TEXTURE_2D, 0);
    m_gl.glActiveTexture(GL_TEXTURE0);
    m_gl.glBindTexture(GL_TEXTURE_2D, 0);
    m_gl.glDisable(GL_BLEND);
    program.release();
}

void MaterialDevice::clearTarget(GLuint framebuffer, QSize size) {
    // This is a pass of its own because drawTerms runs once for each half and glClear ignores the
    // viewport: a clear in there would wipe the half drawn before.
    prepareTarget(framebuffer, QRect(QPoint(), size));
    m_gl.glClearColor(0, 0, 0, 0);
    m_gl.glClear(GL_COLOR_BUFFER_BIT);
}

void MaterialDevice::drawTerms(QOpenGLShaderProgram& program, GLuint framebuffer, QRect viewport,
                               GLuint field) {
    prepareTarget(framebuffer, viewport);
    // The terms are data for a later pass, so all four channels have to arrive as the shader wrote
    // them.
    m_gl.glDisable(GL_BLEND);
    program.bind();
    m_gl.glActiveTexture(GL_TEXTURE1);
    m_gl.glBindTexture(GL_TEXTURE_2D, 0);
    m_gl.glActiveTexture(GL_TEXTURE0);
    m_gl.glBindTexture(GL_TEXTURE_2D, field);
    drawQuad();
    m_gl.glBindTexture(GL_TEXTURE_2D, 0);
    program.release();
}
