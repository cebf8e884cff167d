#pragma once
// The pictures of the Classic tile views, painted at the size and pixel ratio each view asks
// for and cached: the ivory face of a tile (its body, role tint, edges, the Traditional face
// picture shared with Connect, and its role border), the green slab under it with its shadow,
// the cyan or yellow glow of a drawn or hinted tile, and the tile backs in their five styles.
// The views never spell the addresses out: they ask this singleton for them.
//
// Addresses ("image://solotiles/..."; sizes in points, the ratio a decimal):
//   face/<assetName>/<role>/<drawn 0|1>/<hinted 0|1>/<w>/<h>/<ratio>
//   slab/<hovered 0|1>/<w>/<h>/<ratio>
//   glow/<drawn|hinted>/<w>/<h>/<ratio>
//   back/<style>/<highlight 0|1>/<w>/<h>/<ratio>
// Slabs, glows and backs are larger than the tile by their margin, for their shadows.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>

#include "classic-solo/rules/SoloGame.h"
#include "foundation/CachedImageProvider.h"

class QQmlEngine;
class QJSEngine;
class QPainter;

namespace SoloTilePictures {

// The look of a face's border: its colour (none when transparent) and line width.
struct Border {
    QColor colour;
    double width = 0;
};
// Drawn wins over hinted; a loose tile neither drawn nor hinted has none.
Border roleBorder(SoloTileRole role, bool drawn, bool hinted);
// The tint laid over the ivory body: none for a loose tile.
QColor roleTint(SoloTileRole role);

QImage face(const QString& assetName, SoloTileRole role, bool drawn, bool hinted, double width,
            double height, double ratio);
QImage slab(bool hovered, double width, double height, double ratio);
QImage glow(bool drawn, double width, double height, double ratio);
QImage back(SoloBackStyle style, bool highlight, double width, double height, double ratio);

// Margins in points around the slab, glow and back pictures: room for their shadows, no more,
// since every transparent pixel around a tile is still drawn.
double slabMargin(bool hovered);
double glowMargin();
double backMargin(bool highlight);

// The four picture backs ("tile_back_bamboo", ...), painted over `rect`; false for another name.
bool paintBackPicture(QPainter& painter, const QRectF& rect, const QString& name);

}  // namespace SoloTilePictures

class SoloTileImageProvider : public CachedImageProvider {
public:
    SoloTileImageProvider();

    static constexpr const char* kName = "solotiles";

protected:
    QImage render(const QString& id) const override;
};

class SoloTileArt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(double glowMargin READ glowMargin CONSTANT)

public:
    static SoloTileArt* create(QQmlEngine* engine, QJSEngine*);
    static void install(QQmlEngine* engine);

    // `role` is a role's raw name ("meld", "pair", "floater", "bonus").
    Q_INVOKABLE QString faceUrl(const QString& assetName, const QString& role, bool drawn,
                                bool hinted, double width, double height, double ratio) const;
    Q_INVOKABLE QString slabUrl(bool hovered, double width, double height, double ratio) const;
    // "" when the tile is neither drawn nor hinted.
    Q_INVOKABLE QString glowUrl(bool drawn, bool hinted, double width, double height,
                                double ratio) const;
    // `style` is a back style's raw name ("jade" ... "indigo").
    Q_INVOKABLE QString backUrl(const QString& style, bool highlight, double width, double height,
                                double ratio) const;

    Q_INVOKABLE double slabMargin(bool hovered) const {
        return SoloTilePictures::slabMargin(hovered);
    }
    Q_INVOKABLE double backMargin(bool highlight) const {
        return SoloTilePictures::backMargin(highlight);
    }
    double glowMargin() const { return SoloTilePictures::glowMargin(); }

private:
    SoloTileArt() = default;
};
