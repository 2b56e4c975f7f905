// draw_assets: paints every picture ZEV ships with (the ten splash slides, the
// toolbar icons and the application icon) with QPainter and writes them as PNG
// files. The PNGs are committed under assets/; run this only to change them:
//
//     cmake --build <build> --target regenerate_assets
//
// Everything here is flat vector drawing of our own, no outside artwork.

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Slide size in pixels; the resource test expects exactly 320 × 240 for every slide.
constexpr int kSlideWidth = 320;
constexpr int kSlideHeight = 240;

// ---------------------------------------------------------------- helpers

QImage newCanvas(int width, int height)
{
    // Premultiplied ARGB is the format QPainter draws into fastest. QImage leaves new pixel memory
    // uninitialised, so the canvas is cleared to transparent before any drawing.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void beginPainting(QPainter &p)
{
    // Every picture turns these hints on before drawing so that curves and diagonals get smooth
    // edges.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void fillVerticalGradient(QPainter &p, const QRectF &rect, const QColor &top, const QColor &bottom)
{
    // The gradient runs from the top-left to the bottom-left corner, so the colour changes only
    // with height; stops 0 and 1 sit on the rectangle's edges.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(rect, gradient);
}

// Fills the full width from y = 0 down to horizon, so a caller passes the row where the land
// starts.
void drawSky(QPainter &p, int horizon, const QColor &top = QColor(0x7e, 0xc8, 0xf0),
             const QColor &bottom = QColor(0xdc, 0xf2, 0xff))
{
    fillVerticalGradient(p, QRectF(0, 0, kSlideWidth, horizon), top, bottom);
}

// Drawn around the origin, then moved to `at` and scaled, so one shape serves every cloud size;
// save and restore keep the transform, pen and brush from leaking to the caller.
void drawCloud(QPainter &p, QPointF at, qreal scale)
{
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    QPainterPath cloud;
    cloud.addEllipse(QPointF(0, 0), 18, 12);
    cloud.addEllipse(QPointF(16, -6), 16, 14);
    cloud.addEllipse(QPointF(32, 0), 16, 11);
    cloud.addRoundedRect(QRectF(-14, 0, 60, 11), 5, 5);
    cloud.setFillRule(Qt::WindingFill); // overlaps are part of the cloud, not holes
    // simplified() merges the overlapping ellipses and the rounded base into one outline before it
    // is filled.
    p.drawPath(cloud.simplified());
    p.restore();
}

void drawSun(QPainter &p, QPointF centre, qreal radius)
{
    // The halo reaches 2.2 radii and fades from alpha 200 to 0 at its edge; the solid disc is
    // painted over its middle. Pen and brush are left changed for the next drawing.
    QRadialGradient halo(centre, radius * 2.2);
    halo.setColorAt(0, QColor(255, 236, 150, 200));
    halo.setColorAt(1, QColor(255, 236, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, radius * 2.2, radius * 2.2);
    p.setBrush(QColor(0xff, 0xd5, 0x4a));
    p.drawEllipse(centre, radius, radius);
}

// Fills everything below a wavy top line: y = baseY - amplitude · (sin(x/60 + phase) + 0.4 ·
// sin(x/23 + 2·phase)), so the crest can rise 1.4 amplitudes above baseY. With baseY 112,
// amplitude 6 and phase 0.8, x = 0 gives about 112 - 4.3 - 2.4 = 105.3.
void drawHill(QPainter &p, int baseY, qreal amplitude, qreal phase, const QColor &colour)
{
    QPainterPath hill;
    hill.moveTo(0, kSlideHeight);
    // Samples every 4 pixels; 320 is a multiple of 4, so the last sample lands exactly on the
    // right edge.
    for (int x = 0; x <= kSlideWidth; x += 4)
        hill.lineTo(x, baseY - amplitude * qSin(x / 60.0 + phase) - amplitude * 0.4 * qSin(x / 23.0 + phase * 2));
    hill.lineTo(kSlideWidth, kSlideHeight);
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(hill);
}

// A flat translucent ellipse that objects stand on; callers draw it before the figure so the
// figure covers its middle.
void drawGroundShadow(QPainter &p, QPointF centre, qreal rx, qreal ry)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(centre, rx, ry);
}

// Places the caption in a strip 12 pixels in from each side and 8 to 28 pixels from the top, in a
// bold 13 pixel face.
void drawCaption(QPainter &p, const QString &text, const QColor &colour = QColor(0x33, 0x33, 0x33))
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(12, 8, kSlideWidth - 24, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// Text fonts are given in pixels, not points, so the labels keep the same size on the canvas
// whatever the screen's resolution.
QFont labelFont(int pixelSize, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A small deterministic generator, so the scatter plot looks the same on
// every run and the committed PNG does not change without a reason.
class Lcg {
public:
    // The whole sequence follows from the seed, so the same seed gives the same numbers on every
    // run.
    explicit Lcg(quint32 seed) : m_state(seed) {}
    double uniform()
    {
        // Unsigned arithmetic wraps modulo 2^32, which is the modulus of this generator.
        m_state = m_state * 1664525u + 1013904223u;
        // Keeps the top 24 bits and divides by 2^24, giving a value in [0, 1) that never reaches
        // 1.
        return (m_state >> 8) / double(1u << 24);
    }
    double normal() // Box-Muller
    {
        // u1 is held at 1e-9 or above so the log never sees zero; that caps a draw at about 6.44
        // in magnitude.
        const double u1 = qMax(uniform(), 1e-9);
        const double u2 = uniform();
        // Only the cosine half of the pair is used, so each normal draw costs two uniform draws.
        return qSqrt(-2 * qLn(u1)) * qCos(2 * M_PI * u2);
    }

private:
    quint32 m_state;
};

// ---------------------------------------------------------------- slide 1: wheat field

void drawWheatEar(QPainter &p, QPointF base, qreal height, qreal lean)
{
    // The tip is shifted sideways by lean, so lean 0 gives an upright stalk.
    const QPointF top(base.x() + lean, base.y() - height);
    p.setPen(QPen(QColor(0xb9, 0x86, 0x2c), 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stalk;
    stalk.moveTo(base);
    // The control point sits low and near the base line, so the stalk bends mostly toward its top.
    stalk.quadTo(QPointF(base.x() + lean * 0.2, base.y() - height * 0.6), top);
    p.setBrush(Qt::NoBrush);
    p.drawPath(stalk);

    // The ear: pairs of grains climbing the last third of the stalk.
    const qreal angle = qRadiansToDegrees(qAtan2(lean, height));
    p.save();
    p.translate(top);
    p.rotate(angle);
    p.setPen(QPen(QColor(0xa8, 0x72, 0x1e), 0.8));
    // Odd and even pairs get slightly different yellows so neighbouring grains stand apart.
    for (int k = 0; k < 7; ++k) {
        const qreal y = k * 4.2;
        p.setBrush(k % 2 ? QColor(0xf2, 0xc0, 0x4f) : QColor(0xe8, 0xb0, 0x3c));
        p.save();
        // Each grain of a pair sits 2.6 pixels off the axis and leans 20 degrees outward; save and
        // restore undo the per-grain turn.
        p.translate(-2.6, y);
        p.rotate(-20);
        p.drawEllipse(QPointF(0, 0), 2.4, 4.0);
        p.restore();
        p.save();
        p.translate(2.6, y);
        p.rotate(20);
        p.drawEllipse(QPointF(0, 0), 2.4, 4.0);
        p.restore();
    }
    p.setBrush(QColor(0xf2, 0xc0, 0x4f));
    // A single grain caps the ear above the top pair.
    p.drawEllipse(QPointF(0, -3), 2.2, 3.6);
    // Awns, the bristles that make wheat look like wheat.
    p.setPen(QPen(QColor(0xd9, 0xa4, 0x3a), 0.7));
    for (int k = 0; k < 5; ++k) {
        const qreal y = k * 5.5;
        p.drawLine(QPointF(-3.5, y - 1), QPointF(-9, y - 10));
        p.drawLine(QPointF(3.5, y - 1), QPointF(9, y - 10));
    }
    // One awn rises straight from the tip between the side pairs.
    p.drawLine(QPointF(0, -6), QPointF(0, -16));
    p.restore();
}

QImage slideWheatField()
{
    QImage image = newCanvas(kSlideWidth, kSlideHeight);
    QPainter p(&image);
    beginPainting(p);
    // The field starts at y = 112; the sky is filled one row further so no gap shows where the
    // hill meets it.
    const int horizon = 112;
    drawSky(p, horizon + 1);
    drawSun(p, QPointF(258, 44), 20);
    drawCloud(p, QPointF(40, 40), 0.9);
    drawCloud(p, QPointF(150, 24), 0.6);
    drawHill(p, horizon, 6, 0.8, QColor(0x8d, 0xb8, 0x5a));

    // Rows of wheat running to a vanishing point beyond the horizon.
    const QRectF field(0, horizon, kSlideWidth, kSlideHeight - horizon);
    p.save();
    // Clipping to the field keeps the stripe triangles, which reach beyond every edge, inside the
    // ground.
    p.setClipRect(field);
    p.fillRect(field, QColor(0xe9, 0xb8, 0x4c));
    // The point where the stripes meet lies 30 pixels above the horizon, so it is hidden behind
    // the hill and the rows seem to run on.
    const QPointF vanishing(160, horizon - 30);
    p.setPen(Qt::NoPen);
    // k from -14 to 13 gives 28 stripes, 17 wide on a 34 pixel pitch at the bottom; their feet
    // stretch far past both sides so the slanted edges still cover the corners.
    for (int k = -14; k < 14; ++k) {
        const qreal x0 = 160 + k * 34;
        const qreal x1 = x0 + 17;
        QPolygonF stripe;
        // Each stripe is a triangle from the vanishing point to a foot 40 pixels below the image,
        // so its sides stay straight all the way down.
        stripe << vanishing << QPointF(x0, kSlideHeight + 40) << QPointF(x1, kSlideHeight + 40);
        p.setBrush(QColor(0xd9, 0xa0, 0x35));
        p.drawPolygon(stripe);
    }
    // Haze near the horizon for depth.
    QLinearGradient haze(0, horizon, 0, horizon + 40);
    haze.setColorAt(0, QColor(255, 244, 214, 170));
    haze.setColorAt(1, QColor(255, 244, 214, 0));
    p.fillRect(QRectF(0, horizon, kSlideWidth, 40), haze);
    p.restore();

    // Ears in the foreground, tallest in front.
    const qreal xs[] = {12, 38, 61, 88, 112, 140, 168, 197, 222, 250, 276, 302};
    for (int k = 0; k < 12; ++k) {
        // Heights vary between 52 and 74 by a fixed rule: k = 1 gives 52 + 37 mod 23 = 66, k = 2
        // gives 52 + 74 mod 23 = 57.
        const qreal height = 52 + (k * 37 % 23);
        // Lean cycles -6, 0, 6 by k mod 3; the bases sit at y = 244, below the canvas, so the
        // stalks run off the bottom edge.
        drawWheatEar(p, QPointF(xs[k], 244), height, (k % 3 - 1) * 6.0);
    }
    return image;
}

// ---------------------------------------------------------------- slide 2: cow

QImage slideCow()
{
    QImage image = newCanvas(kSlideWidth, kSlideHeight);
    QPainter p(&image);
    beginPainting(p);
    const int horizon = 140;
    drawSky(p, horizon + 1, QColor(0x9f, 0xd8, 0xf4), QColor(0xe8, 0xf7, 0xff));
    drawCloud(p, QPointF(210, 34), 1.0);
    drawCloud(p, QPointF(40, 56), 0.7);
    drawHill(p, horizon, 8, 2.0, QColor(0x9c, 0xd0, 0x6e));
    // The meadow rectangle runs past the bottom of the image; the painter simply drops what lies
    // outside.
    p.fillRect(QRectF(0, horizon + 10, kSlideWidth, kSlideHeight), QColor(0x7c, 0xc1, 0x5c));

    // A paddock fence behind the cow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa6, 0x7c, 0x52));
    // Posts every 44 pixels from x = 8, with two rails across, all behind the cow.
    for (int x = 8; x < kSlideWidth; x += 44)
        p.drawRect(QRectF(x, 112, 6, 44));
    p.drawRect(QRectF(0, 120, kSlideWidth, 4));
    p.drawRect(QRectF(0, 136, kSlideWidth, 4));

    drawGroundShadow(p, QPointF(170, 206), 92, 10);

    const QColor outline(0x2b, 0x2b, 0x2b);
    const QColor hide(0xfb, 0xfb, 0xf7);
    const QColor patch(0x26, 0x26, 0x2a);
    const QPen outlinePen(outline, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Tail.
    QPainterPath tail;
    // Everything is drawn from back to front: tail, far legs, near legs, body, patches, udder,
    // head.
    tail.moveTo(242, 112);
    tail.cubicTo(258, 120, 256, 150, 252, 178);
    p.setPen(QPen(outline, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(patch);
    p.drawEllipse(QPointF(252, 182), 5, 8);

    // Legs (the far pair a little darker).
    auto leg = [&](qreal x, bool far) {
        p.setPen(outlinePen);
        p.setBrush(far ? QColor(0xe2, 0xe2, 0xdc) : hide);
        p.drawRoundedRect(QRectF(x, 150, 15, 50), 5, 5);
        p.setBrush(patch);
        p.drawRoundedRect(QRectF(x, 194, 15, 9), 2, 2);
    };
    leg(112, true);
    leg(214, true);
    leg(128, false);
    leg(228, false);

    // Body with the black patches of a dairy cow.
    QPainterPath body;
    body.addRoundedRect(QRectF(100, 96, 150, 70), 30, 30);
    p.setPen(outlinePen);
    p.setBrush(hide);
    p.drawPath(body);
    p.save();
    // The patches are clipped to the body, so they may overhang its outline; the outline is then
    // stroked again because the patches covered part of it.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(patch);
    QPolygonF patch1;
    patch1 << QPointF(150, 90) << QPointF(196, 92) << QPointF(204, 118) << QPointF(184, 136) << QPointF(158, 128)
           << QPointF(146, 110);
    p.drawPolygon(patch1);
    QPolygonF patch2;
    patch2 << QPointF(222, 92) << QPointF(256, 96) << QPointF(256, 140) << QPointF(236, 132) << QPointF(226, 112);
    p.drawPolygon(patch2);
    p.drawEllipse(QPointF(120, 150), 16, 12);
    p.restore();
    p.setPen(outlinePen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);

    // Udder.
    p.setBrush(QColor(0xf4, 0xa9, 0xb8));
    // The udder is drawn after the body so it sits over the belly line.
    p.drawEllipse(QPointF(206, 168), 14, 9);

    // Head: ears, horns, face, muzzle.
    p.setBrush(patch);
    // Ears go first so the face covers where they join; the two small pale ellipses are the horns.
    p.drawEllipse(QPointF(70, 86), 12, 6);
    p.drawEllipse(QPointF(118, 86), 12, 6);
    p.setBrush(QColor(0xf3, 0xe6, 0xc4));
    p.drawEllipse(QPointF(80, 76), 4, 7);
    p.drawEllipse(QPointF(108, 76), 4, 7);
    QPainterPath face;
    face.addRoundedRect(QRectF(74, 78, 40, 56), 16, 16);
    p.setBrush(hide);
    p.drawPath(face);
    p.save();
    p.setClipPath(face);
    p.setPen(Qt::NoPen);
    p.setBrush(patch);
    // A dark patch over the left of the face, clipped to the face, with the outline stroked again
    // over it.
    p.drawRect(QRectF(74, 78, 15, 30));
    p.restore();
    p.setPen(outlinePen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);
    p.setBrush(QColor(0xf4, 0xa9, 0xb8));
    // The muzzle and nostrils are drawn over the lower face.
    p.drawRoundedRect(QRectF(70, 116, 48, 24), 11, 11);
    p.setBrush(outline);
    p.drawEllipse(QPointF(85, 128), 2.5, 3);
    p.drawEllipse(QPointF(103, 128), 2.5, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white); // eye whites, so the eye on the black patch shows
    p.drawEllipse(QPointF(84, 100), 5, 5.5);
    p.drawEllipse(QPointF(104, 100), 5, 5.5);
    p.setBrush(outline);
    p.drawEllipse(QPointF(84.5, 100.5), 3, 3.5);
    p.drawEllipse(QPointF(104.5, 100.5), 3, 3.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(85.5, 99.5), 1, 1);
    p.drawEllipse(QPointF(105.5, 99.5), 1, 1);

    // Grass tufts in front.
    p.setPen(QPen(QColor(0x5a, 0x9e, 0x40), 2, Qt::SolidLine, Qt::RoundCap));
    for (int x = 10; x < kSlideWidth; x += 26) {
        // The y of each tuft wanders between 222 and 234 by x · 7 mod 13, so the row is not a
        // straight line.
        const qreal y = 222 + (x * 7 % 13);
        p.drawLine(QPointF(x, y), QPointF(x - 4, y - 9));
        p.drawLine(QPointF(x, y), QPointF(x, y - 11));
        p.drawLine(QPointF(x, y), QPointF(x + 4, y - 9));
    }
    return image;
}

// ---------------------------------------------------------------- slide 3: sheep

QImage slideSheep()
{
    QImage image = newCanvas(kSlideWidth, kSlideHeight);
    QPainter p(&image);
    beginPainting(p);
    drawSky(p, 170, QColor(0x8e, 0xcf, 0xf2), QColor(0xe4, 0xf5, 0xff));
    drawSun(p, QPointF(48, 42), 16);
    drawCloud(p, QPointF(190, 36), 0.9);
    drawHill(p, 150, 14, 0.3, QColor(0xa7, 0xd6, 0x7a));
    drawHill(p, 178, 10, 2.2, QColor(0x84, 0xc4, 0x5e));

    drawGroundShadow(p, QPointF(172, 206), 80, 9);

    const QColor face(0x3b, 0x3b, 0x40);
    // Legs.
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    // The legs are drawn before the fleece so the fleece covers their tops.
    for (qreal x : {128.0, 146.0, 196.0, 214.0})
        p.drawRoundedRect(QRectF(x, 160, 10, 46), 4, 4);

    // Fleece: a ring of overlapping puffs around an oval.
    QPainterPath fleece;
    // The fleece is an oval with 16 round puffs on a ring just inside its edge, so they stick out
    // as a scalloped rim. Merging with WindingFill and simplified() leaves one outer outline, so
    // the pen strokes only the rim and not the inner edges of the puffs.
    const QPointF centre(172, 138);
    fleece.addEllipse(centre, 64, 38);
    for (int k = 0; k < 16; ++k) {
        const qreal a = 2 * M_PI * k / 16;
        fleece.addEllipse(QPointF(centre.x() + 62 * qCos(a), centre.y() + 36 * qSin(a)), 15, 15);
    }
    fleece.setFillRule(Qt::WindingFill);
    fleece = fleece.simplified();
    p.setPen(QPen(QColor(0xc9, 0xc6, 0xba), 2));
    p.setBrush(QColor(0xfa, 0xf8, 0xf0));
    p.drawPath(fleece);
    // Curls on the fleece.
    p.setPen(QPen(QColor(0xdd, 0xd9, 0xcc), 1.5));
    p.setBrush(Qt::NoBrush);
    // Nine upper half-circle arcs; Qt arc angles are in sixteenths of a degree, so 180 · 16 is
    // half a turn.
    for (int k = 0; k < 9; ++k)
        p.drawArc(QRectF(132 + k * 10, 118 + (k % 3) * 12, 14, 12), 0, 180 * 16);

    // Head.
    p.save();
    // The head is drawn around its own centre and tipped 12 degrees counter-clockwise.
    p.translate(104, 118);
    p.rotate(-12);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(QPointF(-16, -8), 12, 5); // ear
    p.drawEllipse(QPointF(16, -8), 12, 5);
    // The dark face, then the two white puffs of fleece on top of the head.
    p.drawEllipse(QRectF(-17, -18, 34, 46));
    p.setBrush(QColor(0xfa, 0xf8, 0xf0));
    p.setPen(QPen(QColor(0xc9, 0xc6, 0xba), 1.5));
    p.drawEllipse(QPointF(-7, -20), 9, 8);
    p.drawEllipse(QPointF(5, -22), 9, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-7, 2), 4, 4);
    p.drawEllipse(QPointF(7, 2), 4, 4);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(-6, 3), 2, 2);
    p.drawEllipse(QPointF(8, 3), 2, 2);
    p.setPen(QPen(QColor(0xe8, 0x9a, 0xa8), 1.6, Qt::SolidLine, Qt::RoundCap));
    // An arc from 200 to 340 degrees is the lower part of an ellipse, which reads as a small
    // smile.
    p.drawArc(QRectF(-5, 14, 10, 6), 200 * 16, 140 * 16);
    p.restore();

    // Flowers in the meadow.
    const QColor petals[] = {QColor(0xff, 0xff, 0xff), QColor(0xff, 0xd1, 0x4a), QColor(0xf2, 0x8c, 0xb1)};
    for (int k = 0; k < 9; ++k) {
        // Flower places follow a fixed rule: a 35 pixel pitch, every other one nudged 9 right, and
        // heights varying between 216 and 229.
        const QPointF at(18 + k * 35 + (k % 2) * 9, 216 + (k * 5 % 14));
        p.setPen(Qt::NoPen);
        p.setBrush(petals[k % 3]);
        // Five petals at 72 degree steps, 3 pixels from the centre, then a yellow-orange middle on
        // top.
        for (int leaf = 0; leaf < 5; ++leaf) {
            const qreal a = 2 * M_PI * leaf / 5;
            p.drawEllipse(at + QPointF(3 * qCos(a), 3 * qSin(a)), 2.4, 2.4);
        }
        p.setBrush(QColor(0xf5, 0xa6, 0x23));
        p.drawEllipse(at, 1.6, 1.6);
    }
    return image;
}

// ---------------------------------------------------------------- slide 4: pig

QImage slidePig()
{
    QImage image = newCanvas(kSlideWidth, kSlideHeight);
    QPainter p(&image);
    beginPainting(p);
    // A barn wall of boards and a straw floor.
    p.fillRect(QRectF(0, 0, kSlideWidth, 150), QColor(0xb8, 0x4a, 0x3a));
    p.setPen(QPen(QColor(0x9a, 0x3b, 0x2e), 2));
    for (int x = 0; x < kSlideWidth; x += 32)
        p.drawLine(QPointF(x, 0), QPointF(x, 150));
    p.setPen(QPen(QColor(0xf3, 0xe9, 0xdc), 6));
    // A white beam across the wall and a door frame with its X brace, all in one 6 pixel pen.
    p.drawLine(QPointF(0, 24), QPointF(kSlideWidth, 24));
    p.drawLine(QPointF(40, 24), QPointF(120, 140));
    p.drawLine(QPointF(120, 24), QPointF(40, 140));
    p.drawRect(QRectF(40, 24, 80, 116));
    fillVerticalGradient(p, QRectF(0, 150, kSlideWidth, 90), QColor(0xe9, 0xcf, 0x7a), QColor(0xd9, 0xb4, 0x58));
    p.setPen(QPen(QColor(0xc7, 0x9f, 0x3f), 1.4, Qt::SolidLine, Qt::RoundCap));
    // Forty straw strokes placed by fixed multiples taken modulo the floor size, so the pattern is
    // the same on every run.
    for (int k = 0; k < 40; ++k) {
        const qreal x = (k * 53) % kSlideWidth;
        const qreal y = 160 + (k * 29) % 74;
        p.drawLine(QPointF(x, y), QPointF(x + 10 - (k % 5) * 4, y + 3 - (k % 3) * 2));
    }
    // A puddle to wallow in.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x61, 0x3a));
    // The puddle is drawn before the pig so the pig stands in it.
    p.drawEllipse(QPointF(176, 206), 108, 16);

    const QColor skin(0xf6, 0xb3, 0xc2);
    const QColor shade(0xe4, 0x8f, 0xa4);
    const QPen outline(QColor(0xc0, 0x64, 0x7c), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Curly tail on the left.
    QPainterPath tail;
    // The tail is a two-segment curl drawn before the body so the body hides where it joins.
    tail.moveTo(96, 130);
    tail.cubicTo(80, 128, 76, 112, 86, 108);
    tail.cubicTo(96, 104, 98, 118, 88, 120);
    p.setPen(QPen(QColor(0xc0, 0x64, 0x7c), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);

    // Legs.
    p.setPen(outline);
    for (qreal x : {116.0, 138.0, 206.0, 228.0}) {
        // The near legs, at 138 and 228, get the lighter skin and the far ones the shade; the
        // exact comparisons are safe because x only takes these literal values.
        p.setBrush(x == 138.0 || x == 228.0 ? skin : shade);
        p.drawRoundedRect(QRectF(x, 160, 18, 42), 6, 6);
        p.setBrush(QColor(0x8c, 0x4a, 0x5a));
        p.drawRoundedRect(QRectF(x, 196, 18, 7), 2, 2);
    }

    // Body.
    p.setBrush(skin);
    p.drawEllipse(QPointF(172, 136), 80, 46);
    // Head with ear, eye and snout.
    p.drawEllipse(QPointF(246, 118), 34, 32);
    p.setBrush(shade);
    QPainterPath ear; // flops forward over the brow
    ear.moveTo(230, 96);
    ear.quadTo(238, 74, 262, 76);
    ear.quadTo(258, 92, 248, 102);
    ear.closeSubpath();
    p.drawPath(ear);
    p.setBrush(skin);
    // The snout is a rounded box on the front of the head with two dark nostrils.
    p.drawRoundedRect(QRectF(262, 114, 30, 24), 10, 10);
    p.setBrush(QColor(0x8c, 0x4a, 0x5a));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(272, 126), 3, 4.5);
    p.drawEllipse(QPointF(283, 126), 3, 4.5);
    p.setBrush(QColor(0x2b, 0x2b, 0x2b));
    p.drawEllipse(QPointF(250, 106), 3.5, 4);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(251, 105), 1.2, 1.2);
    p.setPen(QPen(QColor(0xc0, 0x64, 0x7c), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The mouth is the lower arc of an ellipse, from 200 to 340 degrees.
    p.drawArc(QRectF(240, 128, 18, 10), 200 * 16, 140 * 16);
    // Cheek and belly highlights.
    p.setPen(Qt::NoPen);
    // A translucent white back highlight and a pink cheek go on last so they lie over everything
    // else.
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QPointF(160, 118), 42, 16);
    p.setBrush(QColor(0xf2, 0x8c, 0xa3, 120));
    p.drawEllipse(QPointF(236, 128), 7, 5);
    return image;
}

// ---------------------------------------------------------------- slide 5: chickens

struct BirdColours {
    QColor body;
    QColor wing;
    QColor tail;
    // Multiplies the size of the comb's three lobes.
    qreal combSize;
    // How far the tail tips rise above the rump, in the bird's own units before `size` scales
    // them.
    qreal tailHeight;
};

// A chicken facing right, standing on its feet at the origin; scaled by `size`.
void drawChicken(QPainter &p, QPointF feet, qreal size, const BirdColours &c)
{
    p.save();
    p.translate(feet);
    p.scale(size, size);
    // The outline is a darker version of the body colour, so each bird keeps a matching edge.
    const QPen outline(c.body.darker(150), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Legs and toes.
    p.setPen(QPen(QColor(0xf0, 0x9a, 0x24), 2.4, Qt::SolidLine, Qt::RoundCap));
    // Two legs 12 units apart, each with a forward toe and a short back toe; y = 0 is the ground
    // the bird stands on.
    for (qreal x : {-6.0, 6.0}) {
        p.drawLine(QPointF(x, -22), QPointF(x, 0));
        p.drawLine(QPointF(x, 0), QPointF(x + 6, 0));
        p.drawLine(QPointF(x, 0), QPointF(x - 4, 2));
    }

    // Tail feathers.
    p.setPen(outline);
    p.setBrush(c.tail);
    QPainterPath tail;
    tail.moveTo(-22, -40);
    // The tail is drawn before the body so the body hides its root; tailHeight lifts only the tip
    // points.
    tail.cubicTo(-44, -40 - c.tailHeight, -52, -30 - c.tailHeight, -40, -20 - c.tailHeight * 0.4);
    tail.cubicTo(-44, -34, -38, -26, -20, -24);
    tail.closeSubpath();
    p.drawPath(tail);
    // A second, lighter feather drawn inside the first gives the tail some depth.
    p.setBrush(c.tail.lighter(130));
    QPainterPath tail2;
    tail2.moveTo(-20, -36);
    tail2.cubicTo(-36, -30 - c.tailHeight * 0.8, -46, -24 - c.tailHeight * 0.6, -36, -18);
    tail2.cubicTo(-30, -22, -26, -24, -18, -26);
    tail2.closeSubpath();
    p.drawPath(tail2);

    // Body.
    QPainterPath body;
    // Body, neck and head are three ellipses merged into one outline, so the pen strokes only the
    // outer edge and not the joins.
    body.addEllipse(QPointF(0, -38), 26, 20);
    body.addEllipse(QPointF(16, -60), 11, 13); // neck and head
    body.addEllipse(QPointF(12, -50), 10, 12);
    body.setFillRule(Qt::WindingFill);
    p.setBrush(c.body);
    p.drawPath(body.simplified());
    // Wing.
    p.setBrush(c.wing);
    QPainterPath wing;
    wing.moveTo(-14, -44);
    wing.cubicTo(-2, -52, 16, -44, 12, -32);
    wing.cubicTo(4, -26, -10, -30, -14, -44);
    p.drawPath(wing);

    // Comb, wattle, beak, eye.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x2f, 0x2f));
    for (int k = 0; k < 3; ++k)
        p.drawEllipse(QPointF(11 + k * 5, -72 - (k == 1 ? 2 : 0)), 3.5 * c.combSize, 4.5 * c.combSize);
    p.drawEllipse(QPointF(26, -52), 3, 5);
    p.setBrush(QColor(0xf5, 0xb0, 0x1b));
    QPolygonF beak;
    beak << QPointF(25, -62) << QPointF(35, -58) << QPointF(25, -55);
    p.drawPolygon(beak);
    p.setBrush(QColor(0x1f, 0x1f, 0x1f));
    p.drawEllipse(QPointF(19, -63), 2, 2);
    p.restore();
}

// A chick facing right by default; facing left it is mirrored with scale(-1, 1), so one drawing
// serves both ways.
void drawChick(QPainter &p, QPointF feet, bool facingRight)
{
    p.save();
    p.translate(feet);
    if (!facingRight)
        p.scale(-1, 1);
    p.setPen(QPen(QColor(0xf0, 0x9a, 0x24), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-3, -6), QPointF(-3, 0));
    p.drawLine(QPointF(3, -6), QPointF(3, 0));
    p.setPen(QPen(QColor(0xe0, 0xb8, 0x1e), 1));
    p.setBrush(QColor(0xff, 0xe0, 0x4a));
    p.drawEllipse(QPointF(0, -13), 11, 9);
    p.drawEllipse(QPointF(8, -22), 6.5, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf5, 0x8b, 0x1b));
    QPolygonF beak;
    beak << QPointF(13, -24) << QPointF(18, -22) << QPointF(13, -20);
    p.drawPolygon(beak);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(10, -23.5), 1.3, 1.3);
    p.restore();
}

QImage slideChickens()
{
    QImage image = newCanvas(kSlideWidth, kSlideHeight);
    QPainter p(&image);
    beginPainting(p);
    drawSky(p, 150, QColor(0xa9, 0xdc, 0xf7), QColor(0xf1, 0xfa, 0xff));
    drawCloud(p, QPointF(230, 30), 0.8);
    drawHill(p, 140, 6, 1.4, QColor(0x9d, 0xcf, 0x72));
    fillVerticalGradient(p, QRectF(0, 150, kSlideWidth, 90), QColor(0xec, 0xd9, 0x8e), QColor(0xde, 0xc2, 0x6b));
    // A hen house on the left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc2, 0x55, 0x3b));
    p.drawRect(QRectF(14, 86, 70, 66));
    p.setBrush(QColor(0x6d, 0x4c, 0x41));
    QPolygonF roof;
    roof << QPointF(6, 90) << QPointF(49, 58) << QPointF(92, 90);
    p.drawPolygon(roof);
    p.setBrush(QColor(0x3e, 0x27, 0x23));
    p.drawRoundedRect(QRectF(38, 116, 22, 36), 10, 10);
    // Scattered grain.
    p.setBrush(QColor(0xb8, 0x8a, 0x2a));
    for (int k = 0; k < 30; ++k)
        p.drawEllipse(QPointF(90 + (k * 67) % 220, 200 + (k * 13) % 34), 1.6, 1.1);

    drawGroundShadow(p, QPointF(148, 200), 34, 5);
    drawGroundShadow(p, QPointF(234, 192), 40, 6);
    // Shadows are laid first and each bird stands just above its shadow's centre; the second hen
    // is larger, with a bigger comb and a much taller tail.
    drawChicken(p, QPointF(146, 198), 1.25,
                {QColor(0xc0, 0x6a, 0x2b), QColor(0x9a, 0x4f, 0x1c), QColor(0x7a, 0x3b, 0x16), 1.0, 8});
    drawChicken(p, QPointF(232, 190), 1.5,
                {QColor(0xf3, 0xef, 0xe6), QColor(0xd7, 0xcf, 0xbd), QColor(0x1f, 0x5e, 0x4a), 1.5, 26});
    drawChick(p, QPointF(104, 214), true);
    drawChick(p, QPointF(186, 222), false);
    drawChick(p, QPointF(286, 220), false);
    return image;
}

// ---------------------------------------------------------------- slide 6: DNA helix

QImage slideDnaHelix()
{
    QImage image = newCanvas(kSlideWidth, kSlideHeight);
    QPainter p(&image);
    beginPainting(p);
    // A radial gradient centred on the canvas, darkening toward the corners.
    QRadialGradient background(QPointF(160, 120), 220);
    background.setColorAt(0, QColor(0x1a, 0x3f, 0x6e));
    background.setColorAt(1, QColor(0x0a, 0x1a, 0x33));
    p.fillRect(image.rect(), background);
    // Faint stars of light, as under a microscope.
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 40; ++k) {
        // Each dot's alpha varies from 30 to 89 and its place follows fixed multiples taken modulo
        // the canvas size, so the field is the same every run.
        p.setBrush(QColor(255, 255, 255, 30 + (k * 37) % 60));
        p.drawEllipse(QPointF((k * 97) % kSlideWidth, (k * 61) % kSlideHeight), 1.2, 1.2);
    }

    const qreal centreY = 120;
    const qreal amplitude = 58;
    const qreal wave = 2 * M_PI / 150; // one turn every 150 pixels
    // Strand 1 is half a turn behind strand 0, so the two mirror each other about centreY.
    auto strandY = [&](qreal x, int strand) { return centreY + amplitude * qSin(wave * x + strand * M_PI); };
    auto depth = [&](qreal x, int strand) { return qCos(wave * x + strand * M_PI); }; // > 0: in front

    const QColor strandColour[2] = {QColor(0x5d, 0xad, 0xe2), QColor(0xf5, 0xb0, 0x41)};
    // Walks each strand in 2 pixel segments and draws only those on the requested side, judged at
    // each segment's middle; back segments are darkened.
    auto drawStrand = [&](int strand, bool front) {
        for (qreal x = 0; x < kSlideWidth; x += 2) {
            const bool inFront = depth(x + 1, strand) > 0;
            if (inFront != front)
                continue;
            const QColor colour = front ? strandColour[strand] : strandColour[strand].darker(170);
            p.setPen(QPen(colour, 8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, strandY(x, strand)), QPointF(x + 2, strandY(x + 2, strand)));
        }
    };

    // The back halves go first, then the rungs, then the front halves, so rungs pass over the
    // hidden backbone and under the visible one.
    drawStrand(0, false);
    drawStrand(1, false);
    // Base pairs: A-T and G-C rungs between the backbones.
    const QColor bases[4] = {QColor(0xff, 0x6b, 0x6b), QColor(0xff, 0xd9, 0x3d), QColor(0x4e, 0xcd, 0xc4),
                             QColor(0xa0, 0x6c, 0xd5)};
    // One rung every 14 pixels from x = 6 gives 23 rungs, as many as there are entries here; the
    // modulo below would repeat the list if there were more.
    const int sequence[] = {0, 2, 1, 3, 0, 0, 2, 3, 1, 2, 0, 3, 2, 1, 1, 0, 3, 2, 0, 1, 3, 2, 0};
    int base = 0;
    for (qreal x = 6; x < kSlideWidth; x += 14, ++base) {
        const qreal y0 = strandY(x, 0);
        const qreal y1 = strandY(x, 1);
        const int kind = sequence[base % int(sizeof sequence / sizeof *sequence)];
        // Flipping the low bit pairs 0 with 1 and 2 with 3.
        const int partner = kind ^ 1; // A pairs with T, G with C
        // Because the strands mirror each other, the midpoint always falls on centreY; each half
        // of the rung takes the colour of its own base.
        const QPointF middle(x, (y0 + y1) / 2);
        p.setPen(QPen(bases[kind], 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y0), middle);
        p.setPen(QPen(bases[partner], 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(middle, QPointF(x, y1));
    }
    drawStrand(0, true);
    drawStrand(1, true);

    // Highlights on the front backbone.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    for (qreal x = 6; x < kSlideWidth; x += 14) {
        for (int strand = 0; strand < 2; ++strand) {
            // Only points well to the front, depth above 0.3, get a highlight.
            if (depth(x, strand) > 0.3)
                p.drawEllipse(QPointF(x, strandY(x, strand) - 1.5), 1.8, 1.8);
        }
    }
    return image;
}

// ---------------------------------------------------------------- slide 7: bell curve

QImage slideBellCurve()
{
    QImage image = newCanvas(kSlideWidth, kSlideHeight);
    QPainter p(&image);
    beginPainting(p);
    p.fillRect(image.rect(), QColor(0xfb, 0xfa, 0xf4));
    p.setPen(QPen(QColor(0xe8, 0xe6, 0xdc), 1));
    // A 20 pixel grid like graph paper behind the curve.
    for (int x = 0; x < kSlideWidth; x += 20)
        p.drawLine(x, 0, x, kSlideHeight);
    for (int y = 0; y < kSlideHeight; y += 20)
        p.drawLine(0, y, kSlideWidth, y);
    drawCaption(p, QStringLiteral("Truncation selection"));

    // Standard normal density on z in [-3.4, 3.4].
    const qreal left = 24, right = 296, baseline = 196, peak = 130;
    // toX maps z in [-3.4, 3.4] onto x from 24 to 296, so z = 0 lands at 160; toY uses the
    // unnormalised exp(-z²/2), so the peak is 130 pixels above the baseline at y = 66.
    auto toX = [&](qreal z) { return left + (z + 3.4) / 6.8 * (right - left); };
    auto toY = [&](qreal z) { return baseline - peak * qExp(-z * z / 2); };
    const qreal truncation = 1.0;                  // select the best 16 %
    // About 1.525, which toX puts at x ≈ 221.
    const qreal selectedMean = 0.24197 / 0.158655; // phi(1) / (1 - Phi(1)) = i

    QPainterPath curve;
    curve.moveTo(toX(-3.4), baseline);
    // The bound 3.4001 leaves room for rounding, because adding 0.05 repeatedly does not hit 3.4
    // exactly and the last sample would otherwise be lost.
    for (qreal z = -3.4; z <= 3.4001; z += 0.05)
        curve.lineTo(toX(z), toY(z));
    curve.lineTo(toX(3.4), baseline);
    curve.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xcf, 0xe6, 0xf7));
    // The whole area is filled pale first, then the tail beyond the truncation point in orange
    // over it, then the outline stroked on top.
    p.drawPath(curve);

    QPainterPath tail;
    tail.moveTo(toX(truncation), baseline);
    for (qreal z = truncation; z <= 3.4001; z += 0.05)
        tail.lineTo(toX(z), toY(z));
    tail.lineTo(toX(3.4), baseline);
    tail.closeSubpath();
    p.setBrush(QColor(0xe8, 0x74, 0x3b));
    p.drawPath(tail);

    QPainterPath outline;
    // The outline is left open so the baseline is not stroked twice in a different colour.
    outline.moveTo(toX(-3.4), toY(-3.4));
    for (qreal z = -3.4; z <= 3.4001; z += 0.05)
        outline.lineTo(toX(z), toY(z));
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.5));
    p.drawLine(QPointF(left - 6, baseline), QPointF(right + 6, baseline));

    // Means of the population and of the selected parents.
    QPen dashed(QColor(0x44, 0x44, 0x44), 1.3, Qt::DashLine);
    p.setPen(dashed);
    // The population mean line rises 8 pixels above the peak; the selected mean line stops at y =
    // 76, just under the arrow.
    p.drawLine(QPointF(toX(0), baseline), QPointF(toX(0), baseline - peak - 8));
    p.drawLine(QPointF(toX(selectedMean), baseline), QPointF(toX(selectedMean), 76));

    // The selection differential S between them.
    const qreal arrowY = 70;
    p.setPen(QPen(QColor(0xb0, 0x3a, 0x0e), 2));
    // The shaft is kept 2 pixels inside both mean lines, and the arrowhead's tip sits 1 pixel
    // short of the selected mean.
    p.drawLine(QPointF(toX(0) + 2, arrowY), QPointF(toX(selectedMean) - 2, arrowY));
    QPolygonF head;
    head << QPointF(toX(selectedMean) - 1, arrowY) << QPointF(toX(selectedMean) - 9, arrowY - 4)
         << QPointF(toX(selectedMean) - 9, arrowY + 4);
    p.setBrush(QColor(0xb0, 0x3a, 0x0e));
    p.drawPolygon(head);

    p.setFont(labelFont(14, true, true));
    p.setPen(QColor(0xb0, 0x3a, 0x0e));
    // The label box spans exactly the arrow, so "S" sits centred above it.
    p.drawText(QRectF(toX(0), arrowY - 24, toX(selectedMean) - toX(0), 20), Qt::AlignCenter, QStringLiteral("S"));
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.setFont(labelFont(13, false, true));
    // Mean labels are 40 pixel boxes centred under their lines, just below the baseline.
    p.drawText(QRectF(toX(0) - 20, baseline + 4, 40, 18), Qt::AlignCenter, QStringLiteral("μ"));
    p.drawText(QRectF(toX(selectedMean) - 20, baseline + 4, 40, 18), Qt::AlignCenter, QStringLiteral("μₛ"));
    p.setFont(labelFont(11, true));
    p.setPen(QColor(0xb0, 0x3a, 0x0e));
    p.drawText(QRectF(toX(2.0) - 10, baseline - 62, 90, 16), Qt::AlignLeft, QStringLiteral("selected"));
    p.setPen(QColor(0x1f, 0x4e, 0x79));
    p.drawText(QRectF(toX(-2.9), baseline - 62, 90, 16), Qt::AlignLeft, QStringLiteral("culled"));
    p.setFont(labelFont(11, false, true));
    p.setPen(QColor(0x55, 0x55, 0x55));
    p.drawText(QRectF(0, baseline + 22, kSlideWidth - 12, 16), Qt::AlignRight, QStringLiteral("R = h² S"));
    return image;
}

// ---------------------------------------------------------------- slide 8: pedigree

QImage slidePedigree()
{
    QImage image = newCanvas(kSlideWidth, kSlideHeight);
    QPainter p(&image);
    beginPainting(p);
    fillVerticalGradient(p, image.rect(), QColor(0xf4, 0xf8, 0xef), QColor(0xe3, 0xee, 0xdb));
    drawCaption(p, QStringLiteral("Pedigree"), QColor(0x2e, 0x5e, 0x2e));

    const QColor sireColour(0x3f, 0x7f, 0xc9);
    const QColor damColour(0xe0, 0x6c, 0x92);
    const QPen linePen(QColor(0x4a, 0x4a, 0x4a), 2, Qt::SolidLine, Qt::SquareCap);
    // Half the width of every symbol; the lines below end r away from a symbol's centre.
    const qreal r = 13;

    // Males are rounded squares and females circles, each outlined in a darker shade of its fill.
    auto male = [&](QPointF c) {
        p.setPen(QPen(sireColour.darker(140), 2));
        p.setBrush(sireColour);
        p.drawRoundedRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 3, 3);
    };
    auto female = [&](QPointF c) {
        p.setPen(QPen(damColour.darker(140), 2));
        p.setBrush(damColour);
        p.drawEllipse(c, r, r);
    };
    // A mating: a line between the two parents and a line down to the offspring.
    auto family = [&](QPointF sire, QPointF dam, QPointF child) {
        p.setPen(linePen);
        const qreal midX = (sire.x() + dam.x()) / 2;
        p.drawLine(QPointF(sire.x() + r, sire.y()), QPointF(dam.x() - r, dam.y()));
        const qreal dropY = (sire.y() + child.y()) / 2;
        p.drawLine(QPointF(midX, sire.y()), QPointF(midX, dropY));
        p.drawLine(QPointF(midX, dropY), QPointF(child.x(), dropY));
        p.drawLine(QPointF(child.x(), dropY), QPointF(child.x(), child.y() - r));
    };

    const QPointF gs1(40, 62), gd1(100, 62), gs2(220, 62), gd2(280, 62);
    const QPointF sire(90, 132), dam(230, 132);
    const QPointF candidate(160, 202);
    // All lines go down before any symbol, so the symbols cover the line ends.
    family(gs1, gd1, sire);
    family(gs2, gd2, dam);
    family(sire, dam, candidate);
    male(gs1);
    female(gd1);
    male(gs2);
    female(gd2);
    male(sire);
    female(dam);

    // The selection candidate, ringed in gold.
    p.setPen(QPen(QColor(0xf2, 0xb1, 0x1a), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(candidate, r + 7, r + 7);
    male(candidate);

    p.setFont(labelFont(11, true));
    p.setPen(QColor(0x33, 0x33, 0x33));
    // The labels sit beside their symbols: left of the sire, right of the dam and of the
    // candidate.
    p.drawText(QRectF(sire.x() - 60, sire.y() - 8, 40, 16), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("sire"));
    p.drawText(QRectF(dam.x() + 20, dam.y() - 8, 40, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("dam"));
    p.drawText(QRectF(candidate.x() + 24, candidate.y() - 8, 90, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("candidate"));
    return image;
}

// ---------------------------------------------------------------- slide 9: regression

QImage slideRegression()
{
    QImage image = newCanvas(kSlideWidth, kSlideHeight);
    QPainter p(&image);
    beginPainting(p);
    p.fillRect(image.rect(), QColor(0xfd, 0xfd, 0xfb));
    drawCaption(p, QStringLiteral("Offspring on mid-parent"), QColor(0x1b, 0x5e, 0x63));

    // The plot area; the axes are its bottom and left edges.
    const QRectF plot(44, 34, 260, 166);
    p.setPen(QPen(QColor(0xec, 0xec, 0xe6), 1));
    // Four inner lines each way cut the plot into fifths.
    for (int k = 1; k < 5; ++k) {
        p.drawLine(QPointF(plot.left() + k * plot.width() / 5, plot.top()),
                   QPointF(plot.left() + k * plot.width() / 5, plot.bottom()));
        p.drawLine(QPointF(plot.left(), plot.top() + k * plot.height() / 5),
                   QPointF(plot.right(), plot.top() + k * plot.height() / 5));
    }
    p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.5));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());

    // Data: offspring = 0.5 mid-parent + noise, in standard units.
    Lcg random(20240611u);
    std::vector<QPointF> points;
    for (int k = 0; k < 44; ++k) {
        const double x = random.normal();
        // The true slope is 0.5, with noise of standard deviation 0.75 added to each offspring
        // value.
        const double y = 0.5 * x + 0.75 * random.normal();
        points.emplace_back(x, y);
    }
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const QPointF &pt : points) {
        sx += pt.x();
        sy += pt.y();
        sxx += pt.x() * pt.x();
        sxy += pt.x() * pt.y();
    }
    const double n = points.size();
    // Least squares from running sums: slope = (Σxy - ΣxΣy/n) / (Σx² - (Σx)²/n), and the intercept
    // makes the line pass through the means.
    const double slope = (sxy - sx * sy / n) / (sxx - sx * sx / n);
    const double intercept = sy / n - slope * sx / n;
    auto toScreen = [&](double x, double y) {
        // Maps x in [-3, 3] and y in [-2.5, 2.5] onto the plot; (0, 0) lands at (174, 117).
        return QPointF(plot.left() + (x + 3) / 6 * plot.width(), plot.bottom() - (y + 2.5) / 5 * plot.height());
    };

    p.save();
    // Points or line ends outside that range are cut off at the plot's edge.
    p.setClipRect(plot);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(0x16, 0xa0, 0x85, 210));
    for (const QPointF &pt : points)
        p.drawEllipse(toScreen(pt.x(), pt.y()), 4.2, 4.2);
    p.setPen(QPen(QColor(0xd3, 0x54, 0x00), 3, Qt::SolidLine, Qt::RoundCap));
    // The fitted line is drawn across the whole x range and trimmed by the clip.
    p.drawLine(toScreen(-3, intercept - 3 * slope), toScreen(3, intercept + 3 * slope));
    p.restore();

    p.setFont(labelFont(11));
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.drawText(QRectF(plot.left(), plot.bottom() + 6, plot.width(), 16), Qt::AlignCenter,
               QStringLiteral("mid-parent value"));
    p.save();
    // The y-axis label is drawn turned a quarter turn counter-clockwise around a point left of the
    // plot's middle.
    p.translate(plot.left() - 12, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-60, -16, 120, 16), Qt::AlignCenter, QStringLiteral("offspring"));
    p.restore();
    p.setFont(labelFont(12, true, true));
    p.setPen(QColor(0xd3, 0x54, 0x00));
    p.drawText(QRectF(plot.left() + 8, plot.top() + 6, 150, 18), Qt::AlignLeft,
               QStringLiteral("h² ≈ b = %1").arg(slope, 0, 'f', 2));
    return image;
}

// ---------------------------------------------------------------- slide 10: maize

void drawMaizeCob(QPainter &p, QPointF base, qreal angle, const QColor &kernel, const QColor &kernelAlt)
{
    p.save();
    p.translate(base);
    p.rotate(angle);
    // The cob points up along -y from its base in the rotated frame, 150 long and 44 wide.
    const qreal length = 150, width = 44;

    // Cob outline: rounded at the base, tapering to the tip.
    QPainterPath cob;
    // Two curves meet at the tip; a third, with control points 8 below the base, rounds the
    // bottom.
    cob.moveTo(-width / 2, 0);
    cob.cubicTo(-width / 2, -length * 0.6, -width * 0.32, -length * 0.95, 0, -length);
    cob.cubicTo(width * 0.32, -length * 0.95, width / 2, -length * 0.6, width / 2, 0);
    cob.cubicTo(width / 2, 8, -width / 2, 8, -width / 2, 0);
    p.setPen(QPen(kernel.darker(160), 1.5));
    p.setBrush(kernel.darker(125));
    p.drawPath(cob);

    // Kernels in staggered rows, clipped to the cob.
    p.save();
    p.setClipPath(cob);
    p.setPen(QPen(kernel.darker(140), 0.8));
    const qreal kh = 8.5, kw = 8;
    int row = 0;
    // Rows go upward from y = 2 until past the tip; odd rows start half a kernel further left so
    // the kernels stagger.
    for (qreal y = 2; y > -length - kh; y -= kh, ++row) {
        for (qreal x = -width / 2 - (row % 2) * kw / 2; x < width / 2; x += kw) {
            // Kernels near the edge look narrower: a hint of the round cob.
            const qreal edge = 1 - qAbs(x + kw / 2) / (width / 2 + 4);
            // C++ keeps the sign of the remainder for negative x, but a test against zero still
            // picks out exact multiples of 5.
            QColor c = ((row * 7 + int(x)) % 5 == 0) ? kernelAlt : kernel;
            c = c.darker(100 + int((1 - edge) * 45));
            p.setBrush(c);
            // Each kernel is inset 0.6 on every side so the darker cob shows as seams between
            // them.
            p.drawRoundedRect(QRectF(x + 0.6, y - kh + 0.6, kw - 1.2, kh - 1.2), 2.5, 2.5);
        }
    }
    // Light falling from the left.
    QLinearGradient light(-width / 2, 0, width / 2, 0);
    light.setColorAt(0, QColor(255, 255, 255, 60));
    light.setColorAt(0.4, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 50));
    // The light is painted while the clip is still set, over kernels and seams alike.
    p.fillPath(cob, light);
    p.restore();

    // Husk leaves peeled back at the base.
    const QColor husk(0x8c, 0xb8, 0x4e);
    p.setPen(QPen(husk.darker(150), 1.2));
    // Two husk leaves mirrored by side, drawn after the cob so they cover its base; the right one
    // is a little lighter.
    for (int side : {-1, 1}) {
        QPainterPath leaf;
        leaf.moveTo(0, 18);
        leaf.cubicTo(side * 30, 4, side * 44, -40, side * 34, -70);
        leaf.cubicTo(side * 26, -40, side * 16, -6, 0, 6);
        leaf.closeSubpath();
        p.setBrush(side < 0 ? husk : husk.lighter(115));
        p.drawPath(leaf);
    }
    p.setBrush(QColor(0x74, 0x9c, 0x3c));
    p.drawRoundedRect(QRectF(-7, 6, 14, 30), 5, 5); // the shank
    p.restore();
}

QImage slideMaize()
{
    QImage image = newCanvas(kSlideWidth, kSlideHeight);
    QPainter p(&image);
    beginPainting(p);
    fillVerticalGradient(p, image.rect(), QColor(0xff, 0xf4, 0xd8), QColor(0xf3, 0xd3, 0x92));
    // A wooden table top.
    p.fillRect(QRectF(0, 196, kSlideWidth, 44), QColor(0xb0, 0x7a, 0x48));
    p.setPen(QPen(QColor(0x96, 0x64, 0x38), 1.2));
    for (int y = 204; y < kSlideHeight; y += 10)
        p.drawLine(QPointF(0, y), QPointF(kSlideWidth, y + 2));

    // Three landraces side by side: maize is a showcase of genetic diversity.
    drawMaizeCob(p, QPointF(108, 212), -24, QColor(0xd9, 0x4a, 0x2b), QColor(0xf0, 0x9a, 0x2e));
    drawMaizeCob(p, QPointF(212, 212), 24, QColor(0x6a, 0x4c, 0xa8), QColor(0xe8, 0xd5, 0x7a));
    drawMaizeCob(p, QPointF(160, 218), 0, QColor(0xf4, 0xc4, 0x30), QColor(0xff, 0xe0, 0x6a));
    return image;
}

// ---------------------------------------------------------------- toolbar icons
// Each icon is drawn on a 24 × 24 grid; the @2x file is the same drawing at
// twice the size, so both stay identical in shape.

using IconPainter = std::function<void(QPainter &)>;

// The dark grey shared by the scissor pivot and the chart axes.
const QColor kInk(0x3a, 0x44, 0x52);

// Coordinates sit on half units so a 1 unit pen covers whole pixels: at 1× a line at 2.5 fills
// pixels 2 to 3, and at 2× it lands at 5 with a 2 pixel pen covering 4 to 6.
void iconOpen(QPainter &p)
{
    p.setPen(QPen(QColor(0xa8, 0x6d, 0x12), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xe2, 0xa5, 0x2a));
    QPainterPath back;
    back.moveTo(2.5, 19.5);
    back.lineTo(2.5, 4.5);
    back.lineTo(9, 4.5);
    back.lineTo(10.5, 6.5);
    back.lineTo(19.5, 6.5);
    back.lineTo(19.5, 19.5);
    back.closeSubpath();
    p.drawPath(back);
    // The sheet is drawn between the folder's back and its front flap, so it shows as peeking out.
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x9a, 0xa4, 0xb0), 0.8));
    p.drawRect(QRectF(5, 8, 12, 8)); // a sheet inside
    p.setPen(QPen(QColor(0xa8, 0x6d, 0x12), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient flap(0, 10, 0, 20);
    flap.setColorAt(0, QColor(0xff, 0xd8, 0x6a));
    flap.setColorAt(1, QColor(0xf5, 0xb8, 0x3a));
    p.setBrush(flap);
    QPolygonF front;
    front << QPointF(5.5, 10.5) << QPointF(22.5, 10.5) << QPointF(19.5, 19.5) << QPointF(2.5, 19.5);
    p.drawPolygon(front);
}

void iconSave(QPainter &p)
{
    p.setPen(QPen(QColor(0x1f, 0x3f, 0x73), 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(QColor(0x3d, 0x6f, 0xb6));
    QPolygonF body;
    // The disk's body with its top-right corner cut off.
    body << QPointF(3.5, 3.5) << QPointF(18, 3.5) << QPointF(20.5, 6) << QPointF(20.5, 20.5) << QPointF(3.5, 20.5);
    p.drawPolygon(body);
    p.setBrush(QColor(0xdf, 0xe5, 0xee));
    p.setPen(QPen(QColor(0x8a, 0x96, 0xa8), 0.8));
    p.drawRect(QRectF(7, 3.5, 9.5, 6)); // metal shutter
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3d, 0x6f, 0xb6));
    // A slot in the shutter in the body's blue.
    p.drawRect(QRectF(13, 4.5, 2.2, 4));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x1f, 0x3f, 0x73), 0.8));
    p.drawRect(QRectF(6, 12.5, 12, 8)); // label
    p.setPen(QPen(QColor(0xa9, 0xb4, 0xc4), 0.9));
    p.drawLine(QPointF(8, 15), QPointF(16, 15));
    p.drawLine(QPointF(8, 17.5), QPointF(16, 17.5));
}

void iconPrint(QPainter &p)
{
    p.setPen(QPen(QColor(0x7a, 0x84, 0x90), 0.9));
    p.setBrush(Qt::white);
    // The waiting paper is drawn before the printer body so only its top shows; the printed sheet
    // comes last, in front.
    p.drawRect(QRectF(6.5, 2.5, 11, 7)); // paper waiting
    p.setPen(QPen(QColor(0x3b, 0x43, 0x4d), 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    QLinearGradient body(0, 8, 0, 18);
    body.setColorAt(0, QColor(0x8a, 0x95, 0xa3));
    body.setColorAt(1, QColor(0x5b, 0x66, 0x73));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4c, 0xd1, 0x6a));
    // A small green light at the body's right.
    p.drawEllipse(QPointF(18.5, 11.5), 1.1, 1.1);
    p.setPen(QPen(QColor(0x7a, 0x84, 0x90), 0.9));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 14.5, 11, 7)); // printed sheet
    p.setPen(QPen(QColor(0x3d, 0x6f, 0xb6), 0.9));
    p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
    p.drawLine(QPointF(8.5, 19.3), QPointF(13.5, 19.3));
}

void iconCut(QPainter &p)
{
    // Blades first, handles over them.
    p.setPen(QPen(QColor(0x4b, 0x55, 0x63), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xc5, 0xcd, 0xd8));
    QPolygonF blade1;
    blade1 << QPointF(8.2, 14.2) << QPointF(16.5, 2.2) << QPointF(15.2, 8) << QPointF(10, 15.6);
    QPolygonF blade2;
    blade2 << QPointF(15.8, 14.2) << QPointF(7.5, 2.2) << QPointF(8.8, 8) << QPointF(14, 15.6);
    p.drawPolygon(blade1);
    p.drawPolygon(blade2);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // The pivot is drawn after both blades so it sits over their crossing.
    p.drawEllipse(QPointF(12, 10.3), 1.1, 1.1);
    p.setPen(QPen(QColor(0xd0, 0x34, 0x2c), 2));
    p.setBrush(Qt::NoBrush);
    // The handle rings come last, over the blade ends.
    p.drawEllipse(QPointF(7, 18), 3.2, 3.2);
    p.drawEllipse(QPointF(17, 18), 3.2, 3.2);
}

// A white sheet with its top-right corner cut 3 units and ruled lines every 2.5 units from top + 4
// while above bottom - 1.5. For the sheet at (3.5, 2.5, 11, 14) the lines fall at 6.5, 9, 11.5 and
// 14.
void drawSheet(QPainter &p, const QRectF &r, const QColor &edge)
{
    p.setPen(QPen(edge, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    QPolygonF sheet;
    sheet << r.topLeft() << QPointF(r.right() - 3, r.top()) << QPointF(r.right(), r.top() + 3) << r.bottomRight()
          << r.bottomLeft();
    p.drawPolygon(sheet);
    p.setPen(QPen(QColor(0x9d, 0xb4, 0xd3), 0.9));
    for (qreal y = r.top() + 4; y < r.bottom() - 1.5; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void iconCopy(QPainter &p)
{
    drawSheet(p, QRectF(3.5, 2.5, 11, 14), QColor(0x6b, 0x88, 0xb0));
    // The second sheet is drawn later, so it covers part of the first.
    drawSheet(p, QRectF(9.5, 7.5, 11, 14), QColor(0x2f, 0x5d, 0x9a));
}

void iconPaste(QPainter &p)
{
    p.setPen(QPen(QColor(0x6f, 0x44, 0x19), 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(QColor(0xb7, 0x7b, 0x3c));
    p.drawRoundedRect(QRectF(3.5, 3.5, 15, 18), 1.5, 1.5);
    // The clipboard first, then the sheet on it, then the clip over the board's top edge.
    drawSheet(p, QRectF(10.5, 9.5, 10, 12), QColor(0x2f, 0x5d, 0x9a));
    p.setPen(QPen(QColor(0x6b, 0x73, 0x7e), 0.9));
    p.setBrush(QColor(0xd6, 0xdb, 0xe2));
    p.drawRoundedRect(QRectF(7.5, 1.5, 7, 4), 1, 1); // the clip
}

void iconData(QPainter &p)
{
    // The table is split into a 4 × 4 grid: columns 4.75 and rows 4.25 units, with a header row
    // and a first column in their own colours.
    const QRectF table(2.5, 3.5, 19, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(table);
    p.setBrush(QColor(0x3d, 0x6f, 0xb6));
    p.drawRect(QRectF(table.left(), table.top(), table.width(), 4.25));
    p.setBrush(QColor(0xb9, 0xcf, 0xec));
    p.drawRect(QRectF(table.left(), table.top() + 4.25, 4.75, table.height() - 4.25));
    p.setBrush(QColor(0xff, 0xe1, 0x4d)); // the current cell, as the grids mark it
    p.drawRect(QRectF(table.left() + 9.5, table.top() + 8.5, 4.75, 4.25));
    p.setPen(QPen(QColor(0x5a, 0x7f, 0xb0), 0.8));
    // Three inner lines each way divide the table into those four columns and rows.
    for (int k = 1; k < 4; ++k) {
        p.drawLine(QPointF(table.left() + k * 4.75, table.top()), QPointF(table.left() + k * 4.75, table.bottom()));
        p.drawLine(QPointF(table.left(), table.top() + k * 4.25), QPointF(table.right(), table.top() + k * 4.25));
    }
    p.setPen(QPen(QColor(0x1f, 0x3f, 0x73), 1));
    p.setBrush(Qt::NoBrush);
    // The border is stroked last so it lies over the cell fills.
    p.drawRect(table);
}

void iconIndex(QPainter &p)
{
    // Three rising bars behind a bold sigma: the weighted sum that is an index.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x81, 0xc7, 0x84));
    p.drawRect(QRectF(13, 13, 3, 8));
    p.drawRect(QRectF(16.5, 9, 3, 12));
    p.drawRect(QRectF(20, 5, 3, 16));
    QPolygonF sigma;
    // The sigma is one closed outline traced around its edge, so it fills and strokes in a single
    // polygon.
    sigma << QPointF(2.5, 2.5) << QPointF(17, 2.5) << QPointF(17, 7) << QPointF(15, 7) << QPointF(15, 5.2)
          << QPointF(7.4, 5.2) << QPointF(12.2, 12) << QPointF(7.4, 18.8) << QPointF(15, 18.8) << QPointF(15, 17)
          << QPointF(17, 17) << QPointF(17, 21.5) << QPointF(2.5, 21.5) << QPointF(2.5, 20) << QPointF(8.6, 12)
          << QPointF(2.5, 4);
    p.setPen(QPen(QColor(0x1b, 0x5e, 0x20), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(0x2e, 0x9d, 0x45));
    p.drawPolygon(sigma);
}

void iconCharts(QPainter &p)
{
    // Grouped bars in the charts' own colours for the four kinds of index,
    // on a pair of axes: the picture the chart window draws.
    p.setPen(Qt::NoPen);
    // The four bars in two pairs, each with its own fill colour.
    const struct {
        QRectF bar;
        QColor colour;
    } bars[] = {
        {QRectF(5, 8, 3.2, 12), QColor(0x00, 0x72, 0xb2)},
        {QRectF(8.4, 12, 3.2, 8), QColor(0xd5, 0x5e, 0x00)},
        {QRectF(13.4, 4, 3.2, 16), QColor(0x00, 0x72, 0xb2)},
        {QRectF(16.8, 10, 3.2, 10), QColor(0x00, 0x9e, 0x73)},
    };
    for (const auto &b : bars) {
        p.setBrush(b.colour);
        p.drawRect(b.bar);
    }
    // The axes are drawn after the bars so they cover the bars' feet.
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF axes;
    axes << QPointF(2.5, 2.5) << QPointF(2.5, 20.5) << QPointF(21.5, 20.5);
    p.drawPolyline(axes);
}

// The icon code always draws in 24 unit coordinates; scaling the painter makes the 2× file. Pen
// widths scale with it, so lines are twice as thick at 2×.
QImage drawIcon(const IconPainter &paint, int scale)
{
    QImage image = newCanvas(24 * scale, 24 * scale);
    QPainter p(&image);
    beginPainting(p);
    p.scale(scale, scale);
    paint(p);
    return image;
}

// The application icon: a rounded green tile with the product name over a
// bell curve whose selected tail is gold.
QImage applicationIcon()
{
    // 256 pixels square, the size the resource test expects for zev.png.
    const int size = 256;
    QImage image = newCanvas(size, size);
    QPainter p(&image);
    beginPainting(p);
    QLinearGradient tile(0, 0, 0, size);
    tile.setColorAt(0, QColor(0x3c, 0x9a, 0x48));
    tile.setColorAt(1, QColor(0x1b, 0x5e, 0x20));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    // The tile is inset 8 pixels, leaving a transparent margin around the rounded corners.
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    const qreal left = 30, right = 226, baseline = 214, peak = 96;
    // Here z in [-3, 3] maps onto x from 30 to 226, and the peak stands 96 pixels above the
    // baseline.
    auto toX = [&](qreal z) { return left + (z + 3) / 6 * (right - left); };
    auto toY = [&](qreal z) { return baseline - peak * qExp(-z * z / 2); };
    QPainterPath tail;
    tail.moveTo(toX(0.9), baseline);
    // As on the bell-curve slide, the bound is a hair above 3 so rounding does not drop the last
    // sample.
    for (qreal z = 0.9; z <= 3.0001; z += 0.05)
        tail.lineTo(toX(z), toY(z));
    tail.lineTo(toX(3), baseline);
    tail.closeSubpath();
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawPath(tail);
    QPainterPath curve;
    curve.moveTo(toX(-3), toY(-3));
    for (qreal z = -3; z <= 3.0001; z += 0.05)
        curve.lineTo(toX(z), toY(z));
    p.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The curve is stroked after the gold tail so its white line lies over the tail's top edge.
    p.drawPath(curve);
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left, baseline), QPointF(right, baseline));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(84);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The name is centred in the upper band, from y = 20 to 116, above the curve.
    p.drawText(QRectF(8, 20, 240, 96), Qt::AlignCenter, QStringLiteral("ZEV"));
    return image;
}

// Reports each file on stdout, or the failure on stderr, and returns false instead of stopping, so
// the caller can write the rest.
bool save(const QImage &image, const QString &path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "draw_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(path), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv); // fonts need a GUI application
    // Qt takes the arguments it handles itself out of the list; what remains must be the program
    // name and the output folder.
    const QStringList args = QCoreApplication::arguments();
    // Anything but exactly one argument is a usage error, which exits with 2; write failures exit
    // with 1.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: draw_assets OUTPUT_DIR   (writes OUTPUT_DIR/splash and OUTPUT_DIR/icons)\n");
        return 2;
    }
    const QDir out(args.at(1));
    // mkpath also succeeds when a folder already exists, so reruns overwrite the files in place.
    if (!out.mkpath(QStringLiteral("splash")) || !out.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "draw_assets: cannot create folders under %s\n", qPrintable(args.at(1)));
        return 1;
    }

    // The order here sets the numbering: entry k is written as slide k + 1.
    const std::vector<std::function<QImage()>> slides = {
        slideWheatField, slideCow,       slideSheep,    slidePig,        slideChickens,
        slideDnaHelix,   slideBellCurve, slidePedigree, slideRegression, slideMaize,
    };
    bool ok = true;
    for (std::size_t k = 0; k < slides.size(); ++k)
        ok &= save(slides[k](), out.filePath(QStringLiteral("splash/slide%1.png").arg(k + 1, 2, 10, QLatin1Char('0'))));

    const std::vector<std::pair<QString, IconPainter>> icons = {
        {QStringLiteral("open"), iconOpen},     {QStringLiteral("save"), iconSave},
        {QStringLiteral("print"), iconPrint},   {QStringLiteral("cut"), iconCut},
        {QStringLiteral("copy"), iconCopy},     {QStringLiteral("paste"), iconPaste},
        {QStringLiteral("data"), iconData},     {QStringLiteral("index"), iconIndex},
        {QStringLiteral("charts"), iconCharts},
    };
    for (const auto &[name, paint] : icons) {
        ok &= save(drawIcon(paint, 1), out.filePath(QStringLiteral("icons/%1.png").arg(name)));
        ok &= save(drawIcon(paint, 2), out.filePath(QStringLiteral("icons/%1@2x.png").arg(name)));
    }
    ok &= save(applicationIcon(), out.filePath(QStringLiteral("icons/zev.png")));
    // The exit code is 1 when any file could not be written, even though all the others were still
    // tried.
    return ok ? 0 : 1;
}
