#pragma once
// The interface's symbol images ("chevron.down", "speaker.slash.fill", ...), drawn as vectors at
// the item's size and pixel ratio so they stay crisp at every size. Symbols with a ".fill" circle
// or badge have their inner glyph cut out of the fill, so the background shows through.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>
#include <QString>

class QPainter;

class SymbolIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // Thicker strokes for bold symbols (1 is regular).
    Q_PROPERTY(qreal weight READ weight WRITE setWeight NOTIFY weightChanged)
public:
    explicit SymbolIcon(QQuickItem* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    qreal weight() const { return m_weight; }
    void setWeight(qreal weight);

    void paint(QPainter* painter) override;

    // Whether a symbol of that name can be drawn.
    static bool isKnown(const QString& name);
    // Draws a symbol into a 24 x 24 box at the painter's origin.
    static void draw(QPainter& painter, const QString& name, const QColor& color, qreal weight);

Q_SIGNALS:
    void nameChanged();
    void colorChanged();
    void weightChanged();

private:
    QString m_name;
    QColor m_color = Qt::white;
    qreal m_weight = 1.0;
};
