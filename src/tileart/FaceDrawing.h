#pragma once
// Drawing kit shared by the face pictures of the four tile sets: a design frame that maps a
// fixed coordinate box onto the picture's rectangle, inked glyphs with a light halo (so that
// dark ink still reads on the dark faces of the neon and snow environments), and a seeded
// per-pixel noise for paper and cloth grain.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace FaceDrawing {

// Font families standing in for the game's two display fonts and its brush face.
QString brushFamily();
QString clericalFamily();
QString emojiFamily();

// Maps the design box (0, 0, boxWidth, boxHeight) onto `target`, keeping the aspect ratio and
// centring it.
void mapDesignBox(QPainter& painter, const QRectF& target, double boxWidth, double boxHeight);

// The outline of `text` in `family` at an em size of `em`, centred on `centre` by its ink.
QPainterPath glyphPath(const QString& text, const QString& family, double em, QPointF centre,
                       QFont::Weight weight = QFont::Normal);

// Fills a glyph outline with ink over a soft light halo of the given width.
void inkPath(QPainter& painter, const QPainterPath& path, const QColor& ink, double haloWidth,
             const QColor& halo = QColor(255, 252, 244, 235));

// A colour of the same hue, lighter (factor > 1) or darker (factor < 1) in value.
QColor shade(const QColor& colour, double factor);

// Deterministic noise in 0..1 for an integer lattice point and a seed.
double hashNoise(int x, int y, std::uint32_t seed);
// Smooth value noise in 0..1 at a real position (lattice spacing 1).
double valueNoise(double x, double y, std::uint32_t seed);
// A few octaves of value noise, 0..1.
double fractalNoise(double x, double y, std::uint32_t seed, int octaves);

}  // namespace FaceDrawing
