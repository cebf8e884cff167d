#pragma once
// The board's glowing glyphs: the move arrow, the hint arrow and the kong banner. A symbol (by its
// symbol name) or lines of text, filled with a vertical gradient, optionally laid on a filled disc,
// then given up to two soft shadows, the second of which falls from the first's result. The
// picture is painted once at the item's size and pixel ratio; animations scale and fade the item.
//
// The item's implicit size is the glyph's with room for the shadows; the glyph is centred.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QVariantList>

class MergeGlyphPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // A symbol of the interface's set ("arrow.left", ...), drawn in a box `symbolSize` points
    // square with strokes `symbolWeight` times the regular width.
    Q_PROPERTY(QString symbol MEMBER m_symbol NOTIFY pictureChanged)
    Q_PROPERTY(double symbolSize MEMBER m_symbolSize NOTIFY pictureChanged)
    Q_PROPERTY(double symbolWeight MEMBER m_symbolWeight NOTIFY pictureChanged)
    // Or lines of text stacked without spacing: each { text, size, tracking } in `fontFamily`,
    // black weight.
    Q_PROPERTY(QVariantList lines MEMBER m_lines NOTIFY pictureChanged)
    Q_PROPERTY(QString fontFamily MEMBER m_fontFamily NOTIFY pictureChanged)
    Q_PROPERTY(QColor topColor MEMBER m_topColor NOTIFY pictureChanged)
    Q_PROPERTY(QColor bottomColor MEMBER m_bottomColor NOTIFY pictureChanged)
    // A disc under the glyph, `discPadding` points beyond it on every side; none when clear.
    Q_PROPERTY(QColor discColor MEMBER m_discColor NOTIFY pictureChanged)
    Q_PROPERTY(double discPadding MEMBER m_discPadding NOTIFY pictureChanged)
    Q_PROPERTY(QColor glowColor MEMBER m_glowColor NOTIFY pictureChanged)
    Q_PROPERTY(double glowRadius MEMBER m_glowRadius NOTIFY pictureChanged)
    Q_PROPERTY(QColor shadowColor MEMBER m_shadowColor NOTIFY pictureChanged)
    Q_PROPERTY(double shadowRadius MEMBER m_shadowRadius NOTIFY pictureChanged)
    Q_PROPERTY(QPointF shadowOffset MEMBER m_shadowOffset NOTIFY pictureChanged)
    // The glyph's own size (disc included), without the shadows' room.
    Q_PROPERTY(QSizeF glyphSize READ glyphSize NOTIFY pictureChanged)

public:
    explicit MergeGlyphPicture(QQuickItem* parent = nullptr);

    QSizeF glyphSize() const;
    void paint(QPainter* painter) override;
    // The whole picture at a pixel ratio, as paint() draws it (tests grab it).
    Q_INVOKABLE QImage picture(double ratio) const;

Q_SIGNALS:
    void pictureChanged();

private:
    double shadowRoom() const;
    void relayout();

    QString m_symbol;
    double m_symbolSize = 24;
    double m_symbolWeight = 1;
    QVariantList m_lines;
    QString m_fontFamily;
    QColor m_topColor = Qt::white;
    QColor m_bottomColor = Qt::white;
    QColor m_discColor = Qt::transparent;
    double m_discPadding = 0;
    QColor m_glowColor = Qt::transparent;
    double m_glowRadius = 0;
    QColor m_shadowColor = Qt::transparent;
    double m_shadowRadius = 0;
    QPointF m_shadowOffset;
};
