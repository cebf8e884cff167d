#include "connect/TileBatch.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "connect/ConnectQt.h"
#include "connect/DivozizTileModel.h"
#include "connect/TileArt.h"
#include "connect/TileImageProvider.h"

namespace {

// The share of the tile depth a layer lifts its tiles up and to the left (0.85 x 0.2).
constexpr double kLiftPerLayer = 0.17;
// The transparent edge of every atlas cell, filled with the picture's own edge so that the
// cell samples as a picture of its own would.
constexpr int kCellPadding = 1;

double sane(double value, double fallback) {
    return std::isfinite(value) && value > 0 ? value : fallback;
}

// Copies the picture into the atlas at `origin` with its edge pixels repeated around it.
void placeCell(QPainter& p, const QImage& picture, QPoint origin) {
    // Each copy replaces what is beneath it, so translucent pixels are not laid twice.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QPoint shift : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
        p.drawImage(origin + shift, picture);
    }
    p.drawImage(origin, picture);
}

void fillQuads(QSGGeometryNode& node, const std::vector<TileBatch::Quad>& quads, double spin);

// The textures of the batches' pictures, one per picture and window, shared by every layer that
// draws from it: a stacked board's layers all show the same atlas and body, and a texture each
// would hold as many copies. A texture goes with the last layer node that holds it, on the render
// thread, as nodes go.
class SharedTextures {
public:
    static std::shared_ptr<QSGTexture> texture(QQuickWindow* window, const QImage& picture) {
        static SharedTextures shared;
        return shared.get(window, picture);
    }

private:
    std::shared_ptr<QSGTexture> get(QQuickWindow* window, const QImage& picture) {
        const std::lock_guard lock(m_mutex);
        for (auto it = m_textures.begin(); it != m_textures.end();) {
            it = it->second.expired() ? m_textures.erase(it) : std::next(it);
        }
        const Key key{window, picture.cacheKey()};
        if (auto found = m_textures.find(key); found != m_textures.end()) {
            return found->second.lock();
        }
        std::shared_ptr<QSGTexture> made(
            window->createTextureFromImage(picture, QQuickWindow::TextureHasAlphaChannel));
        if (made) {
            m_textures.emplace(key, made);
        }
        return made;
    }

    using Key = std::pair<const QQuickWindow*, qint64>;
    std::mutex m_mutex;
    std::map<Key, std::weak_ptr<QSGTexture>> m_textures;
};

// A layer's quads in up to three geometries (blended, opaque, blended again) over the one
// texture they draw from, which the node shares with the other layers of its board.
class LayerRoot : public QSGNode {
public:
    LayerRoot() {
        for (std::size_t i = 0; i < m_parts.size(); ++i) {
            Part& part = m_parts[i];
            part.material.setFiltering(QSGTexture::Linear);
            // The middle part draws without blending; the others blend.
            part.material.setFlag(QSGMaterial::Blending, i != 1);
            part.node.setMaterial(&part.material);
            part.node.setFlag(QSGNode::OwnedByParent, false);
        }
    }
    ~LayerRoot() override {
        // The children are members, and go before the texture their materials point at.
        removeAllChildNodes();
    }
    LayerRoot(const LayerRoot&) = delete;
    LayerRoot& operator=(const LayerRoot&) = delete;
    // Every material takes the new texture before any node is marked (marking compares the
    // materials of a batch), and only then does the old texture go.
    void replaceTexture(std::shared_ptr<QSGTexture> fresh, quint64 revision) {
        for (std::size_t i = 0; i < m_parts.size(); ++i) {
            Part& part = m_parts[i];
            part.material.setTexture(fresh.get());
            // After the texture, which sets blending from its own alpha channel.
            part.material.setFlag(QSGMaterial::Blending, i != 1);
        }
        for (Part& part : m_parts) {
            part.node.markDirty(DirtyMaterial);
        }
        m_texture.swap(fresh);
        m_revision = revision;
    }
    bool hasTexture(quint64 revision) const { return m_texture && m_revision == revision; }
    void setQuads(int index, const std::vector<TileBatch::Quad>& quads, double spin) {
        Part& part = m_parts[static_cast<std::size_t>(index)];
        if (quads.empty()) {
            if (part.node.parent()) {
                removeChildNode(&part.node);
            }
            return;
        }
        if (!part.node.parent()) {
            // Children keep their drawing order: insert before any later part.
            QSGNode* before = nullptr;
            for (std::size_t j = static_cast<std::size_t>(index) + 1; j < m_parts.size(); ++j) {
                if (m_parts[j].node.parent()) {
                    before = &m_parts[j].node;
                    break;
                }
            }
            if (before) {
                insertChildNodeBefore(&part.node, before);
            } else {
                appendChildNode(&part.node);
            }
        }
        fillQuads(part.node, quads, spin);
    }

private:
    struct Part {
        QSGGeometryNode node;
        QSGTextureMaterial material;
    };
    std::array<Part, 3> m_parts;
    std::shared_ptr<QSGTexture> m_texture;
    quint64 m_revision = 0;
};

}  // namespace

// MARK: - TileBatch

TileBatch::TileBatch(QObject* parent) : QObject(parent) {
    connect(this, &TileBatch::lookChanged, this, &TileBatch::lookMoved);
    connect(this, &TileBatch::placesChanged, this, &TileBatch::changed);
}

void TileBatch::setTiles(DivozizTileModel* tiles) {
    if (m_tiles == tiles) {
        return;
    }
    if (m_tiles) {
        disconnect(m_tiles, nullptr, this, nullptr);
    }
    m_tiles = tiles;
    if (m_tiles) {
        connect(m_tiles, &QAbstractItemModel::modelReset, this, &TileBatch::tilesMoved);
        connect(m_tiles, &QAbstractItemModel::layoutChanged, this, &TileBatch::tilesMoved);
        connect(m_tiles, &QAbstractItemModel::rowsInserted, this, &TileBatch::tilesMoved);
        connect(m_tiles, &QAbstractItemModel::rowsRemoved, this, &TileBatch::tilesMoved);
        connect(m_tiles, &QAbstractItemModel::dataChanged, this, &TileBatch::tilesMoved);
    }
    tilesMoved();
    Q_EMIT tilesChanged();
}

void TileBatch::tilesMoved() {
    const auto& tiles = m_tiles ? m_tiles->tiles() : std::vector<connect::DivozizTile>{};
    // Rows keep what their tile views last said until the views of a new deal say otherwise.
    m_resting.resize(tiles.size(), 0);
    int top = -1;
    for (const auto& tile : tiles) {
        top = std::max(top, tile.z);
    }
    if (m_layerCount != top + 1) {
        m_layerCount = top + 1;
        Q_EMIT layerCountChanged();
    }
    Q_EMIT changed();
}

void TileBatch::lookMoved() {
    m_lookDirty = true;
    if (!m_enabled) {
        setPictures({}, {});
    }
    noteDrawing();
    Q_EMIT changed();
}

void TileBatch::setPictures(QImage body, QImage atlas) {
    m_body = std::move(body);
    m_atlas = std::move(atlas);
    ++m_picturesRevision;
    noteDrawing();
    Q_EMIT changed();
}

void TileBatch::noteDrawing() {
    const bool drawing = m_enabled && !m_atlas.isNull() && !m_body.isNull();
    if (m_drawing != drawing || m_takes != takesRestingTiles()) {
        m_drawing = drawing;
        m_takes = takesRestingTiles();
        Q_EMIT drawingChanged();
    }
}

void TileBatch::setResting(int row, bool resting) {
    if (row < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(row);
    if (index >= m_resting.size()) {
        m_resting.resize(index + 1, 0);
    }
    if ((m_resting[index] != 0) == resting) {
        return;
    }
    m_resting[index] = resting ? 1 : 0;
    Q_EMIT changed();
}

bool TileBatch::isResting(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < m_resting.size() &&
           m_resting[static_cast<std::size_t>(row)] != 0;
}

TileBatch::LayerQuads TileBatch::quads(int layer, Part part) const {
    LayerQuads result;
    if (!isDrawing() || !m_tiles) {
        return result;
    }
    const double w = sane(m_tileWidth, 60);
    const double h = sane(m_tileHeight, 80);
    const auto& tiles = m_tiles->tiles();
    for (std::size_t row = 0; row < tiles.size(); ++row) {
        const auto& tile = tiles[row];
        if (tile.isEmpty || tile.z != layer || !isResting(static_cast<int>(row))) {
            continue;
        }
        // As the board places a tile view: on the half-tile grid, lifted by its layer.
        const double lift = kLiftPerLayer * m_tileDepth * tile.z;
        const QRectF frame(tile.x * m_unitSize + m_startX - lift, tile.y * h / 2 + m_startY - lift,
                           w, h);
        const QPointF centre = frame.center();
        const QString face = tile.val ? connect::qtText(*tile.val) : QString();
        if (part == Part::bodies) {
            const double m = m_bodyMargin;
            const QRectF outer = frame.adjusted(-m, -m, m, m);
            if (!m_opaqueFaces.contains(face)) {
                result.blended.push_back({outer, centre, QRectF(0, 0, 1, 1)});
                continue;
            }
            // Beneath an opaque face only the rim of the body and its shadow show: a ring
            // around the face's inside.
            const double inset = std::max(3.0, 0.15 * w) + 1;
            const QRectF hole = frame.adjusted(inset, inset, -inset, -inset);
            const auto source = [&outer](const QRectF& r) {
                return QRectF((r.x() - outer.x()) / outer.width(),
                              (r.y() - outer.y()) / outer.height(), r.width() / outer.width(),
                              r.height() / outer.height());
            };
            for (const QRectF& r :
                 {QRectF(outer.topLeft(), QPointF(outer.right(), hole.top())),
                  QRectF(QPointF(outer.left(), hole.bottom()), outer.bottomRight()),
                  QRectF(QPointF(outer.left(), hole.top()), hole.bottomLeft()),
                  QRectF(hole.topRight(), QPointF(outer.right(), hole.bottom()))}) {
                result.blended.push_back({r, centre, source(r)});
            }
            continue;
        }
        const auto cell = m_faceCells.constFind(face);
        if (cell == m_faceCells.constEnd()) {
            continue;
        }
        result.blended.push_back({frame, centre, *cell});
        if (m_opaqueFaces.contains(face)) {
            const auto within = [](const QRectF& outer, const QRectF& part) {
                return QRectF(outer.x() + part.x() * outer.width(),
                              outer.y() + part.y() * outer.height(), part.width() * outer.width(),
                              part.height() * outer.height());
            };
            for (const QRectF& part : m_centreParts) {
                result.opaque.push_back({within(frame, part), centre, within(*cell, part)});
            }
        }
        if (tile.isCovered) {
            result.covered.push_back({frame, centre, m_coveredCell});
        }
    }
    return result;
}

QString TileBatch::faceBackground(const QString& face) const {
    return m_orvaneBackgrounds
               ? QString::fromStdString(connect::orvaneTileBackgroundName(face.toStdString()))
               : m_backgroundName;
}

QImage TileBatch::picture(const QString& id) const {
    // The engine's provider holds the pictures the tile views show: the same ones, painted once.
    QQmlEngine* engine = qmlEngine(this);
    auto* provider = engine ? dynamic_cast<TileImageProvider*>(
                                  engine->imageProvider(QLatin1String(TileImageProvider::kName)))
                            : nullptr;
    if (provider) {
        return provider->image(id);
    }
    static TileImageProvider own;
    return own.image(id);
}

void TileBatch::preparePictures() {
    if (!m_enabled || !m_tiles) {
        return;
    }
    const double w = sane(m_tileWidth, 60);
    const double h = sane(m_tileHeight, 80);
    const double ratio = std::clamp(sane(m_ratio, 1), 0.5, 4.0);
    // The faces on the board, in a fixed order; removed tiles may come back with an undo.
    QStringList faces;
    for (const auto& tile : m_tiles->tiles()) {
        const QString face = tile.val ? connect::qtText(*tile.val) : QString();
        if (!faces.contains(face)) {
            faces.append(face);
        }
    }
    const bool missing = std::any_of(faces.begin(), faces.end(), [this](const QString& face) {
        return !m_faceCells.contains(face);
    });
    if (!m_lookDirty && !missing) {
        return;
    }
    m_lookDirty = false;
    std::sort(faces.begin(), faces.end());

    QImage body = picture(TileArt::bodyId(m_environment, false, w, h, ratio));
    m_bodyMargin = TileImageProvider::bodyMargin(m_environment, false);

    // Every face cell has the size of a face picture; the last cell darkens a covered face.
    const QSize cell(std::max(1, static_cast<int>(std::lround(w * ratio))),
                     std::max(1, static_cast<int>(std::lround(h * ratio))));
    const QSize stride = cell + QSize(2 * kCellPadding, 2 * kCellPadding);
    const auto count = static_cast<int>(faces.size()) + 1;
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count))));
    const int rows = (count + columns - 1) / columns;
    const QSize size(columns * stride.width(), rows * stride.height());
    m_faceCells.clear();
    m_opaqueFaces.clear();
    // The inside of a face, clear of its rounded corners and its smoothed edge: a column
    // between the corners and a band on either side of it.
    const int corner = static_cast<int>(std::ceil(std::max(3.0, 0.15 * w) * ratio)) + 1;
    const int edge = 2;
    std::vector<QRect> centre;
    if (cell.width() > 2 * corner && cell.height() > 2 * corner) {
        centre = {QRect(QPoint(corner, edge),
                        QPoint(cell.width() - corner - 1, cell.height() - edge - 1)),
                  QRect(QPoint(edge, corner), QPoint(corner - 1, cell.height() - corner - 1)),
                  QRect(QPoint(cell.width() - corner, corner),
                        QPoint(cell.width() - edge - 1, cell.height() - corner - 1))};
    }
    m_centreParts.clear();
    for (const QRect& r : centre) {
        m_centreParts.emplace_back(double(r.x()) / cell.width(), double(r.y()) / cell.height(),
                                   double(r.width()) / cell.width(),
                                   double(r.height()) / cell.height());
    }
    const auto opaqueInside = [&centre](const QImage& image) {
        if (centre.empty() || !image.hasAlphaChannel()) {
            return !centre.empty();
        }
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (const QRect& r : centre) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
                for (int x = r.left(); x <= r.right(); ++x) {
                    if (qAlpha(line[x]) != 255) {
                        return false;
                    }
                }
            }
        }
        return true;
    };
    m_unfit = size.width() > kMaxAtlasSide || size.height() > kMaxAtlasSide || body.isNull();
    if (m_unfit) {
        setPictures({}, {});
        return;
    }
    QImage atlas(size, QImage::Format_ARGB32_Premultiplied);
    atlas.fill(Qt::transparent);
    QPainter p(&atlas);
    const auto cellRect = [&](int index) {
        const QPoint origin((index % columns) * stride.width() + kCellPadding,
                            (index / columns) * stride.height() + kCellPadding);
        return QRect(origin, cell);
    };
    const auto normalised = [&](const QRect& r) {
        return QRectF(double(r.x()) / size.width(), double(r.y()) / size.height(),
                      double(r.width()) / size.width(), double(r.height()) / size.height());
    };
    for (int i = 0; i < faces.size(); ++i) {
        const QString& face = faces.at(i);
        const QImage image = picture(TileArt::tileId(m_environment, faceBackground(face),
                                                     m_fontName, m_fontSize, face, w, h, ratio));
        const QRect r = cellRect(i);
        if (!image.isNull()) {
            const QImage sized = image.size() == cell ? image : image.scaled(cell);
            placeCell(p, sized, r.topLeft());
            if (opaqueInside(sized)) {
                m_opaqueFaces.insert(face);
            }
        }
        m_faceCells.insert(face, normalised(r));
    }
    // A covered face: black at 0.4 in the tile's rounded outline.
    QImage covered(cell, QImage::Format_ARGB32_Premultiplied);
    covered.fill(Qt::transparent);
    {
        QPainter c(&covered);
        c.setRenderHint(QPainter::Antialiasing);
        c.scale(ratio, ratio);
        const double radius = std::max(3.0, 0.15 * w);
        QPainterPath outline;
        outline.addRoundedRect(QRectF(0, 0, w, h), radius, radius);
        c.fillPath(outline, QColor::fromRgbF(0, 0, 0, 0.4f));
    }
    const QRect coveredRect = cellRect(count - 1);
    placeCell(p, covered, coveredRect.topLeft());
    m_coveredCell = normalised(coveredRect);
    p.end();
    setPictures(std::move(body), std::move(atlas));
}

// MARK: - TileLayerView

TileLayerView::TileLayerView(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void TileLayerView::setBatch(TileBatch* batch) {
    if (m_batch == batch) {
        return;
    }
    QObject::disconnect(m_connection);
    m_batch = batch;
    if (m_batch) {
        m_connection = connect(m_batch, &TileBatch::changed, this, &TileLayerView::refresh);
    }
    refresh();
    Q_EMIT batchChanged();
}

void TileLayerView::setLayerIndex(int layer) {
    if (m_layer == layer) {
        return;
    }
    m_layer = layer;
    refresh();
    Q_EMIT layerIndexChanged();
}

void TileLayerView::setPart(int part) {
    const auto value = part == 0 ? TileBatch::Part::bodies : TileBatch::Part::faces;
    if (m_part == value) {
        return;
    }
    m_part = value;
    refresh();
    Q_EMIT partChanged();
}

void TileLayerView::refresh() {
    polish();
}

void TileLayerView::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged) {
        refresh();
    }
}

void TileLayerView::updatePolish() {
    TileBatch::LayerQuads quads;
    if (m_batch) {
        m_batch->preparePictures();
        quads = m_batch->quads(m_layer, m_part);
        m_spin = m_batch->spin();
        m_picture =
            m_part == TileBatch::Part::bodies ? m_batch->bodyPicture() : m_batch->facesPicture();
        m_pictureRevision = m_batch->picturesRevision();
    }
    m_quads = std::move(quads);
    const auto count = static_cast<int>(m_quads.blended.size() + m_quads.covered.size());
    if (m_drawnQuads != count) {
        m_drawnQuads = count;
        Q_EMIT drawnQuadsChanged();
    }
    update();
}

namespace {

// Fills a node's geometry with the quads, each turned by the spin about its tile's centre.
void fillQuads(QSGGeometryNode& node, const std::vector<TileBatch::Quad>& quads, double spin) {
    const auto quadCount = static_cast<int>(quads.size());
    QSGGeometry* geometry = node.geometry();
    if (!geometry || geometry->vertexCount() != 4 * quadCount) {
        geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4 * quadCount,
                                   6 * quadCount, QSGGeometry::UnsignedIntType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node.setGeometry(geometry);
        node.setFlag(QSGNode::OwnsGeometry);
    }
    auto* vertices = geometry->vertexDataAsTexturedPoint2D();
    auto* indices = geometry->indexDataAsUInt();
    for (int i = 0; i < quadCount; ++i) {
        const TileBatch::Quad& quad = quads[static_cast<std::size_t>(i)];
        QTransform turn;
        if (spin != 0) {
            turn.translate(quad.centre.x(), quad.centre.y());
            turn.rotate(spin);
            turn.translate(-quad.centre.x(), -quad.centre.y());
        }
        const QPointF corners[4] = {quad.rect.topLeft(), quad.rect.topRight(),
                                    quad.rect.bottomLeft(), quad.rect.bottomRight()};
        const QPointF sources[4] = {quad.source.topLeft(), quad.source.topRight(),
                                    quad.source.bottomLeft(), quad.source.bottomRight()};
        for (int k = 0; k < 4; ++k) {
            const QPointF at = turn.map(corners[k]);
            vertices[4 * i + k].set(static_cast<float>(at.x()), static_cast<float>(at.y()),
                                    static_cast<float>(sources[k].x()),
                                    static_cast<float>(sources[k].y()));
        }
        const auto base = static_cast<quint32>(4 * i);
        const quint32 order[6] = {base, base + 1, base + 2, base + 1, base + 3, base + 2};
        std::copy(std::begin(order), std::end(order), indices + 6 * i);
    }
    node.markDirty(QSGNode::DirtyGeometry);
}

}  // namespace

QSGNode* TileLayerView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* root = static_cast<LayerRoot*>(old);
    const bool empty = m_quads.blended.empty() && m_quads.opaque.empty() && m_quads.covered.empty();
    if (empty || m_picture.isNull() || !window()) {
        delete root;
        return nullptr;
    }
    if (!root) {
        root = new LayerRoot;
    }
    if (!root->hasTexture(m_pictureRevision)) {
        std::shared_ptr<QSGTexture> fresh = SharedTextures::texture(window(), m_picture);
        if (!fresh) {
            delete root;
            return nullptr;
        }
        root->replaceTexture(std::move(fresh), m_pictureRevision);
    }
    // In drawing order: the faces blended, their insides opaque over them, the darkening of
    // the covered ones over those.
    const std::vector<TileBatch::Quad>* lists[3] = {&m_quads.blended, &m_quads.opaque,
                                                    &m_quads.covered};
    for (int i = 0; i < 3; ++i) {
        root->setQuads(i, *lists[i], m_spin);
    }
    return root;
}
