// Paints the icons of the bundled house messages: a lacquered tile with one glyph each.
// Usage: houseads_icons <output folder>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Layers are painted back to front on a transparent 280-pixel square: ground, jade back, ivory
// face, outline, then the glyph in the ink colour.
void paintIcon(const QString& path, const QString& glyph, const QColor& ink, const QColor& ground) {
    const int side = 280;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The light sits up and left of the centre, so the ground darkens towards the lower right.
    QRadialGradient glow(QPointF(side * 0.35, side * 0.3), side * 0.9);
    glow.setColorAt(0, ground.lighter(135));
    glow.setColorAt(1, ground.darker(160));
    p.fillRect(image.rect(), glow);

    // The tile: ivory face over a jade back, slightly raised.
    const QRectF back(side * 0.22, side * 0.16, side * 0.58, side * 0.72);
    QPainterPath backPath;
    // Shifted by 8.4 pixels right and 9.8 down, the back shows as a rim along the right and bottom
    // once the face covers the rest.
    backPath.addRoundedRect(back.translated(side * 0.03, side * 0.035), 22, 22);
    p.fillPath(backPath, QColor(30, 95, 60));
    QPainterPath face;
    face.addRoundedRect(back, 22, 22);
    QLinearGradient ivory(back.topLeft(), back.bottomRight());
    ivory.setColorAt(0, QColor(252, 248, 236));
    ivory.setColorAt(1, QColor(226, 214, 188));
    p.fillPath(face, ivory);
    p.setPen(QPen(QColor(0, 0, 0, 40), 2));
    p.drawPath(face);

    QFont font(QStringLiteral("AR PL UKai TW"));
    // 280 * 0.36 is 100.8, cut to 100 pixels.
    font.setPixelSize(static_cast<int>(side * 0.36));
    p.setFont(font);
    p.setPen(ink);
    p.drawText(back, Qt::AlignCenter, glyph);
    // Painting ends before the image is written out.
    p.end();
    image.save(path);
}

}  // namespace

int main(int argc, char** argv) {
    // Set before the application object exists, because Qt picks its platform plugin while
    // constructing it; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    // The line break stacks the two characters on the tile.
    paintIcon(out.filePath(QStringLiteral("icon-bump.png")), QStringLiteral("八\n萬"),
              QColor(170, 25, 25), QColor(120, 40, 30));
    paintIcon(out.filePath(QStringLiteral("icon-duel.png")), QStringLiteral("對"),
              QColor(25, 70, 150), QColor(40, 60, 110));
    paintIcon(out.filePath(QStringLiteral("icon-classic.png")), QStringLiteral("胡"),
              QColor(20, 110, 60), QColor(150, 110, 40));
    return 0;
}
