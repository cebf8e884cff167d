/*
 * Paints the glyph in stages and derives the item's implicit size from the same measurements. A
 * property change reaches relayout(), which measures through glyphSize() and shadowRoom() and asks
 * for a repaint; paint() then has picture() build the whole image at the window's pixel ratio.
 * Inside picture() the glyph starts as a white mask, takes its gradient, is laid over the disc,
 * and the result casts the glow and then the shadow. linesOf() measures text for both layout and
 * painting, so the two agree.
 */
#include "bump/MergeGlyphPicture.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "foundation/SymbolIcon.h"
#include "tileart/ImageEffects.h"

namespace {

struct Line {
    QString text;
    QFont font;
    double height = 0;
    double width = 0;
};

QList<Line> linesOf(const QVariantList& lines, const QString& family) {
    QList<Line> out;
    for (const QVariant& entry : lines) {
        const QVariantMap map = entry.toMap();
        Line line;
        line.text = map.value(QStringLiteral("text")).toString();
        line.font = QFont(family);
        // QFont refuses a pixel size of zero or less, so a missing or zero "size" becomes 1.
        line.font.setPixelSize(std::max(1, map.value(QStringLiteral("size")).toInt()));
        line.font.setWeight(QFont::Black);
        line.font.setLetterSpacing(QFont::AbsoluteSpacing,
                                   map.value(QStringLiteral("tracking")).toDouble());
        const QFontMetricsF metrics(line.font);
        line.height = metrics.height();
        line.width = metrics.horizontalAdvance(line.text);
        out << line;
    }
    return out;
}

QImage canvas(QSizeF size, double ratio) {
    return ImageEffects::canvas(size.width(), size.height(), ratio);
}

}  // namespace

MergeGlyphPicture::MergeGlyphPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &MergeGlyphPicture::pictureChanged, this, &MergeGlyphPicture::relayout);
}

void MergeGlyphPicture::relayout() {
    const QSizeF glyph = glyphSize();
    const double room = shadowRoom();
    // Room goes on both sides of each axis. A 24 point symbol with glow radius 4, shadow radius 3
    // and offset (0, 2) needs ceil(8 + 6 + 2) = 16, so the item asks for 56 by 56.
    setImplicitSize(glyph.width() + 2 * room, glyph.height() + 2 * room);
    update();
}

// The two radii add up because the shadow is cast from the image that already glows. The larger
// offset axis counts for all four sides, which keeps the glyph centred.
double MergeGlyphPicture::shadowRoom() const {
    return std::ceil(2 * m_glowRadius + 2 * m_shadowRadius +
                     std::max(std::abs(m_shadowOffset.x()), std::abs(m_shadowOffset.y())));
}

// A symbol wins over lines when both are set. Text takes its widest line and the sum of its line
// heights.
QSizeF MergeGlyphPicture::glyphSize() const {
    QSizeF size;
    if (!m_symbol.isEmpty()) {
        size = QSizeF(m_symbolSize, m_symbolSize);
    } else {
        for (const Line& line : linesOf(m_lines, m_fontFamily)) {
            size.setWidth(std::max(size.width(), line.width));
            size.setHeight(size.height() + line.height);
        }
    }
    if (m_discColor.alpha() > 0) {
        // The longer side sets the diameter: text of 40 by 24 with padding 6 gives a disc of 52.
        const double d = std::max(size.width(), size.height()) + 2 * m_discPadding;
        size = QSizeF(d, d);
    }
    return size;
}

QImage MergeGlyphPicture::picture(double ratio) const {
    // NaN has to be caught before the clamp, as it compares false with both bounds and would pass
    // through. NaN, infinity, zero and negative ratios become 1; the bounds keep the image's size
    // in check.
    ratio = std::clamp(std::isfinite(ratio) && ratio > 0 ? ratio : 1.0, 0.5, 4.0);
    const QSizeF whole(std::max(1.0, width()), std::max(1.0, height()));
    const QSizeF glyph = glyphSize();
    // Negative when the item is smaller than the glyph, which is then cropped evenly on both
    // sides.
    const QPointF origin((whole.width() - glyph.width()) / 2,
                         (whole.height() - glyph.height()) / 2);

    // The glyph's shape in white, then the gradient through it.
    QImage shape = canvas(whole, ratio);
    // The glyph's own box in points, without the disc, so the gradient runs its full length over
    // the symbol or text.
    QRectF ink;
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(ratio, ratio);
        if (!m_symbol.isEmpty()) {
            const double content = m_symbolSize;
            // A disc makes `glyph` larger than the symbol's box, which is centred in it; without
            // one the added offset is zero.
            const QPointF at(origin.x() + (glyph.width() - content) / 2,
                             origin.y() + (glyph.height() - content) / 2);
            ink = QRectF(at, QSizeF(content, content));
            p.translate(at);
            // Makes 24 drawing units span the box: at symbolSize 48 one unit is two points.
            p.scale(content / 24.0, content / 24.0);
            SymbolIcon::draw(p, m_symbol, Qt::white, m_symbolWeight);
        } else {
            const QList<Line> lines = linesOf(m_lines, m_fontFamily);
            double textHeight = 0;
            double textWidth = 0;
            for (const Line& line : lines) {
                textHeight += line.height;
                textWidth = std::max(textWidth, line.width);
            }
            double y = origin.y() + (glyph.height() - textHeight) / 2;
            ink = QRectF(origin.x() + (glyph.width() - textWidth) / 2, y, textWidth, textHeight);
            p.setPen(Qt::white);
            for (const Line& line : lines) {
                p.setFont(line.font);
                p.drawText(QRectF(origin.x(), y, glyph.width(), line.height), Qt::AlignCenter,
                           line.text);
                y += line.height;
            }
        }
        // From here on coordinates are device pixels, as `ink` is multiplied by the ratio below.
        // With the old transform left in place the ratio would apply twice.
        p.resetTransform();
        // SourceIn keeps the gradient only where the mask has alpha, soft edges included. The disc
        // is not in this image, so it keeps its own colour.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QLinearGradient fill(0, ink.top() * ratio, 0, ink.bottom() * ratio);
        fill.setColorAt(0, m_topColor);
        fill.setColorAt(1, m_bottomColor);
        p.fillRect(shape.rect(), fill);
    }

    QImage layer = canvas(whole, ratio);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_discColor.alpha() > 0) {
            p.save();
            p.scale(ratio, ratio);
            p.setPen(Qt::NoPen);
            p.setBrush(m_discColor);
            p.drawEllipse(QRectF(origin, glyph));
            p.restore();
        }
        p.drawImage(0, 0, shape);
    }
    if (m_glowColor.alpha() > 0 && m_glowRadius > 0) {
        // The shadow comes from disc and glyph together, and the unshadowed layer is painted back
        // over it. The temporary painter ends with its statement, before `lit` is assigned.
        QImage lit = ImageEffects::shadowOf(layer, m_glowColor, m_glowRadius * ratio);
        QPainter(&lit).drawImage(0, 0, layer);
        layer = lit;
    }
    if (m_shadowColor.alpha() > 0 && m_shadowRadius > 0) {
        QImage shaded = ImageEffects::shadowOf(layer, m_shadowColor, m_shadowRadius * ratio,
                                               m_shadowOffset * ratio);
        QPainter(&shaded).drawImage(0, 0, layer);
        layer = shaded;
    }
    // Set last, since the steps above count in device pixels and a painter on an image with a
    // ratio scales by it.
    layer.setDevicePixelRatio(ratio);
    return layer;
}

void MergeGlyphPicture::paint(QPainter* painter) {
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    painter->drawImage(QRectF(0, 0, width(), height()), picture(ratio));
}
