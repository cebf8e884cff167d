/*
 * Draws an animated burst of round shapes as one triangle list in the scene graph. The clock moves
 * the progress, each change of a property asks for a repaint, and updatePaintNode() computes the
 * frame for that progress, sizes the vertex buffer and has Shapes write the ring, the core and the
 * particles into it. The vertices carry their place within the shape, so the fragment shader can
 * work out round, soft edges from plain triangles. The clock starts only when the item is both
 * complete and running; otherwise the progress stays as it was set.
 */
#include "bump/MergeSparkBurst.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// One corner of the square around a round shape: its place, where it lies from the centre in
// units of the outer radius, the ring's inner radius and the soft edge in those units, and the
// premultiplied colour.
struct Vertex {
    float x, y;
    float u, v;
    float inner, soft;
    uchar r, g, b, a;
};

const QSGGeometry::AttributeSet& vertexAttributes() {
    // The order and types must follow Vertex exactly, as offsets are counted up from these
    // entries: floats at bytes 0, 8 and 16, the colour bytes at 24, 28 bytes in all. Both arrays
    // are static because QSGGeometry keeps a reference to the set and does not copy it.
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::TexCoordAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::TexCoord1Attribute),
        QSGGeometry::Attribute::createWithAttributeType(3, 4, QSGGeometry::UnsignedByteType,
                                                        QSGGeometry::ColorAttribute),
    };
    static const QSGGeometry::AttributeSet set = {4, sizeof(Vertex), attributes};
    return set;
}

class SparkShader : public QSGMaterialShader {
public:
    SparkShader() {
        setShaderFileName(VertexStage,
                          QStringLiteral(":/divoziz/bump/shaders/sparkBurst.vert.qsb"));
        setShaderFileName(FragmentStage,
                          QStringLiteral(":/divoziz/bump/shaders/sparkBurst.frag.qsb"));
    }

    // Writes the uniform block by fixed offsets, the 64-byte matrix first and the opacity at byte
    // 64, so the shaders' block has to keep that layout. Only values marked dirty are written; the
    // result tells the renderer whether the buffer changed.
    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override {
        QByteArray* buffer = state.uniformData();
        bool changed = false;
        if (state.isMatrixDirty()) {
            const QMatrix4x4 matrix = state.combinedMatrix();
            std::memcpy(buffer->data(), matrix.constData(), 64);
            changed = true;
        }
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(buffer->data() + 64, &opacity, sizeof(float));
            changed = true;
        }
        return changed;
    }
};

// Every burst shares one material, so that the scene graph can draw them all at once.
class SparkMaterial : public QSGMaterial {
public:
    SparkMaterial() { setFlag(Blending); }
    // The address of the static is the material's identity: nodes whose materials return the same
    // pointer can share one shader.
    QSGMaterialType* type() const override {
        static QSGMaterialType kind;
        return &kind;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override {
        return new SparkShader;
    }
    // Zero means equal. The material holds no values of its own, as colours travel in the
    // vertices, so any two can be drawn in one batch.
    int compare(const QSGMaterial*) const override { return 0; }
};

uchar byte(double v) {
    return static_cast<uchar>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

// Writes the triangles around round shapes: a square around a disc, a band of segments around a
// ring (so that the ring's empty middle costs nothing to draw).
class Shapes {
public:
    explicit Shapes(Vertex* out) : m_out(out) {}
    int count() const { return m_count; }

    // Segments of the band around a ring of that outer radius.
    static int ringSegments(double outer) {
        // One segment per four points of radius, within limits: a radius of 100 gives 25, 40 gives
        // 10 and is raised to 16, 300 gives 75 and is cut to 64. updatePaintNode() sizes the
        // buffer with the same function, so both must be given the same outer radius.
        return std::clamp(static_cast<int>(std::ceil(outer / 4)), 16, 64);
    }

    // A disc of `radius` points.
    void disc(MergePoint c, double radius, const MergeRgb& rgb, double opacity, double fringe) {
        // Written as negated comparisons so that NaN is turned away too; a radius of zero would
        // also divide by zero below.
        if (!(radius > 0) || !(opacity > 0)) {
            return;
        }
        const Paint paint = paintOf(rgb, opacity, 0, fringe / radius);
        const double reach = radius + fringe;
        // The square reaches past the disc to leave room for the soft edge, and the offsets grow
        // with it. With radius 10 and fringe 0.5 the reach is 10.5 and `k` is 1.05, which keeps
        // the distance 1 exactly on the disc's rim.
        const auto k = static_cast<float>(reach / radius);
        const Vertex corners[4] = {
            corner(c, -reach, -reach, -k, -k, paint), corner(c, reach, -reach, k, -k, paint),
            corner(c, -reach, reach, -k, k, paint), corner(c, reach, reach, k, k, paint)};
        // Two triangles sharing the diagonal between corners 1 and 2. A disc therefore takes six
        // vertices, the number updatePaintNode() reserves for it.
        for (int i : {0, 1, 2, 2, 1, 3}) {
            m_out[m_count++] = corners[i];
        }
    }

    // A ring between `inner` and `outer` points from the centre.
    void ring(MergePoint c, double inner, double outer, const MergeRgb& rgb, double opacity,
              double fringe) {
        if (!(outer > 0) || !(opacity > 0) || !(outer > inner)) {
            return;
        }
        const Paint paint = paintOf(rgb, opacity, std::max(0.0, inner) / outer, fringe / outer);
        const int segments = ringSegments(outer);
        // The band's straight edges stay outside the ring's circles.
        const double near = std::max(0.0, inner - fringe);
        // The outer edge of a segment is a chord, nearest to the centre at its middle, where it
        // lies at `far` times the cosine of half the segment's angle. Dividing by that cosine puts
        // the middle at `outer + fringe`; with 16 segments the corners move out by about 2
        // percent. The inner chords already lie within their circle and need no such change.
        const double far = (outer + fringe) / std::cos(std::numbers::pi / segments);
        for (int i = 0; i < segments; ++i) {
            const double a0 = 2 * std::numbers::pi * i / segments;
            const double a1 = 2 * std::numbers::pi * (i + 1) / segments;
            const Vertex n0 = polar(c, near, a0, outer, paint);
            const Vertex n1 = polar(c, near, a1, outer, paint);
            const Vertex f0 = polar(c, far, a0, outer, paint);
            const Vertex f1 = polar(c, far, a1, outer, paint);
            for (const Vertex& v : {n0, f0, f1, n0, f1, n1}) {
                m_out[m_count++] = v;
            }
        }
    }

private:
    struct Paint {
        float inner, soft;
        uchar r, g, b, a;
    };

    // Premultiplies the colour, as the blending of the scene graph expects: white at opacity 0.5
    // becomes 128 in all four bytes. The opacity is clamped first so that colour and alpha are
    // scaled alike.
    static Paint paintOf(const MergeRgb& rgb, double opacity, double inner, double soft) {
        const double a = std::clamp(opacity, 0.0, 1.0);
        return {static_cast<float>(inner), static_cast<float>(soft), byte(rgb.r * a),
                byte(rgb.g * a),           byte(rgb.b * a),          byte(a)};
    }

    static Vertex corner(MergePoint c, double dx, double dy, float u, float v, const Paint& p) {
        return {static_cast<float>(c.x + dx),
                static_cast<float>(c.y + dy),
                u,
                v,
                p.inner,
                p.soft,
                p.r,
                p.g,
                p.b,
                p.a};
    }

    // The point `distance` from the centre at `angle`, its offset in units of `unit`.
    static Vertex polar(MergePoint c, double distance, double angle, double unit, const Paint& p) {
        const double dx = std::cos(angle) * distance;
        const double dy = std::sin(angle) * distance;
        return corner(c, dx, dy, static_cast<float>(dx / unit), static_cast<float>(dy / unit), p);
    }

    Vertex* m_out;
    int m_count = 0;
};

}  // namespace

MergeSparkBurst::MergeSparkBurst(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph never calls updatePaintNode().
    setFlag(ItemHasContents, true);
    m_clock.setStartValue(0.0);
    m_clock.setEndValue(1.0);
    // The clock may move the progress only while `m_running` is set, so a progress picked by hand
    // on a stopped burst is not overwritten.
    connect(&m_clock, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (m_running) {
            setProgress(value.toDouble());
        }
    });
    // Sets the exact end value, on which finished() depends. `m_running` stays true after the end,
    // so playing the burst again takes setRunning(false) and then setRunning(true).
    connect(&m_clock, &QVariantAnimation::finished, this, [this] {
        if (m_running) {
            setProgress(1);
        }
    });
}

void MergeSparkBurst::setSparkId(const QString& id) {
    if (id == m_sparkId) {
        return;
    }
    m_sparkId = id;
    m_seed = seedOf(id);
    update();
    Q_EMIT sparkChanged();
}

void MergeSparkBurst::setIntensity(int intensity) {
    if (intensity == m_intensity) {
        return;
    }
    // A new intensity changes duration() at once, but a clock already under way keeps the length
    // it was given in restart().
    m_intensity = intensity;
    update();
    Q_EMIT sparkChanged();
}

void MergeSparkBurst::setLevel(int level) {
    if (level == m_level) {
        return;
    }
    m_level = level;
    update();
    Q_EMIT sparkChanged();
}

void MergeSparkBurst::setCenter(QPointF center) {
    if (center == m_center) {
        return;
    }
    m_center = center;
    update();
    Q_EMIT sparkChanged();
}

void MergeSparkBurst::setCell(double cell) {
    if (cell == m_cell) {
        return;
    }
    m_cell = cell;
    update();
    Q_EMIT sparkChanged();
}

void MergeSparkBurst::setProgress(double progress) {
    if (progress == m_progress) {
        return;
    }
    m_progress = progress;
    update();
    Q_EMIT progressChanged();
}

void MergeSparkBurst::setRunning(bool running) {
    if (running == m_running) {
        return;
    }
    m_running = running;
    if (!running) {
        m_clock.stop();
    } else if (isComponentComplete()) {
        restart();
    }
    Q_EMIT runningChanged();
}

QColor MergeSparkBurst::tint() const {
    const MergeRgb c = mergeSparkTint(m_level);
    return QColor::fromRgbF(static_cast<float>(c.r), static_cast<float>(c.g),
                            static_cast<float>(c.b));
}

std::uint64_t MergeSparkBurst::seedOf(const QString& sparkId) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // Mixes in whole UTF-16 units, one step per unit, which for plain ASCII ids equals hashing
    // their bytes. The multiplication wraps modulo 2^64, so an id gives the same seed on each run.
    for (QChar ch : sparkId) {
        hash ^= ch.unicode();
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

void MergeSparkBurst::componentComplete() {
    QQuickItem::componentComplete();
    if (m_running) {
        restart();
    }
}

void MergeSparkBurst::restart() {
    m_clock.stop();
    const double seconds = duration();
    // A duration of zero, or one that is not a number, jumps straight to the end, so that
    // finished() still becomes true.
    if (!(seconds > 0)) {
        setProgress(1);
        return;
    }
    setProgress(0);
    m_clock.setDuration(static_cast<int>(std::lround(seconds * 1000)));
    m_clock.start();
}

// Runs on the render thread where there is one, while the main thread is blocked, which is why the
// item's members can be read here without a lock.
QSGNode* MergeSparkBurst::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    fillMergeBurstFrame(m_frame, m_seed, m_intensity, m_progress, {m_center.x(), m_center.y()},
                        m_cell);
    if (!m_frame.visible) {
        // Once a node is returned as null the scene graph no longer tracks the old one, so it has
        // to be deleted here. A later visible frame builds a new one.
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(vertexAttributes(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new SparkMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    // Soft edges one device pixel wide.
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // At a ratio of 2 the fringe is half a point. The lower bound of 0.5 keeps it from growing
    // beyond two points.
    const double fringe = 1.0 / std::max(0.5, ratio);

    QSGGeometry* geometry = node->geometry();
    const double half = m_frame.ringWidth / 2;
    const int ringVertices = 6 * Shapes::ringSegments(m_frame.ring.radius + half);
    // Reserves room for every shape, even those that will be left out. An outer ring radius of 50
    // gives 16 segments or 96 vertices; with 12 particles and the core, 78 more make 174. Shapes
    // does not check bounds, so this count must cover all it writes.
    const int needed = ringVertices + 6 * (1 + static_cast<int>(m_frame.particles.size()));
    if (geometry->vertexCount() != needed) {
        geometry->allocate(needed);
    }
    // The pointer is taken only after allocate(), which replaces the storage.
    Shapes shapes(static_cast<Vertex*>(geometry->vertexData()));
    const MergeRgb tint = mergeSparkTint(m_level);
    // The ring, stroked on its radius.
    shapes.ring(m_frame.ring.centre, m_frame.ring.radius - half, m_frame.ring.radius + half, tint,
                m_frame.ring.opacity, fringe);
    // Triangles blend in the order they are written: the core lies over the ring, and the
    // particles lie over both.
    shapes.disc(m_frame.core.centre, m_frame.core.radius, {1, 1, 1}, m_frame.core.opacity, fringe);
    for (const auto& particle : m_frame.particles) {
        const MergeRgb paint = particle.paint == MergeBurstFrame::Paint::white  ? MergeRgb{1, 1, 1}
                               : particle.paint == MergeBurstFrame::Paint::tint ? tint
                                                                                : kMergeSparkGold;
        shapes.disc(particle.centre, particle.diameter / 2, paint, particle.opacity, fringe);
    }
    // Shapes left out (a ring of no width yet, a faded core) leave empty squares behind.
    auto* vertices = static_cast<Vertex*>(geometry->vertexData());
    // With all their corners at one point these triangles have no area and draw nothing. They also
    // overwrite what an earlier frame left in a reused buffer.
    for (int i = shapes.count(); i < needed; ++i) {
        vertices[i] = Vertex{0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    }
    // The scene graph does not notice writes to the vertex data; without this mark it would go on
    // drawing the previous frame.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
