#pragma once
// The tile art of the four tile sets, drawn as vectors at whatever size is asked for: the
// face pictures ("trad_", "custom_pattern_", "ov_animal_"), the face backgrounds ("tile_bg_",
// "ov_bg_") and the iron texture. Pictures are looked up by the names the board model uses.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace TileFacePainter {

// The five kinds of face, chosen by the prefix of the face name.
enum class FaceKind { none, animal, poster, traditional, engraved };
FaceKind faceKind(const QString& name);

// Whether a picture of that name exists in the game's art.
bool hasPicture(const QString& name);
// Paints the picture `name` filling `rect`; false (and nothing painted) for an unknown name.
bool paintPicture(QPainter& painter, const QRectF& rect, const QString& name);

// The Unicode mahjong tile character of a traditional face: the fallback when its picture is
// missing. "?" for every other name, the seasons included.
QString tileGlyph(const QString& name);

// The font family that stands for one of the board's display fonts.
QString fontFamily(const QString& fontName);

// The iron texture ("dynasty_iron_texture"), generated with the backdrops.
QImage ironTexture();

// Per-set painters behind paintPicture.
bool paintTraditional(QPainter& painter, const QRectF& rect, const QString& name);
bool hasTraditional(const QString& name);
bool paintPoster(QPainter& painter, const QRectF& rect, int number);
bool paintAnimal(QPainter& painter, const QRectF& rect, int number);
bool paintOrvaneBackground(QPainter& painter, const QRectF& rect, int number);
bool paintTileBackground(QPainter& painter, const QRectF& rect, int number);

inline constexpr int kPosterCount = 31;
inline constexpr int kAnimalCount = 13;
inline constexpr int kOrvaneBackgroundCount = 4;
inline constexpr int kTileBackgroundCount = 4;

}  // namespace TileFacePainter
