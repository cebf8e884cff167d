// The Traditional set: dots as concentric rings, bamboo as jointed sticks (the one of bamboo a
// small bird), characters as brush numerals over a red 萬, winds, dragons and the four seasons
// with a flower. Everything is drawn in a 100 x 135 design box.
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "tileart/FaceDrawing.h"
#include "tileart/TileFacePainter.h"

namespace TileFacePainter {
namespace {

using namespace FaceDrawing;

// The coordinates below are fixed numbers in this box, with its centre at (50, 67.5). Changing the
// size here would not move them along.
constexpr double kBoxW = 100.0;
constexpr double kBoxH = 135.0;

const QColor kInk(22, 32, 74);
const QColor kRed(196, 28, 30);
const QColor kGreen(16, 120, 70);
const QColor kBlue(24, 78, 168);
const QColor kIvory(255, 251, 240);

// One dot: rings of colour and ivory around a small centre, over a light backing disc.
void dot(QPainter& p, QPointF c, double r, const QColor& colour) {
    // The discs are painted from back to front, each covering the middle of the one before, so
    // their order makes the rings. For r = 20 the backing reaches 22, the outer ring runs from 20
    // to 15.2 and the next coloured disc starts at 12. Pen and brush are left changed for the
    // caller.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 244, 230));
    p.drawEllipse(c, r * 1.1, r * 1.1);
    QRadialGradient body(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    body.setColorAt(0, shade(colour, 1.25));
    body.setColorAt(1, shade(colour, 0.8));
    p.setBrush(body);
    p.drawEllipse(c, r, r);
    p.setBrush(kIvory);
    p.drawEllipse(c, r * 0.76, r * 0.76);
    p.setBrush(colour);
    p.drawEllipse(c, r * 0.6, r * 0.6);
    // A ring of small notches gives the dot its coin-like rim.
    p.setBrush(kIvory);
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4.0;
        // The notches span 0.35 to 0.51 of the radius, between the ivory centre at 0.27 and the
        // edge of the coloured disc at 0.6.
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.43, r * 0.08, r * 0.08);
    }
    p.setBrush(kIvory);
    p.drawEllipse(c, r * 0.27, r * 0.27);
    p.setBrush(shade(colour, 0.9));
    p.drawEllipse(c, r * 0.15, r * 0.15);
    // Highlight.
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(c + QPointF(-r * 0.42, -r * 0.5), r * 0.2, r * 0.12);
}

// The one of dots: a large medallion with a petal ring.
void bigDot(QPainter& p) {
    const QPointF c(50, 67.5);
    dot(p, c, 40, kBlue);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        p.save();
        // With the origin at the centre, the petals share one upright shape that is turned by 30
        // degrees each time. It starts at 11, just outside the ivory centre that dot() leaves at
        // 0.27 * 40 = 10.8.
        p.translate(c);
        p.rotate(i * 30.0);
        QPainterPath petal;
        petal.moveTo(0, -11);
        petal.cubicTo(6, -15, 6, -22, 0, -25);
        petal.cubicTo(-6, -22, -6, -15, 0, -11);
        p.setBrush(i % 2 ? kGreen : kRed);
        p.drawPath(petal);
        p.restore();
    }
    p.setBrush(kRed);
    p.drawEllipse(c, 7, 7);
    p.setBrush(kIvory);
    p.drawEllipse(c, 3, 3);
}

// Each count has its own centres and one radius for its dots. The radius has to leave room for the
// backing disc of 1.1 r: with nine dots it is 13.5, so a dot takes 29.7 and fits the column
// spacing of 31. A count outside 1 to 9 draws nothing.
void dots(QPainter& p, int n) {
    struct D {
        double x, y;
        QColor c;
    };
    auto place = [&](std::initializer_list<D> list, double r) {
        for (const D& d : list) {
            dot(p, QPointF(d.x, d.y), r, d.c);
        }
    };
    switch (n) {
        case 1:
            bigDot(p);
            break;
        case 2:
            place({{50, 36, kGreen}, {50, 99, kBlue}}, 23);
            break;
        case 3:
            place({{24, 28, kBlue}, {50, 67.5, kRed}, {76, 107, kGreen}}, 17);
            break;
        case 4:
            place({{28, 38, kBlue}, {72, 38, kGreen}, {28, 97, kGreen}, {72, 97, kBlue}}, 18);
            break;
        case 5:
            place({{26, 28, kBlue},
                   {74, 28, kGreen},
                   {50, 67.5, kRed},
                   {26, 107, kGreen},
                   {74, 107, kBlue}},
                  16);
            break;
        case 6:
            place({{29, 25, kGreen},
                   {71, 25, kGreen},
                   {29, 71, kRed},
                   {71, 71, kRed},
                   {29, 110, kRed},
                   {71, 110, kRed}},
                  15);
            break;
        case 7:
            place({{20, 17, kGreen},
                   {50, 33, kGreen},
                   {80, 49, kGreen},
                   {30, 82, kRed},
                   {70, 82, kRed},
                   {30, 115, kRed},
                   {70, 115, kRed}},
                  13);
            break;
        case 8:
            place({{29, 19, kBlue},
                   {71, 19, kBlue},
                   {29, 51, kBlue},
                   {71, 51, kBlue},
                   {29, 84, kBlue},
                   {71, 84, kBlue},
                   {29, 116, kBlue},
                   {71, 116, kBlue}},
                  14);
            break;
        case 9:
            place({{19, 25, kBlue},
                   {50, 25, kBlue},
                   {81, 25, kBlue},
                   {19, 67.5, kRed},
                   {50, 67.5, kRed},
                   {81, 67.5, kRed},
                   {19, 110, kGreen},
                   {50, 110, kGreen},
                   {81, 110, kGreen}},
                  13.5);
            break;
        default:
            break;
    }
}

// One bamboo stick of three segments, centred at c, tilted by `angle` degrees.
void stick(QPainter& p, QPointF c, double length, const QColor& colour, double angle = 0) {
    const double w = 10.5;
    p.save();
    // From here the stick is upright around the origin, so the tilt applies to outline, gradient,
    // joints and veins alike.
    p.translate(c);
    p.rotate(angle);
    const QRectF body(-w / 2, -length / 2, w, length);
    QPainterPath outline;
    outline.addRoundedRect(body, w / 2, w / 2);
    p.setPen(Qt::NoPen);
    // The pale edge is stroked first; the fill then hides its inner half, and 2 of its 4 units
    // remain outside.
    p.strokePath(outline, QPen(QColor(255, 252, 244, 230), 4.0));
    QLinearGradient g(-w / 2, 0, w / 2, 0);
    g.setColorAt(0, shade(colour, 0.7));
    g.setColorAt(0.35, shade(colour, 1.35));
    g.setColorAt(0.6, colour);
    g.setColorAt(1, shade(colour, 0.6));
    p.fillPath(outline, g);
    // Joints: a darker band with a light line, and a thin centre vein in each segment.
    for (int i = 1; i < 3; ++i) {
        // The joints lie at one and two thirds of the length: for 52 that is -26 + 17.33 = -8.67,
        // and 8.67.
        const double y = -length / 2 + length * i / 3.0;
        p.fillRect(QRectF(-w / 2 - 0.8, y - 1.6, w + 1.6, 3.2), shade(colour, 0.55));
        p.fillRect(QRectF(-w / 2, y - 0.4, w, 0.8), QColor(255, 255, 255, 120));
    }
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
    for (int i = 0; i < 3; ++i) {
        // The 3.5 keeps the veins off the joint bands, which reach 1.6 to each side, and off the
        // rounded ends. In a stick of 52 the first vein runs from -22.5 to -12.17.
        const double top = -length / 2 + length * i / 3.0 + 3.5;
        const double bottom = -length / 2 + length * (i + 1) / 3.0 - 3.5;
        p.drawLine(QPointF(-1.2, top), QPointF(-1.2, bottom));
    }
    p.restore();
}

// The one of bamboo: a small bird on a twig.
void bird(QPainter& p) {
    // The bird is layered from back to front: tail, twig, body, breast, wing, crest, head and
    // beak. The ellipses rely on there being no pen, so it is switched off again after the twig
    // and after the wing's lines.
    p.setPen(Qt::NoPen);
    // Tail feathers fanning down to the right, each with an eye.
    const std::array<QColor, 5> feathers = {kGreen, kBlue, kRed, kBlue, kGreen};
    for (int i = 0; i < 5; ++i) {
        p.save();
        // The five feathers turn about this point inside the body, which is painted later and
        // hides where they meet. The angles run from -20 to 44 degrees.
        p.translate(58, 80);
        p.rotate(-20 + i * 16.0);
        QPainterPath f;
        f.moveTo(0, 0);
        f.cubicTo(9, 14, 9, 34, 0, 46);
        f.cubicTo(-9, 34, -9, 14, 0, 0);
        p.fillPath(f, shade(feathers[static_cast<size_t>(i)], 1.0));
        p.setBrush(kIvory);
        p.drawEllipse(QPointF(0, 36), 4.2, 5.2);
        p.setBrush(shade(feathers[static_cast<size_t>(i)], 0.7));
        p.drawEllipse(QPointF(0, 36), 2.2, 2.8);
        p.restore();
    }
    // Twig.
    p.setPen(QPen(QColor(110, 70, 40), 3.2, Qt::SolidLine, Qt::RoundCap));
    // The twig passes just under the body: at x = 50 it is at about y = 92.3, and the body's
    // outline ends at 92.
    p.drawLine(QPointF(14, 100), QPointF(70, 88));
    p.setPen(Qt::NoPen);
    // Body.
    QPainterPath body;
    body.moveTo(30, 54);
    body.cubicTo(30, 34, 58, 34, 66, 52);
    body.cubicTo(74, 70, 66, 90, 50, 92);
    body.cubicTo(34, 92, 28, 74, 30, 54);
    QLinearGradient bg(30, 40, 66, 92);
    bg.setColorAt(0, shade(kGreen, 1.3));
    bg.setColorAt(1, shade(kGreen, 0.75));
    p.strokePath(body, QPen(QColor(255, 252, 244, 230), 4.0));
    p.fillPath(body, bg);
    // Breast.
    QPainterPath breast;
    breast.moveTo(32, 58);
    breast.cubicTo(32, 76, 40, 88, 52, 90);
    breast.cubicTo(42, 80, 40, 68, 44, 56);
    breast.closeSubpath();
    p.fillPath(breast, QColor(238, 196, 90));
    // Wing.
    QPainterPath wing;
    wing.moveTo(44, 58);
    wing.cubicTo(58, 52, 70, 62, 68, 80);
    wing.cubicTo(60, 74, 52, 70, 44, 58);
    p.fillPath(wing, kBlue);
    p.setPen(QPen(kIvory, 1.0));
    p.drawLine(QPointF(50, 61), QPointF(64, 72));
    p.drawLine(QPointF(54, 60), QPointF(66, 68));
    p.setPen(Qt::NoPen);
    // Head with crest, eye and beak.
    QPainterPath crest;
    crest.moveTo(34, 30);
    crest.cubicTo(36, 18, 44, 14, 48, 20);
    crest.cubicTo(44, 22, 42, 26, 42, 30);
    p.fillPath(crest, kRed);
    p.setBrush(shade(kGreen, 1.15));
    // The head comes after the crest, whose lower edge at y = 30 disappears under the top of the
    // head at 28.
    p.drawEllipse(QPointF(38, 38), 11, 10);
    p.setBrush(kIvory);
    p.drawEllipse(QPointF(35, 36), 3.6, 3.6);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(34.6, 36), 2.0, 2.0);
    QPainterPath beak;
    beak.moveTo(28, 37);
    beak.lineTo(18, 41);
    beak.lineTo(28, 43);
    p.fillPath(beak, QColor(214, 140, 40));
}

// Lays out the sticks for each count; 1 is the bird, and a count outside 1 to 9 draws nothing.
// Sticks of 52 in two rows at y = 36 and 99 span 10 to 62 and 73 to 125, which leaves 11 between
// them. The counts with three rows need shorter sticks of 34 or 36.
void bamboos(QPainter& p, int n) {
    switch (n) {
        case 1:
            bird(p);
            break;
        case 2:
            stick(p, {50, 36}, 52, kGreen);
            stick(p, {50, 99}, 52, kBlue);
            break;
        case 3:
            stick(p, {50, 36}, 52, kGreen);
            stick(p, {31, 99}, 52, kBlue);
            stick(p, {69, 99}, 52, kBlue);
            break;
        case 4:
            for (double y : {36.0, 99.0}) {
                // y is either 36 or 99 here, so the test against 60 tells the upper row from the
                // lower. The colours swap between the rows and so match along the diagonals.
                stick(p, {31, y}, 52, y < 60 ? kGreen : kBlue);
                stick(p, {69, y}, 52, y < 60 ? kBlue : kGreen);
            }
            break;
        case 5:
            for (double y : {36.0, 99.0}) {
                stick(p, {24, y}, 52, kGreen);
                stick(p, {76, y}, 52, kBlue);
            }
            // The middle stick overlaps both rows in height, from 41.5 to 93.5, and fits only
            // because the middle column is left free.
            stick(p, {50, 67.5}, 52, kRed);
            break;
        case 6:
            for (double y : {36.0, 99.0}) {
                for (double x : {22.0, 50.0, 78.0}) {
                    stick(p, {x, y}, 52, y < 60 ? kGreen : kBlue);
                }
            }
            break;
        case 7:
            stick(p, {50, 22}, 34, kRed);
            for (double y : {67.5, 111.0}) {
                for (double x : {22.0, 50.0, 78.0}) {
                    stick(p, {x, y}, 36, kGreen);
                }
            }
            break;
        case 8:
            for (int i = 0; i < 4; ++i) {
                const double x = 17 + i * 22.0;
                // The tilts alternate, so the upper sticks lean together at the bottom in pairs
                // and form a W. The lower row uses the opposite sign and mirrors it as an M.
                const double tilt = (i % 2 ? 14.0 : -14.0);
                stick(p, {x, 37}, 52, kGreen, tilt);
                stick(p, {x, 98}, 52, kBlue, -tilt);
            }
            break;
        case 9:
            for (double y : {24.0, 67.5, 111.0}) {
                stick(p, {22, y}, 36, kGreen);
                stick(p, {50, y}, 36, kRed);
                stick(p, {78, y}, 36, kBlue);
            }
            break;
        default:
            break;
    }
}

const std::array<const char16_t*, 9> kNumerals = {u"一", u"二", u"三", u"四", u"五",
                                                  u"六", u"七", u"八", u"九"};

void character(QPainter& p, int n) {
    // n must be 1 to 9, as nothing is checked here; paintTraditional passes only digits that
    // suitNumber has accepted. Index 0 holds the numeral for one.
    const QString numeral = QString::fromUtf16(kNumerals[static_cast<size_t>(n - 1)]);
    // Numerals share one em size, so that their strokes weigh the same; 一 sits a little lower.
    inkPath(p, glyphPath(numeral, brushFamily(), 54, {50, 36}), kInk, 2.2);
    inkPath(p, glyphPath(QStringLiteral("萬"), brushFamily(), 62, {50, 98}), kRed, 2.2);
}

// Serves the winds and the red and green dragons, which differ only in character, colour and em
// size.
void glyphFace(QPainter& p, const QString& glyph, const QColor& ink, double em = 80) {
    inkPath(p, glyphPath(glyph, brushFamily(), em, {50, 67.5}), ink, 2.8);
}

// The white dragon: a double blue frame with corner keys.
void whiteDragon(QPainter& p) {
    const QRectF outer(14, 16, 72, 103);
    QPainterPath frame;
    frame.addRoundedRect(outer, 6, 6);
    frame.addRoundedRect(outer.adjusted(7, 7, -7, -7), 3, 3);
    // Odd-even filling leaves the inner rectangle open, so the frame is a band 7 wide. With
    // winding fill the two rectangles, running the same way round, would fill solid.
    frame.setFillRule(Qt::OddEvenFill);
    p.strokePath(frame, QPen(QColor(255, 252, 244, 230), 2.0));
    p.fillPath(frame, kBlue);
    p.setPen(QPen(kBlue, 1.8));
    p.setBrush(Qt::NoBrush);
    // The inset of 12 is repeated for the corner keys below and must change with them. The keys
    // are squares of 6 centred on these corners; the first corner is (26, 28), so its key runs
    // from 23 to 29 across.
    p.drawRoundedRect(outer.adjusted(12, 12, -12, -12), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    for (QPointF corner :
         {outer.adjusted(12, 12, -12, -12).topLeft(), outer.adjusted(12, 12, -12, -12).topRight(),
          outer.adjusted(12, 12, -12, -12).bottomLeft(),
          outer.adjusted(12, 12, -12, -12).bottomRight()}) {
        p.drawRect(QRectF(corner - QPointF(3, 3), QSizeF(6, 6)));
    }
}

// A flower of five round petals with a centre, for the seasons.
void flower(QPainter& p, QPointF c, double r, const QColor& petal, const QColor& heart,
            int petals = 5) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 244, 230));
    // The petals reach 0.55 + 0.46 = 1.01 of r, so the backing at 1.15 shows as a thin light edge
    // around them.
    p.drawEllipse(c, r * 1.15, r * 1.15);
    for (int i = 0; i < petals; ++i) {
        // The first petal points up. With five, neighbouring centres are 0.65 r apart and a petal
        // is 0.92 r wide, so they overlap and later ones lie on top.
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / petals;
        const QPointF pc = c + QPointF(std::cos(a), std::sin(a)) * r * 0.55;
        QRadialGradient g(pc, r * 0.5);
        g.setColorAt(0, shade(petal, 1.2));
        g.setColorAt(1, shade(petal, 0.85));
        p.setBrush(g);
        p.drawEllipse(pc, r * 0.46, r * 0.46);
    }
    p.setBrush(heart);
    p.drawEllipse(c, r * 0.26, r * 0.26);
    p.setBrush(QColor(255, 240, 160));
    for (int i = 0; i < petals; ++i) {
        // The half step sets the dots between the petal directions; ending at 0.21 r, they stay
        // inside the heart of 0.26 r.
        const double a = -std::numbers::pi / 2 + (i + 0.5) * 2 * std::numbers::pi / petals;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.16, r * 0.05, r * 0.05);
    }
}

void season(QPainter& p, const QString& glyph, const QColor& ink, const QColor& petal, int number) {
    inkPath(p, glyphPath(glyph, brushFamily(), 52, {50, 42}), ink, 2.2);
    // A leafy stem under the flower.
    p.setPen(QPen(kGreen, 2.4, Qt::SolidLine, Qt::RoundCap));
    // The stem has to be drawn before the flower, whose backing reaches down to 96 + 18.4 = 114.4
    // and covers the upper end.
    p.drawLine(QPointF(50, 120), QPointF(50, 100));
    p.setPen(Qt::NoPen);
    QPainterPath leaf;
    leaf.moveTo(50, 114);
    leaf.cubicTo(58, 106, 68, 108, 72, 112);
    leaf.cubicTo(66, 118, 56, 118, 50, 114);
    p.fillPath(leaf, kGreen);
    // The heart takes the ink colour, so flower and character match in each season.
    flower(p, {50, 96}, 16, petal, ink);
    // The season's number in the corner, as on real tiles.
    inkPath(
        p,
        glyphPath(QString::number(number), QStringLiteral("Noto Serif"), 15, {86, 14}, QFont::Bold),
        kRed, 1.2);
}

}  // namespace

// Paints the named face scaled to rect and returns whether the name was known; for an unknown one
// no face is drawn. A new face needs a branch here and an entry in hasTraditional.
bool paintTraditional(QPainter& painter, const QRectF& rect, const QString& name) {
    static const QString prefix = QStringLiteral("trad_");
    if (!name.startsWith(prefix)) {
        return false;
    }
    const QStringView rest = QStringView(name).mid(prefix.size());
    auto suitNumber = [&](QStringView suit) -> int {
        // Exactly one character may follow the suit, so "trad_dot_10" gives 0, and so does
        // "trad_dot_0". The 0 reads as false in the chain below, and the name falls through to
        // unknown.
        if (!rest.startsWith(suit) || rest.size() != suit.size() + 1) {
            return 0;
        }
        const int n = rest.back().digitValue();
        return n >= 1 && n <= 9 ? n : 0;
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    mapDesignBox(painter, rect, kBoxW, kBoxH);
    // Unknown names clear this flag instead of returning early, so that the restore() matching the
    // save() above is reached on every branch.
    bool known = true;
    if (int n = suitNumber(u"dot_")) {
        dots(painter, n);
    } else if (int b = suitNumber(u"bam_")) {
        bamboos(painter, b);
    } else if (int c = suitNumber(u"char_")) {
        character(painter, c);
    } else if (rest == u"wind_east") {
        glyphFace(painter, QStringLiteral("東"), kInk);
    } else if (rest == u"wind_south") {
        glyphFace(painter, QStringLiteral("南"), kInk);
    } else if (rest == u"wind_west") {
        glyphFace(painter, QStringLiteral("西"), kInk);
    } else if (rest == u"wind_north") {
        glyphFace(painter, QStringLiteral("北"), kInk);
    } else if (rest == u"drag_red") {
        glyphFace(painter, QStringLiteral("中"), kRed, 86);
    } else if (rest == u"drag_green") {
        glyphFace(painter, QStringLiteral("發"), kGreen, 84);
    } else if (rest == u"drag_white") {
        whiteDragon(painter);
    } else if (rest == u"spring") {
        season(painter, QStringLiteral("春"), kGreen, QColor(240, 130, 160), 1);
    } else if (rest == u"summer") {
        season(painter, QStringLiteral("夏"), kRed, QColor(236, 90, 90), 2);
    } else if (rest == u"autumn") {
        season(painter, QStringLiteral("秋"), QColor(170, 92, 20), QColor(236, 170, 40), 3);
    } else if (rest == u"winter") {
        season(painter, QStringLiteral("冬"), kBlue, QColor(200, 220, 250), 4);
    } else {
        known = false;
    }
    painter.restore();
    return known;
}

bool hasTraditional(const QString& name) {
    // Built once, on the first call: 3 suits of 9 and 11 other faces make 38 names. They must stay
    // in step with the branches of paintTraditional, or a face would be reported that cannot be
    // painted.
    static const QStringList names = [] {
        QStringList list;
        for (const char* suit : {"dot", "bam", "char"}) {
            for (int i = 1; i <= 9; ++i) {
                list << QStringLiteral("trad_%1_%2").arg(QLatin1String(suit)).arg(i);
            }
        }
        for (const char* rest :
             {"wind_east", "wind_south", "wind_west", "wind_north", "drag_red", "drag_green",
              "drag_white", "spring", "summer", "autumn", "winter"}) {
            list << QStringLiteral("trad_") + QLatin1String(rest);
        }
        return list;
    }();
    return names.contains(name);
}

}  // namespace TileFacePainter
