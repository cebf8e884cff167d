#pragma once
// The resting tiles of one board, drawn in a few batches instead of one draw per face picture:
// for each layer, one draw of every resting body (they share one picture) and one draw of every
// resting face, with the darkening of the covered ones, from one atlas of the board's faces.
//
// A tile is drawn here while it rests: not hovered, not pressed and with every spring settled.
// The board reports it through `setResting`; a resting tile has no tile view at all unless it
// shows an overlay (selection, hint, the bot's focus), which stays its own. A tile that moves
// draws itself again, with the same pictures, so the board looks the same either way.
//
// The board view makes one TileBatch and, per layer, a TileLayerView for the bodies beneath the
// layer's tile views and one for the faces above its bodies.

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QSet>
#include <QString>
#include <vector>

class DivozizTileModel;
class TileImageProvider;

class TileBatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DivozizTileModel* tiles READ tiles WRITE setTiles NOTIFY tilesChanged)
    // Off: every tile view draws itself (the views as they were, kept for comparisons).
    Q_PROPERTY(bool enabled MEMBER m_enabled NOTIFY lookChanged)
    Q_PROPERTY(int environment MEMBER m_environment NOTIFY lookChanged)
    // The board's face background, or, with orvaneBackgrounds, each face's own.
    Q_PROPERTY(QString backgroundName MEMBER m_backgroundName NOTIFY lookChanged)
    Q_PROPERTY(bool orvaneBackgrounds MEMBER m_orvaneBackgrounds NOTIFY lookChanged)
    Q_PROPERTY(QString fontName MEMBER m_fontName NOTIFY lookChanged)
    Q_PROPERTY(double fontSize MEMBER m_fontSize NOTIFY lookChanged)
    Q_PROPERTY(double ratio MEMBER m_ratio NOTIFY lookChanged)
    // The board's layout, in points, as the tile views are placed.
    Q_PROPERTY(double unitSize MEMBER m_unitSize NOTIFY placesChanged)
    Q_PROPERTY(double tileWidth MEMBER m_tileWidth NOTIFY lookChanged)
    Q_PROPERTY(double tileHeight MEMBER m_tileHeight NOTIFY lookChanged)
    Q_PROPERTY(double tileDepth MEMBER m_tileDepth NOTIFY placesChanged)
    Q_PROPERTY(double startX MEMBER m_startX NOTIFY placesChanged)
    Q_PROPERTY(double startY MEMBER m_startY NOTIFY placesChanged)
    // The shuffle spin: every tile turned by this many degrees about its own centre.
    Q_PROPERTY(double spin MEMBER m_spin NOTIFY placesChanged)
    // Whether the layers draw the resting tiles: enabled, and their pictures made.
    Q_PROPERTY(bool drawing READ isDrawing NOTIFY drawingChanged)
    // Whether resting tiles are left to the layers, with no tile view of their own: enabled, and
    // the pictures fit (or are not made yet, so that a new board makes no views it drops at once).
    Q_PROPERTY(bool takesRestingTiles READ takesRestingTiles NOTIFY drawingChanged)
    // The layers the board has (the highest layer plus one).
    Q_PROPERTY(int layerCount READ layerCount NOTIFY layerCountChanged)

public:
    explicit TileBatch(QObject* parent = nullptr);

    DivozizTileModel* tiles() const { return m_tiles; }
    void setTiles(DivozizTileModel* tiles);
    int layerCount() const { return m_layerCount; }
    bool isDrawing() const { return m_drawing; }
    bool takesRestingTiles() const { return m_enabled && !m_unfit; }

    // A tile view at rest (drawn here) or not (drawing itself).
    Q_INVOKABLE void setResting(int row, bool resting);
    bool isResting(int row) const;

    // One quad of a layer: where it goes (before the spin), its centre, and the part of the
    // picture it shows (normalised).
    struct Quad {
        QRectF rect;
        QPointF centre;
        QRectF source;
    };
    // Where a part of a layer is drawn. Bodies are blended. Faces are blended too, and where a
    // face is opaque (all but its rounded rim, in every room but the Jade Pavilion) it is drawn
    // again without blending, so that everything it hides is skipped by the depth test; the
    // darkening of covered faces comes last.
    enum class Part { bodies, faces };
    struct LayerQuads {
        std::vector<Quad> blended;
        std::vector<Quad> opaque;
        std::vector<Quad> covered;
    };
    LayerQuads quads(int layer, Part part) const;
    double spin() const { return m_spin; }

    // The pictures the layers draw from, made when the look or the faces change (GUI thread):
    // the resting body, and the atlas of every face with one cell darkening a covered face.
    void preparePictures();
    const QImage& bodyPicture() const { return m_body; }
    const QImage& facesPicture() const { return m_atlas; }
    quint64 picturesRevision() const { return m_picturesRevision; }

    // Pixels on one side of the atlas at most; the tile views of a board whose atlas would be
    // larger draw themselves.
    static constexpr int kMaxAtlasSide = 8192;

Q_SIGNALS:
    void tilesChanged();
    void lookChanged();
    void placesChanged();
    void layerCountChanged();
    void drawingChanged();
    // Something the layers draw changed.
    void changed();

private:
    void tilesMoved();
    void lookMoved();
    void setPictures(QImage body, QImage atlas);
    void noteDrawing();
    QImage picture(const QString& id) const;
    QString faceBackground(const QString& face) const;

    QPointer<DivozizTileModel> m_tiles;
    bool m_enabled = true;
    int m_environment = 0;
    QString m_backgroundName;
    bool m_orvaneBackgrounds = false;
    QString m_fontName;
    double m_fontSize = 0;
    double m_ratio = 1;
    double m_unitSize = 0;
    double m_tileWidth = 0;
    double m_tileHeight = 0;
    double m_tileDepth = 0;
    double m_startX = 0;
    double m_startY = 0;
    double m_spin = 0;
    int m_layerCount = 0;
    std::vector<char> m_resting;

    // Pictures.
    bool m_lookDirty = true;
    QString m_pictureKey;
    QImage m_body;
    double m_bodyMargin = 0;
    QImage m_atlas;
    QHash<QString, QRectF> m_faceCells;  // normalised, by face name
    QSet<QString> m_opaqueFaces;         // faces opaque inside their rim
    std::vector<QRectF> m_centreParts;   // the opaque inside, in fractions of a tile
    QRectF m_coveredCell;
    quint64 m_picturesRevision = 0;
    bool m_drawing = false;
    bool m_unfit = false;  // the last pictures could not be made (too large)
    bool m_takes = true;
};

// One part (bodies or faces) of one layer of a TileBatch, drawn in a single batch.
class TileLayerView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TileBatch* batch READ batch WRITE setBatch NOTIFY batchChanged)
    Q_PROPERTY(int layerIndex READ layerIndex WRITE setLayerIndex NOTIFY layerIndexChanged)
    // 0 bodies, 1 faces.
    Q_PROPERTY(int part READ part WRITE setPart NOTIFY partChanged)
    // The quads the layer draws now (for tests).
    Q_PROPERTY(int drawnQuads READ drawnQuads NOTIFY drawnQuadsChanged)

public:
    explicit TileLayerView(QQuickItem* parent = nullptr);

    TileBatch* batch() const { return m_batch; }
    void setBatch(TileBatch* batch);
    int layerIndex() const { return m_layer; }
    void setLayerIndex(int layer);
    int part() const { return static_cast<int>(m_part); }
    void setPart(int part);
    int drawnQuads() const { return m_drawnQuads; }

Q_SIGNALS:
    void batchChanged();
    void layerIndexChanged();
    void partChanged();
    void drawnQuadsChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void refresh();

    QPointer<TileBatch> m_batch;
    // Made in the polish (GUI thread), read in the sync.
    TileBatch::LayerQuads m_quads;
    double m_spin = 0;
    QImage m_picture;
    quint64 m_pictureRevision = 0;
    QMetaObject::Connection m_connection;
    int m_layer = 0;
    TileBatch::Part m_part = TileBatch::Part::faces;
    int m_drawnQuads = 0;
};
