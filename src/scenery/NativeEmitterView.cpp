#include "scenery/NativeEmitterView.h"

#include <QAbstractAnimation>
#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTexture>
#include <QSGTextureMaterial>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "foundation/Scheduler.h"
#include "foundation/SystemRandom.h"
#include "scenery/SharedEmitterLogic.h"

using scenery::ParticlePicture;

namespace {

// Opacity steps of the strip: a particle is drawn with the copy nearest its opacity.
constexpr int kFadeLevels = 32;
// A clear pixel around every copy, so that filtering never reads a neighbour.
constexpr int kGutter = 1;

int cellEdge(ParticlePicture picture) {
    return (picture == ParticlePicture::spark ? scenery::kSparkPictureSize
                                              : scenery::kGlowPictureSize) +
           2 * kGutter;
}
int rowTop(ParticlePicture picture) {
    return picture == ParticlePicture::spark ? 0 : cellEdge(ParticlePicture::spark);
}

// Row one: the spark faded to 1/32, 2/32, ... 1; row two: the glow likewise.
QImage fadedStrip() {
    const int width =
        kFadeLevels * std::max(cellEdge(ParticlePicture::spark), cellEdge(ParticlePicture::glow));
    QImage strip(width, cellEdge(ParticlePicture::spark) + cellEdge(ParticlePicture::glow),
                 QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (const auto picture : {ParticlePicture::spark, ParticlePicture::glow}) {
        const QImage image = picture == ParticlePicture::spark ? SharedEmitterLogic::sparkImage()
                                                               : SharedEmitterLogic::glowImage();
        for (int level = 1; level <= kFadeLevels; ++level) {
            p.setOpacity(static_cast<double>(level) / kFadeLevels);
            p.drawImage((level - 1) * cellEdge(picture) + kGutter, rowTop(picture) + kGutter,
                        image);
        }
    }
    return strip;
}

// The node owns its texture: the scene graph deletes both together on the render thread, never
// while a frame still draws with them.
class ParticleNode : public QSGGeometryNode {
public:
    std::unique_ptr<QSGTexture> texture;
    QSize stripSize;
};

}  // namespace

// Asks for a frame at every animation tick while a layer is alive, in step with the window.
class NativeEmitterView::Ticker : public QAbstractAnimation {
public:
    explicit Ticker(NativeEmitterView* view) : m_view(view) {}
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override { m_view->update(); }

private:
    NativeEmitterView* m_view;
};

NativeEmitterView::NativeEmitterView(QQuickItem* parent)
    : QQuickItem(parent), m_ticker(std::make_unique<Ticker>(this)) {
    setFlag(ItemHasContents, true);
}

NativeEmitterView::~NativeEmitterView() = default;

void NativeEmitterView::emitBurst(int count, double x, double y) {
    add(scenery::makeBurstEmitter(count, x, y));
}

void NativeEmitterView::celebrate(double x, double y) {
    add(scenery::makeWinEmitter(x, y));
}

void NativeEmitterView::add(const scenery::EmitterLayer& layer) {
    if (!std::isfinite(layer.x) || !std::isfinite(layer.y)) {
        return;
    }
    auto rng = SeededRandomNumberGenerator::fromSeed(SystemRandomSource{}.next());
    const std::uint64_t id = m_nextId++;
    m_layers.push_back({id, Scheduler::shared().nowMs(), scenery::emitParticles(layer, rng)});
    Scheduler::shared().after(
        std::chrono::milliseconds(static_cast<std::int64_t>(layer.lifeSeconds * 1000)), this,
        [this, id] { remove(id); });
    if (m_ticker->state() != QAbstractAnimation::Running) {
        m_ticker->start();
    }
    Q_EMIT layerCountChanged();
    update();
}

void NativeEmitterView::remove(std::uint64_t id) {
    const auto it = std::find_if(m_layers.begin(), m_layers.end(),
                                 [id](const LiveLayer& layer) { return layer.id == id; });
    if (it == m_layers.end()) {
        return;
    }
    m_layers.erase(it);
    if (m_layers.empty()) {
        m_ticker->stop();
    }
    Q_EMIT layerCountChanged();
    update();
}

QSGNode* NativeEmitterView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Every live particle posed now, in the order of the requests and, within one, of its cells.
    struct Drawn {
        scenery::ParticlePose pose;
        ParticlePicture picture;
    };
    std::vector<Drawn> drawn;
    const std::int64_t now = Scheduler::shared().nowMs();
    for (const LiveLayer& layer : m_layers) {
        const double age = (now - layer.beganMs) / 1000.0;
        for (const scenery::Particle& particle : layer.particles) {
            if (const auto pose = scenery::particlePose(particle, age)) {
                drawn.push_back({*pose, particle.picture});
            }
        }
    }

    // No node while nothing shows: the renderer never draws a node that began with an empty
    // geometry.
    const int quadCount = static_cast<int>(drawn.size());
    if (quadCount == 0) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<ParticleNode*>(old);
    if (!node) {
        node = new ParticleNode;
        static const QImage strip = fadedStrip();
        node->stripSize = strip.size();
        node->texture.reset(window()->createTextureFromImage(strip));
        auto* material = new QSGTextureMaterial;
        material->setTexture(node->texture.get());
        material->setFiltering(QSGTexture::Linear);
        node->setMaterial(material);
        node->setFlag(QSGNode::OwnsMaterial);
    }

    // A geometry of the right size; the renderer takes a new count only with a new geometry.
    QSGGeometry* geometry = node->geometry();
    if (!geometry || geometry->vertexCount() != 4 * quadCount) {
        geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4 * quadCount,
                                   6 * quadCount, QSGGeometry::UnsignedIntType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
    }
    auto* v = geometry->vertexDataAsTexturedPoint2D();
    auto* indices = geometry->indexDataAsUInt();
    quint32 base = 0;
    const double stripW = node->stripSize.width();
    const double stripH = node->stripSize.height();
    for (const Drawn& d : drawn) {
        const int level =
            std::clamp(static_cast<int>(std::lround(d.pose.alpha * kFadeLevels)), 1, kFadeLevels);
        const int edge = cellEdge(d.picture);
        const double left = (level - 1) * edge + kGutter;
        const double top = rowTop(d.picture) + kGutter;
        const double inner = edge - 2 * kGutter;
        const float u0 = static_cast<float>(left / stripW);
        const float u1 = static_cast<float>((left + inner) / stripW);
        const float v0 = static_cast<float>(top / stripH);
        const float v1 = static_cast<float>((top + inner) / stripH);
        // The corners of the square turned by the particle's spin about its centre.
        const double half = d.pose.size / 2;
        const double c = std::cos(d.pose.angle) * half;
        const double s = std::sin(d.pose.angle) * half;
        const float xs[4] = {
            static_cast<float>(d.pose.x - c + s), static_cast<float>(d.pose.x + c + s),
            static_cast<float>(d.pose.x + c - s), static_cast<float>(d.pose.x - c - s)};
        const float ys[4] = {
            static_cast<float>(d.pose.y - s - c), static_cast<float>(d.pose.y + s - c),
            static_cast<float>(d.pose.y + s + c), static_cast<float>(d.pose.y - s + c)};
        const float us[4] = {u0, u1, u1, u0};
        const float vs[4] = {v0, v0, v1, v1};
        for (int i = 0; i < 4; ++i) {
            v->set(xs[i], ys[i], us[i], vs[i]);
            ++v;
        }
        for (const quint32 i : {0u, 1u, 2u, 0u, 2u, 3u}) {
            *indices++ = base + i;
        }
        base += 4;
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
