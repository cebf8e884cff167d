/*
 * Draws falling weather as one textured triangle list. A change of atmosphere makes new particles
 * and marks the picture stale, while a change of elapsed time only asks for a repaint. The paint
 * step rebuilds its node when there is none or the picture is stale, then rewrites all the
 * vertices from the pose function at the current time. Nothing is stepped from frame to frame, so
 * skipped or uneven frames do not alter the motion.
 */
#include "scenery/SakuraField.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTexture>
#include <QSGTextureMaterial>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The shapes are drawn into a texture at this many pixels a point, enough for the largest
// particle on a dense screen.
constexpr double kTextureScale = 4.0;

// The shape's extent in points around its origin.
QRectF shapeBounds(WeatherKind kind) {
    // Each box leaves a clear margin at the left and right of its shape (snow reaches 4.5 of 5
    // points), so linear filtering does not mix neighbouring copies in the strip. The box must
    // also hold the shape's full height: a rain line to 9 with a round cap of 0.7 ends exactly at
    // 9.7. The origin is the pivot of the rotation, which for a petal is its upper tip, not its
    // middle.
    switch (kind) {
        case WeatherKind::petals:
            return {-10.5, -0.5, 21, 21};
        case WeatherKind::snow:
            return {-5, -5, 10, 10};
        case WeatherKind::rain:
            return {-1.2, -9.7, 2.4, 19.4};
        case WeatherKind::none:
            break;
    }
    return {};
}

QImage shapeImage(WeatherKind kind) {
    const QRectF bounds = shapeBounds(kind);
    // Rounded up so that a fractional size cuts nothing off: rain is 9.6 x 77.6 pixels and gets 10
    // x 78.
    QImage image(static_cast<int>(std::ceil(bounds.width() * kTextureScale)),
                 static_cast<int>(std::ceil(bounds.height() * kTextureScale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The painter applies the later call first, so a point is shifted in points and then enlarged:
    // the petal's tip at (0, 0) goes to (10.5, 0.5) and lands on pixel (42, 2).
    p.scale(kTextureScale, kTextureScale);
    p.translate(-bounds.topLeft());
    switch (kind) {
        case WeatherKind::petals: {
            QPainterPath petal;
            petal.moveTo(0, 0);
            petal.cubicTo(10, 5, 10, 15, 0, 20);
            petal.cubicTo(-10, 15, -10, 5, 0, 0);
            QLinearGradient g(0, 0, 0, 20);
            g.setColorAt(0, QColor::fromRgbF(1.0f, 0.8f, 0.9f));
            g.setColorAt(1, QColor::fromRgbF(1.0f, 0.6f, 0.8f));
            p.fillPath(petal, g);
            break;
        }
        case WeatherKind::snow:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgbF(0.98f, 0.99f, 1.0f));
            p.drawEllipse(QRectF(-4.5, -4.5, 9, 9));
            break;
        case WeatherKind::rain:
            // This multiplies with the fade of the strip, so the strongest rain copy is drawn at
            // 0.55 x 0.9, about 0.5.
            p.setOpacity(0.55);
            p.setPen(QPen(QColor::fromRgbF(0.8f, 0.86f, 0.95f), 1.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(0, -9), QPointF(0, 9));
            break;
        case WeatherKind::none:
            break;
    }
    return image;
}

// The shape in kLevels copies side by side, faded to 0.5, 0.6, ... 0.9: the particles' opacities
// (0.5 to 0.9) to the nearest tenth.
constexpr int kLevels = 5;
QImage strip(const QImage& shape) {
    QImage image(shape.width() * kLevels, shape.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    for (int i = 0; i < kLevels; ++i) {
        p.setOpacity(0.5 + 0.1 * i);
        p.drawImage(i * shape.width(), 0, shape);
    }
    return image;
}

}  // namespace

SakuraField::SakuraField(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph would not call updatePaintNode for the item.
    setFlag(ItemHasContents, true);
    remake();
}

SakuraField::~SakuraField() = default;

// The number of particles must stay the same between remakes that keep the node, because the
// vertex buffer is sized only when the node is made.
void SakuraField::remake() {
    m_particles.clear();
    for (int i = 0; i < kSakuraParticleCount; ++i) {
        m_particles.push_back(SakuraParticle::random());
    }
}

void SakuraField::setAtmosphere(int atmosphere) {
    // Clamped before the cast so that the kind is one of the four enumerators: 7 becomes none and
    // -1 becomes petals.
    const auto kind = static_cast<WeatherKind>(std::clamp(atmosphere, 0, 3));
    if (kind == m_kind) {
        return;
    }
    // A new atmosphere is a new field: new particles and a new start.
    m_kind = kind;
    remake();
    // Only a mark: the texture is made later in updatePaintNode, where the window's scene graph
    // can be used.
    m_shapeDirty = true;
    m_elapsed = 0;
    Q_EMIT atmosphereChanged();
    Q_EMIT elapsedChanged();
    update();
}

void SakuraField::setElapsed(double seconds) {
    // A NaN let in here would spread through the pose to all the vertices.
    if (!std::isfinite(seconds) || seconds == m_elapsed) {
        return;
    }
    m_elapsed = std::max(0.0, seconds);
    Q_EMIT elapsedChanged();
    update();
}

// Uses the same pose function as the drawing, so both agree for the same time and size. The point
// is where the shape's origin lies, and an index out of range gives (0, 0).
QPointF SakuraField::particlePosition(int index) const {
    if (index < 0 || index >= particleCount()) {
        return {};
    }
    const ParticlePose pose =
        particlePose(m_particles[static_cast<size_t>(index)], m_kind, m_elapsed, width(), height());
    return {pose.x, pose.y};
}

namespace {

// The weather's node owns its texture: the scene graph deletes both together on the render
// thread, never while a frame still draws with them.
class WeatherNode : public QSGGeometryNode {
public:
    std::unique_ptr<QSGTexture> texture;
};

}  // namespace

QSGNode* SakuraField::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // With nothing to draw the old node has to be deleted here before null is returned. The next
    // call then gets no old node and builds a new one, even if the shape is not marked dirty.
    if (m_kind == WeatherKind::none || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<WeatherNode*>(old);
    if (!node || m_shapeDirty) {
        // Takes the old texture, geometry and material with it, so nothing of the former shape is
        // left to update.
        delete node;
        node = new WeatherNode;
        node->texture.reset(window()->createTextureFromImage(strip(shapeImage(m_kind))));
        m_shapeDirty = false;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(),
                                         static_cast<int>(m_particles.size()) * 6);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        // The two ownership flags make the node free its geometry and material; without them each
        // rebuild would leak both. The texture has no such flag here, since the material only
        // points to it and WeatherNode holds it.
        node->setFlag(QSGNode::OwnsGeometry);
        auto* material = new QSGTextureMaterial;
        material->setTexture(node->texture.get());
        material->setFiltering(QSGTexture::Linear);
        node->setMaterial(material);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    // One quad a particle, posed on the CPU: the whole weather is one draw.
    const QRectF bounds = shapeBounds(m_kind);
    auto* v = node->geometry()->vertexDataAsTexturedPoint2D();
    for (const SakuraParticle& particle : m_particles) {
        const ParticlePose pose = particlePose(particle, m_kind, m_elapsed, width(), height());
        // A corner is scaled first, then turned about the shape's origin, then moved to the pose.
        // Another order of these calls would also scale or turn the position.
        QTransform t;
        t.translate(pose.x, pose.y);
        t.rotate(pose.angle);
        t.scale(particle.scale, particle.scale);
        const QPointF corners[4] = {t.map(bounds.topLeft()), t.map(bounds.topRight()),
                                    t.map(bounds.bottomRight()), t.map(bounds.bottomLeft())};
        // The particle's opacity picks one of the strip's pre-faded copies of the shape.
        const int level = std::clamp(static_cast<int>(std::lround((particle.opacity - 0.5) / 0.1)),
                                     0, kLevels - 1);
        // An opacity of 0.74 gives level 2, the copy faded to 0.7, which spans u from 0.4 to 0.6.
        const float u0 = static_cast<float>(level) / kLevels;
        const float u1 = static_cast<float>(level + 1) / kLevels;
        const QPointF uv[4] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
        // Two triangles that share the diagonal from top left to bottom right. These six vertices
        // match the six per particle in the buffer's size.
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int i : order) {
            v->set(static_cast<float>(corners[i].x()), static_cast<float>(corners[i].y()),
                   static_cast<float>(uv[i].x()), static_cast<float>(uv[i].y()));
            ++v;
        }
    }
    // The vertices were changed in place, which the scene graph does not notice until it is told.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
