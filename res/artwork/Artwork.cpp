/*
 * Paints the application's images in code: a resource path goes in, a QImage comes out.
 * Artwork::draw splits the path into a key, a scale and a nine-patch flag, finds the key in a
 * table built on its first call and runs the stored function at that scale. Nine-patch backgrounds
 * render through NinePatch; the others paint on a transparent canvas in logical units, mostly a 20
 * x 20 grid. The logo's and badges' lettering reads the shared fontFamily while painting, so
 * Artwork::loadFonts has to run before those are drawn. A path that is malformed or unknown gives
 * a null image.
 */
#include "Artwork.h"

#include "NinePatch.h"

#include <cmath>
#include <numbers>
#include <tuple>

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>

#include <utility>

#include <functional>
#include <optional>

namespace {

// One palette for every drawing, so that controls, icons and marks agree.
namespace Palette {
const QColor ink(0x65, 0x6d, 0x78);      // icons and outlines
const QColor navy(0x37, 0x44, 0x86);     // the brand colour
// The location pin below writes this same value out as a literal, so a change here does not reach
// it.
const QColor sky(0x0d, 0x98, 0xda);      // the accent colour
const QColor alert(0xeb, 0x58, 0x58);    // the unread mark
const QColor missing(0xff, 0x71, 0x63);  // frame of a missing or invalid field
const QColor disabled(0xe6, 0xe9, 0xed); // disabled fills
// Equal to disabled today but kept apart: this one colours the line under tabs, so either can
// change without the other.
const QColor hairline(0xe6, 0xe9, 0xed);
const QColor tabHover(0xf5, 0xf7, 0xfa);
// The bar under the chosen tab. The checked check box uses the same value, written out in its own
// table.
const QColor tabAccent(0x4f, 0xc1, 0xe9);
} // namespace Palette

// Family of the Roboto faces; the lettering picks a face by weight.
QString fontFamily;

// One catalogue entry. It holds a recipe, not pixels, so an image costs nothing until it is asked
// for and one entry serves all scales.
struct Drawing
{
    // Has to agree with the ".9" of the requested path; Artwork::draw refuses the entry otherwise.
    bool ninePatch = false;
    // Runs long after catalogue() has returned, so whatever it captures must be held by value.
    std::function<QImage(int scale)> draw;
};

// Resource path split into what to draw and at which scale.
struct Address
{
    QString key;
    // Pixels per logical unit. parse() lets through 1 to 4 only, so a canvas never gets a zero
    // size from it.
    int scale = 1;
    bool ninePatch = false;
};

std::optional<Address> parse(const QString &path)
{
    Address address;
    // Tried first, because the general pattern below also accepts an icon path without a scale:
    // "icons/ferrow/20x20/next.png" would then keep "20x20" in its key and miss the catalogue.
    // Being static, both patterns are built once.
    static const QRegularExpression iconPath(
        QStringLiteral("^icons/(\\w+)/20x20(?:@([1-4]))?/([\\w-]+)\\.png$"));
    const QRegularExpressionMatch icon = iconPath.match(path);
    if (icon.hasMatch()) {
        // The size folder is dropped from the key: "icons/ferrow/20x20@2/next.png" becomes
        // "icons/ferrow/next" at scale 2. The nine-patch flag stays false, as icons are plain
        // images.
        address.key = QStringLiteral("icons/%1/%2").arg(icon.captured(1), icon.captured(3));
        address.scale = icon.captured(2).isEmpty() ? 1 : icon.captured(2).toInt();
        return address;
    }
    static const QRegularExpression imagePath(
        QStringLiteral("^((?:[\\w-]+/)*)([\\w-]+?)(?:@([1-4])x)?(\\.9)?\\.png$"));
    const QRegularExpressionMatch image = imagePath.match(path);
    if (!image.hasMatch())
        return std::nullopt;
    address.key = image.captured(1) + image.captured(2);
    address.scale = image.captured(3).isEmpty() ? 1 : image.captured(3).toInt();
    address.ninePatch = !image.captured(4).isEmpty();
    return address;
}

// The size is given in logical units and multiplied here: 20 x 20 at scale 3 is an image of 60 x
// 60 pixels.
QImage canvas(int logicalWidth, int logicalHeight, int scale)
{
    QImage image(logicalWidth * scale, logicalHeight * scale, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory. Without this fill, whatever a drawing leaves
    // unpainted would show as noise instead of being transparent.
    image.fill(Qt::transparent);
    return image;
}

// Starts a painter that draws in logical units.
void beginLogical(QPainter &painter, QImage &image, int scale)
{
    // The caller owns both objects and has to end the painter before it hands the image on, since
    // the painter keeps pointing at this very image.
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on a coordinate is a logical unit, pen widths included: at scale 2 a pen of 1.5
    // paints 3 pixels. Drawings must therefore not multiply by the scale themselves.
    painter.scale(scale, scale);
}

// Round caps reach half the pen's width past the ends of a line, so strokes need that much room to
// the edge of the grid. They also make drawPoint paint a round dot as wide as the pen, which the
// info and warning marks and the smiling face rely on.
QPen roundPen(const QColor &color, qreal width)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// ---- control backgrounds -------------------------------------------------

NinePatch solidButton(const QColor &fill)
{
    // The painting function multiplies its own lengths by the scale, unlike the 20 x 20 sketches,
    // whose painter is already scaled. The corner radius of 3 is thus 6 at scale 2. The fill is
    // captured by value because the function outlives this call.
    return { QSize(44, 32), QMargins(4, 4, 4, 4), QMargins(12, 6, 12, 6),
        [fill](QPainter &painter, const QRectF &rect, qreal scale) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRoundedRect(rect, 3 * scale, 3 * scale);
        } };
}

// Text inputs keep the geometry of the style's own field images, so that a
// field does not move its text when it switches to the marked images.
NinePatch inputBackground(QSize size, bool enabled)
{
    return { size, QMargins(4, 4, 4, 4), QMargins(12, 8, 12, 8),
        [enabled](QPainter &painter, const QRectF &rect, qreal scale) {
            const qreal frame = scale;
            painter.setPen(Qt::NoPen);
            // A disabled input is one flat shape without the coloured frame, so it leaves before
            // the two layers below.
            if (!enabled) {
                painter.setBrush(Palette::disabled);
                painter.drawRoundedRect(rect, 2 * scale, 2 * scale);
                return;
            }
            // The frame is made of two filled shapes, the coloured one first and a white one on
            // top, one unit smaller on each side. That keeps it inside the rectangle, where a
            // stroked outline would lie half outside. The order matters: the white shape has to
            // cover the coloured one.
            painter.setBrush(Palette::missing);
            painter.drawRoundedRect(rect, 2 * scale, 2 * scale);
            painter.setBrush(Qt::white);
            // The inner radius is the outer 2 less the frame's 1, so the frame keeps its width
            // round the corners.
            painter.drawRoundedRect(rect.adjusted(frame, frame, -frame, -frame), scale, scale);
        } };
}

// barHeight is in logical units and is scaled when painted. The bar lies inside the rectangle
// along its lower edge, so a taller bar takes its room from the fill and does not make the tab
// higher.
NinePatch tabButton(const QColor &fill, const QColor &bar, qreal barHeight)
{
    return { QSize(40, 32), QMargins(1, 1, 1, 1), QMargins(19, 10, 19, 10),
        [fill, bar, barHeight](QPainter &painter, const QRectF &rect, qreal scale) {
            painter.fillRect(rect, fill);
            const qreal height = barHeight * scale;
            // Painted after the fill, measured up from the bottom: with a lower edge at 64 and
            // scale 2, a bar of 3 covers 58 to 64.
            painter.fillRect(QRectF(rect.left(), rect.bottom() - height, rect.width(), height), bar);
        } };
}

// Paints the box and then, by state, a tick, a bar or nothing. Both marks are white, so the fill
// has to be dark enough to show them.
QImage checkIndicator(int scale, const QColor &fill, Qt::CheckState state)
{
    QImage image = canvas(20, 20, scale);
    QPainter painter;
    beginLogical(painter, image, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 3, 3);
    if (state == Qt::Checked) {
        painter.setPen(roundPen(Qt::white, 2.2));
        // drawPath also fills an open path as if it were closed. With the box's brush still set,
        // the tick would gain a filled triangle.
        painter.setBrush(Qt::NoBrush);
        QPainterPath tick;
        tick.moveTo(5.2, 10.4);
        tick.lineTo(8.6, 13.8);
        tick.lineTo(14.8, 6.6);
        painter.drawPath(tick);
    } else if (state == Qt::PartiallyChecked) {
        // The pen is still off from the box. The bar runs from 8.9 to 11.1, centred on 10, and its
        // radius of 1.1 is half its height, which rounds the ends fully.
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(5, 8.9, 10, 2.2), 1.1, 1.1);
    }
    // Ended before the return, so that no painter is still active on the image when it is handed
    // over.
    painter.end();
    return image;
}

// ---- icons and marks (20 x 20 design grid) ---------------------------------

using Sketch = std::function<void(QPainter &)>;

// Runs one drawing on a fresh canvas and painter, so nothing set by one sketch leaks into the
// next. Each starts from the painter's defaults, a thin black pen and no brush, and has to set
// what it needs. The size is in logical units: the driver photo's 170 x 170 gives 340 x 340 pixels
// at scale 2.
QImage sketch(int scale, const Sketch &draw, int width = 20, int height = 20)
{
    QImage image = canvas(width, height, scale);
    QPainter painter;
    beginLogical(painter, image, scale);
    draw(painter);
    painter.end();
    return image;
}

// One path, so that a half-transparent cross is not darker where its bars meet.
void drawCross(QPainter &painter, const QColor &color, qreal width, qreal inset)
{
    QPainterPath cross;
    // The bars run from inset to 20 - inset and the round caps add half the width: inset 5 and
    // width 2 cover 4 to 16. The 20 is the design grid, so this fits only a sketch of the default
    // size.
    cross.moveTo(inset, inset);
    cross.lineTo(20 - inset, 20 - inset);
    cross.moveTo(20 - inset, inset);
    cross.lineTo(inset, 20 - inset);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // Takes width, caps and joins from the pen and turns the bars into an outline. That outline is
    // filled with the pen off; simplified() merges the two bars into one shape.
    QPainterPathStroker stroker(roundPen(color, width));
    painter.drawPath(stroker.createStroke(cross).simplified());
}

// The lids are two curves that share their end points, so they close without a seam.
void drawEye(QPainter &painter)
{
    QPainterPath lids;
    lids.moveTo(2, 10);
    // A quadratic curve only goes halfway to its control point: with ends at 10 and the control at
    // 2 the upper lid peaks at 6, and the lower one reaches 14. The pupil, from 7.4 to 12.6, fits
    // between them.
    lids.quadTo(10, 2, 18, 10);
    lids.quadTo(10, 18, 2, 10);
    painter.setPen(roundPen(Palette::ink, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lids);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::ink);
    painter.drawEllipse(QPointF(10, 10), 2.6, 2.6);
}

// The brand mark: a navy tile with a white "F" whose top bar runs into an
// arrow, and a sky-blue middle bar.
void drawMark(QPainter &painter)
{
    // Works in the 20 x 20 grid and paints back to front: tile, white strokes, blue bar. The icon
    // and the logo share it, so a change here shows in both.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::navy);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 4.2, 4.2);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5.2, 4.6, 2.9, 10.8));
    QPainterPath top;
    top.moveTo(5.2, 4.6);
    top.lineTo(11.6, 4.6);
    top.lineTo(11.6, 2.9);
    top.lineTo(15.6, 6.05);
    top.lineTo(11.6, 9.2);
    top.lineTo(11.6, 7.5);
    top.lineTo(5.2, 7.5);
    top.closeSubpath();
    painter.drawPath(top);
    painter.setBrush(Palette::sky);
    // Starts at 8.1, the right edge of the stem (5.2 + 2.9), so that the two touch without gap or
    // overlap.
    painter.drawRect(QRectF(8.1, 10.0, 4.8, 2.6));
}

// Has to be painted after drawMark, as it lies over the tile's upper right corner; the white ring
// sets it off from the navy.
void drawUnreadMark(QPainter &painter)
{
    painter.setPen(QPen(Qt::white, 1.2));
    painter.setBrush(Palette::alert);
    // Just fits: the centre 15.6, the radius 3.8 and half the pen, 0.6, add up to 20, and the top
    // comes to 0. A larger or further moved disc would be cut off by the canvas.
    painter.drawEllipse(QPointF(15.6, 4.4), 3.8, 3.8);
}

// Places the brand mark on the left and the two words beside it, in the largest whole pixel size
// that fits. Sizes and positions are in logical units, so the layout does not depend on the scale
// asked for.
QImage drawLogo(int scale)
{
    const int width = 300;
    const int height = 90;
    QImage image = canvas(width, height, scale);
    QPainter painter;
    beginLogical(painter, image, scale);

    // The mark is drawn in its own 20 x 20 grid, enlarged to 72 x 72: from 9 to 81 it is centred
    // in the height of 90, and it ends at 76, 16 before the lettering. The restore brings back the
    // logo's own units.
    painter.save();
    painter.translate(4, 9);
    painter.scale(3.6, 3.6);
    drawMark(painter);
    painter.restore();

    QFont first(fontFamily);
    first.setWeight(QFont::Medium);
    QFont second(fontFamily);
    second.setWeight(QFont::Light);
    const QString firstWord = QStringLiteral("Ferrow");
    const QString secondWord = QStringLiteral(" One");
    const qreal left = 92;
    // What is left for both words: 300 - 92 - 4 = 204.
    const qreal room = width - left - 4;
    qreal pixelSize = 44;
    // Steps the size down from 44 until the words fit side by side. Each is measured in its own
    // font because the weights differ in width. At 10 the loop stops whether they fit or not, so
    // it ends with any font.
    for (;; pixelSize -= 1) {
        first.setPixelSize(int(pixelSize));
        second.setPixelSize(int(pixelSize));
        if (QFontMetricsF(first).horizontalAdvance(firstWord)
                    + QFontMetricsF(second).horizontalAdvance(secondWord)
                <= room
            || pixelSize <= 10)
            break;
    }
    const QFontMetricsF metrics(first);
    // Centres the capitals, not the whole line: the baseline lies half a capital's height below
    // the middle, 45. With capitals 30 high it would be at 60.
    const qreal baseline = height / 2.0 + metrics.capHeight() / 2.0;
    QPainterPath letters;
    // The letters are added as outlines and filled, so the painter's scale enlarges their shapes
    // like those of the mark.
    letters.addText(QPointF(left, baseline), first, firstWord);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::navy);
    painter.drawPath(letters);
    QPainterPath more;
    // The second word starts where the first one's advance ends; the space between them is the
    // leading blank of the second word.
    more.addText(QPointF(left + metrics.horizontalAdvance(firstWord), baseline), second, secondWord);
    painter.setBrush(Palette::sky);
    painter.drawPath(more);
    painter.end();
    return image;
}

// A badge of a kind's initials: a rounded tile with the letters cut out of
// it. Its one colour is the tile's; the letters are holes, so that whatever
// colour the icon is tinted, the letters stay readable against what is
// under it.
void drawBadge(QPainter &painter, const QString &initials)
{
    // The tile's middle is (10, 10), 1.5 + 17 / 2, the middle of the grid.
    const QRectF tile(1.5, 1.5, 17, 17);
    // Letters whose second one is lower case stay as they are, so "Dr" is shown as "Dr"; other
    // initials are put in capitals.
    const QString shown = initials.size() > 1 && initials.at(1).isLower() ? initials : initials.toUpper();
    // The family is read when the badge is painted, not when the catalogue is built. A badge
    // painted before loadFonts is therefore not lettered in Roboto.
    QFont font(fontFamily);
    font.setWeight(QFont::Medium);
    // Two letters need a smaller size than one to stay within the 17 units of the tile.
    font.setPixelSize(shown.size() > 1 ? 10 : 12);
    QPainterPath letters;
    // Laid out at the origin first, because the place depends on the outline's size. Centring by
    // the outline's bounds instead of the font's metrics puts the visible shapes in the middle,
    // whichever letters they are.
    letters.addText(0, 0, font, shown);
    const QRectF bounds = letters.boundingRect();
    letters.translate(tile.center() - bounds.center());
    QPainterPath badge;
    badge.addRoundedRect(tile, 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::navy);
    // Subtracting the letters leaves those pixels transparent as the canvas was; painting them in
    // a colour could not do that.
    painter.drawPath(badge.subtracted(letters));
}

// ---- the catalogue ---------------------------------------------------------

QHash<QString, Drawing> catalogue()
{
    // Fills the table from key to recipe. Nothing is painted here. Keys have to be unique, since
    // QHash::insert replaces an earlier entry of the same key without notice. The stored functions
    // outlive this call, so they capture values and no references to locals.
    QHash<QString, Drawing> drawings;
    // Captures the table by reference, which is fine for a helper that is used only inside this
    // function; the function it stores holds its own copy of the patch.
    auto addNinePatch = [&drawings](const QString &key, const NinePatch &patch) {
        drawings.insert(key, { true, [patch](int scale) { return patch.render(scale); } });
    };
    // For images that are not stretched as nine-patches. Their path must not carry ".9", or
    // Artwork::draw returns a null image.
    auto addImage = [&drawings](const QString &key, std::function<QImage(int)> draw) {
        drawings.insert(key, { false, std::move(draw) });
    };

    // Coloured buttons: one fill per state, the same for every scale.
    struct ButtonColours
    {
        const char *folder;
        // The rows of the table below fill these by position, so a new colour needs its place in
        // each row. The values carry no alpha; QColor made from a QRgb ignores it and is opaque.
        QRgb normal, hovered, pressed, checkedHovered, disabled;
    };
    const ButtonColours buttonSets[] = {
        { "green-button", 0x34c240, 0x5cce66, 0x1f7426, 0x299b33, 0x99e09f },
        { "orange-button", 0xff9933, 0xffad5b, 0x995b1e, 0xcc7a28, 0xffcc99 },
        { "red-button", 0xeb5858, 0xef7979, 0x8d3434, 0xbc4646, 0xf5abab },
    };
    for (const ButtonColours &set : buttonSets) {
        const QString folder
            = QStringLiteral("imagine-assets/%1/button-background").arg(QLatin1String(set.folder));
        // Nine states share five colours: focused looks like hovered, checked like pressed, and
        // both disabled states are alike. The suffixes are part of the keys, as in
        // "imagine-assets/green-button/button-background-checked-hovered"; the empty one is the
        // normal state.
        const QList<QPair<QString, QRgb>> states = {
            { QString(), set.normal },
            { QStringLiteral("-hovered"), set.hovered },
            { QStringLiteral("-focused"), set.hovered },
            { QStringLiteral("-pressed"), set.pressed },
            { QStringLiteral("-checked"), set.pressed },
            { QStringLiteral("-checked-hovered"), set.checkedHovered },
            { QStringLiteral("-checked-focused"), set.checkedHovered },
            { QStringLiteral("-disabled"), set.disabled },
            { QStringLiteral("-checked-disabled"), set.disabled },
        };
        for (const auto &[suffix, colour] : states)
            addNinePatch(folder + suffix, solidButton(QColor(colour)));
    }

    // Check-box indicators.
    struct Indicator
    {
        const char *suffix;
        QRgb fill;
        // Decides which mark checkIndicator puts on the box; the suffix only names the key, so the
        // two have to be kept in step by hand.
        Qt::CheckState state;
    };
    const Indicator indicators[] = {
        { "", 0xccd1d9, Qt::Unchecked },
        { "-hovered", 0xe1e6ef, Qt::Unchecked },
        { "-focused", 0xe1e6ef, Qt::Unchecked },
        { "-pressed", 0xaab2bd, Qt::Unchecked },
        { "-disabled", 0xe6e9ed, Qt::Unchecked },
        { "-checked", 0x4fc1e9, Qt::Checked },
        { "-checked-hovered", 0x63d7ff, Qt::Checked },
        { "-checked-focused", 0x63d7ff, Qt::Checked },
        { "-checked-pressed", 0x3bafda, Qt::Checked },
        { "-checked-disabled", 0xe6e9ed, Qt::Checked },
        { "-partially-checked", 0x4fc1e9, Qt::PartiallyChecked },
        { "-partially-checked-hovered", 0x63d7ff, Qt::PartiallyChecked },
        { "-partially-checked-focused", 0x63d7ff, Qt::PartiallyChecked },
        { "-partially-checked-pressed", 0x3bafda, Qt::PartiallyChecked },
    };
    for (const Indicator &indicator : indicators) {
        addImage(QStringLiteral("imagine-assets/checkbox-indicator") + QLatin1String(indicator.suffix),
            [indicator](
                int scale) { return checkIndicator(scale, QColor(indicator.fill), indicator.state); });
    }

    // Tab buttons: a hairline under every tab, an accent bar under the chosen one.
    addNinePatch(
        QStringLiteral("imagine-assets/tabbutton-background"), tabButton(Qt::white, Palette::hairline, 1));
    addNinePatch(QStringLiteral("imagine-assets/tabbutton-background-hovered"),
        tabButton(Palette::tabHover, Palette::hairline, 1));
    // Fill and bar have the same colour, so a pressed tab shows as one plain surface.
    addNinePatch(QStringLiteral("imagine-assets/tabbutton-background-pressed"),
        tabButton(Palette::hairline, Palette::hairline, 1));
    addNinePatch(QStringLiteral("imagine-assets/tabbutton-background-checked"),
        tabButton(Qt::white, Palette::tabAccent, 3));
    addNinePatch(QStringLiteral("imagine-assets/tabbutton-background-disabled"),
        tabButton(Qt::white, Palette::hairline, 1));
    // Keeps the chosen tab's bar of 3 but in the grey of disabled parts, so it can still be told
    // which tab is chosen.
    addNinePatch(QStringLiteral("imagine-assets/tabbutton-background-disabled-checked"),
        tabButton(Qt::white, Palette::disabled, 3));

    // Marked (missing or invalid) inputs.
    for (const char *control : { "textfield", "textarea", "combobox" }) {
        // qstrcmp compares the text; == on two char pointers would compare addresses. Only the
        // text area is 28 wide, the single-line controls are 120.
        const QSize size = qstrcmp(control, "textarea") == 0 ? QSize(28, 22) : QSize(120, 22);
        const QString key
            = QStringLiteral("imagine-assets-mandatory/%1-background").arg(QLatin1String(control));
        addNinePatch(key, inputBackground(size, true));
        addNinePatch(key + QStringLiteral("-disabled"), inputBackground(size, false));
    }

    // Images of the controls and the shell.
    addImage(QStringLiteral("images/close"), [](int scale) {
        // The colour is half transparent (alpha 128), which is why drawCross fills one merged
        // shape.
        return sketch(scale, [](QPainter &p) { drawCross(p, QColor(0, 0, 0, 128), 2.0, 5); });
    });
    addImage(QStringLiteral("images/view"), [](int scale) { return sketch(scale, drawEye); });
    addImage(QStringLiteral("images/close_white"), [](int scale) {
        return sketch(scale, [](QPainter &p) { drawCross(p, QColor(0xfe, 0xfe, 0xfe), 2.0, 5); });
    });
    // The pin of a place on a route's timeline.
    addImage(QStringLiteral("images/location"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x0d, 0x98, 0xda));
            QPainterPath pin;
            // The tip at (10, 18.5) is both start and end, and the right half mirrors the left
            // about x = 10. Move the points in pairs to keep the pin even.
            pin.moveTo(10, 18.5);
            pin.cubicTo(6, 13, 4, 10.5, 4, 7.5);
            pin.cubicTo(4, 4, 7, 1.5, 10, 1.5);
            pin.cubicTo(13, 1.5, 16, 4, 16, 7.5);
            pin.cubicTo(16, 10.5, 14, 13, 10, 18.5);
            p.drawPath(pin);
            p.setBrush(QColor(0xfe, 0xfe, 0xfe));
            p.drawEllipse(QPointF(10, 7.5), 2.5, 2.5);
        });
    });
    // The pin of a saved location on its page's map: a flag on a pole
    // whose foot, a quarter of the width from the left on the bottom edge,
    // stands on the place.
    addImage(QStringLiteral("images/location_point"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.5));
            // The pole stands at x = 5, a quarter of 20. Code that places the picture relies on
            // this foot, so moving it shifts the flag off its location.
            p.drawLine(QPointF(5, 20), QPointF(5, 2));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xe0, 0x3c, 0x31));
            QPainterPath flag;
            // The pole is 1.5 wide and covers 4.25 to 5.75. Starting the flag at 5.5 tucks its
            // edge into the pole and leaves no gap.
            flag.moveTo(5.5, 2);
            flag.lineTo(18, 6);
            flag.lineTo(5.5, 10);
            flag.closeSubpath();
            p.drawPath(flag);
        });
    });
    // The notification bell of the menu bar.
    addImage(QStringLiteral("images/notifications"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xfe, 0xfe, 0xfe));
            QPainterPath bell;
            bell.moveTo(4, 14.5);
            bell.cubicTo(6, 12.5, 5, 5, 10, 4.5);
            bell.cubicTo(15, 5, 14, 12.5, 16, 14.5);
            bell.closeSubpath();
            p.drawPath(bell);
            // The clapper's top, 16.3 - 1.8 = 14.5, touches the lower edge of the bell.
            p.drawEllipse(QPointF(10, 16.3), 1.8, 1.8);
        });
    });
    // The provider error marker of the ELD status: an "i" in a disc.
    addImage(QStringLiteral("images/info_hover"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xeb, 0x58, 0x58));
            p.drawEllipse(QPointF(10, 10), 7.5, 7.5);
            p.setPen(roundPen(Qt::white, 2.0));
            p.drawLine(QPointF(10, 9), QPointF(10, 14));
            // A point with this round pen is a dot 2 wide, from 5 to 7. The stem's cap begins at
            // 8, which leaves the gap of the "i".
            p.drawPoint(QPointF(10, 6));
        });
    });
    // The driver photo placeholder: a light grey square with the white
    // outline of a person inside a circle.
    addImage(QStringLiteral("images/photo"), [](int scale) {
        return sketch(
            scale,
            [](QPainter &p) {
                p.fillRect(QRectF(0, 0, 170, 170), QColor(0xdd, 0xdf, 0xe3));
                p.setPen(roundPen(Qt::white, 5));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(85, 85), 62, 62);
                p.drawEllipse(QPointF(85, 68), 20, 20);
                QPainterPath shoulders;
                // Both ends lie about 60.4 from the middle of the circle (38 across, 47 down),
                // just inside its radius of 62, so the shoulders meet the ring.
                shoulders.moveTo(47, 132);
                shoulders.cubicTo(52, 105, 70, 96, 85, 96);
                shoulders.cubicTo(100, 96, 118, 105, 123, 132);
                p.drawPath(shoulders);
            },
            170, 170);
    });
    // The expander of a tree row: a down-pointing triangle.
    addImage(QStringLiteral("images/arrow_hover"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Palette::ink);
            p.drawPolygon(QPolygonF({ QPointF(5, 7), QPointF(15, 7), QPointF(10, 13) }));
        });
    });
    // The search button of a search field: a magnifier, grey while the user
    // may not open the list behind the field.
    for (const auto &[name, colour] : { std::pair { "images/search", Palette::ink },
             std::pair { "images/search-light-grey", QColor(0xbb, 0xbb, 0xbb) } }) {
        // Both keys share one drawing and differ in colour. The colour is captured by value in
        // both functions, because the loop's variables end with each round.
        addImage(QLatin1String(name), [colour](int scale) {
            return sketch(scale, [colour](QPainter &p) {
                p.setPen(roundPen(colour, 1.8));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(8.5, 8.5), 5, 5);
                // At 45 degrees the lens reaches about 12.04 (8.5 + 5 x 0.707), so the handle
                // starts right at its rim.
                p.drawLine(QPointF(12.3, 12.3), QPointF(16.2, 16.2));
            });
        });
    }
    // Open in a new window: a box with an arrow leaving it at the top right.
    addImage(QStringLiteral("images/external-link"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            const QColor blue(0x1d, 0x97, 0xd4);
            p.setPen(roundPen(blue, 1.6));
            p.setBrush(Qt::NoBrush);
            // The outline is left open at the upper right, between (9, 4) and (16, 11), to let the
            // arrow out.
            p.drawPolyline(QPolygonF(
                { QPointF(9, 4), QPointF(4, 4), QPointF(4, 16), QPointF(16, 16), QPointF(16, 11) }));
            p.drawLine(QPointF(9, 11), QPointF(16, 4));
            p.drawPolyline(QPolygonF({ QPointF(11, 4), QPointF(16, 4), QPointF(16, 9) }));
        });
    });
    // The column filter of a table header: a funnel, white on the header,
    // blue while the column holds a filter.
    for (const auto &[name, colour] : { std::pair { "images/filter-white", QColor(0xfe, 0xfe, 0xfe) },
             std::pair { "images/filter-blue", QColor(0x1d, 0x97, 0xd4) } }) {
        addImage(QLatin1String(name), [colour](int scale) {
            return sketch(scale, [colour](QPainter &p) {
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                p.drawPolygon(QPolygonF({ QPointF(3, 4), QPointF(17, 4), QPointF(11.5, 10.5),
                    QPointF(11.5, 16), QPointF(8.5, 14.5), QPointF(8.5, 10.5) }));
            });
        });
    }
    // The handle of a draggable list row: three bars.
    addImage(QStringLiteral("images/drawer"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.8));
            for (const double y : { 6.0, 10.0, 14.0 })
                p.drawLine(QPointF(4, y), QPointF(16, y));
        });
    });
    // The date field and its month selector: a calendar sheet, the month
    // arrows and the small drop-down mark after the month and the year.
    addImage(QStringLiteral("images/calendar"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(3.5, 5, 13, 11.5), 1.5, 1.5);
            p.drawLine(QPointF(3.5, 8.5), QPointF(16.5, 8.5));
            p.drawLine(QPointF(7, 3), QPointF(7, 6));
            p.drawLine(QPointF(13, 3), QPointF(13, 6));
            p.setPen(Qt::NoPen);
            p.setBrush(Palette::ink);
            for (const QPointF &dot :
                { QPointF(7, 11.5), QPointF(10, 11.5), QPointF(13, 11.5), QPointF(7, 14), QPointF(10, 14) })
                p.drawEllipse(dot, 0.9, 0.9);
        });
    });
    addImage(QStringLiteral("images/previous"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.8));
            // Polylines are never filled, so no brush has to be cleared here. "next" is the same
            // shape mirrored, each x taken from 20: 12 becomes 8 and 6.5 becomes 13.5.
            p.drawPolyline(QPolygonF({ QPointF(12, 4.5), QPointF(6.5, 10), QPointF(12, 15.5) }));
        });
    });
    addImage(QStringLiteral("images/next"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.8));
            p.drawPolyline(QPolygonF({ QPointF(8, 4.5), QPointF(13.5, 10), QPointF(8, 15.5) }));
        });
    });
    // Drawn on a grid of 10 x 10 instead of 20 x 20, so the picture is half as wide and high as
    // its neighbours at the same scale.
    addImage(QStringLiteral("images/arrow"), [](int scale) {
        return sketch(
            scale,
            [](QPainter &p) {
                p.setPen(Qt::NoPen);
                p.setBrush(Palette::ink);
                p.drawPolygon(QPolygonF({ QPointF(2, 4), QPointF(8, 4), QPointF(5, 7.5) }));
            },
            10, 10);
    });
    // The conversation composer's actions and the placeholder of a file
    // without preview: a paper clip and a smiling face, both grey.
    addImage(QStringLiteral("images/attach_grey"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.5));
            p.setBrush(Qt::NoBrush);
            QPainterPath clip;
            clip.moveTo(12.5, 6);
            clip.lineTo(12.5, 13.5);
            // arcTo counts whole degrees from three o'clock, and a negative sweep runs clockwise,
            // here through the bottom. Each arc starts exactly where the line before it ended,
            // (12.5, 13.5) in this case; otherwise arcTo would add a joining line. When a point
            // moves, the arc's rectangle has to move with it.
            clip.arcTo(QRectF(7.5, 11, 5, 5), 0, -180);
            clip.lineTo(7.5, 5);
            clip.arcTo(QRectF(7.5, 1.5, 7, 7), 180, -180);
            clip.lineTo(14.5, 14);
            clip.arcTo(QRectF(5.5, 9.5, 9, 9), 0, -180);
            clip.lineTo(5.5, 7);
            p.drawPath(clip);
        });
    });
    addImage(QStringLiteral("images/smile_grey"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(10, 10), 7, 7);
            // drawArc counts in sixteenths of a degree, unlike arcTo above. From 200 degrees over
            // 140 it runs to 340 through 270, the bottom, and so forms the smile.
            p.drawArc(QRectF(6.5, 7, 7, 6.5), 200 * 16, 140 * 16);
            p.setPen(roundPen(Palette::ink, 2));
            p.drawPoint(QPointF(7.8, 8));
            p.drawPoint(QPointF(12.2, 8));
        });
    });
    // The Blind Shipments lock of an order's shipper or consignee: a padlock.
    addImage(QStringLiteral("images/lock"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.6));
            p.setBrush(Qt::NoBrush);
            // The upper half of an ellipse, which ends at the height 7.5 on both sides. The two
            // short lines carry it down to 9, the top of the lock's body.
            p.drawArc(QRectF(6.5, 3.5, 7, 8), 0, 180 * 16);
            p.drawLine(QPointF(6.5, 7.5), QPointF(6.5, 9));
            p.drawLine(QPointF(13.5, 7.5), QPointF(13.5, 9));
            p.setPen(Qt::NoPen);
            p.setBrush(Palette::ink);
            p.drawRoundedRect(QRectF(4.5, 9, 11, 8), 1.5, 1.5);
        });
    });
    // The time field's clock and the opening-hours card's copy mark.
    addImage(QStringLiteral("images/clock"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
            p.drawPolyline(QPolygonF({ QPointF(10, 6), QPointF(10, 10), QPointF(13, 11.5) }));
        });
    });
    addImage(QStringLiteral("images/copy"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(7, 7, 9, 10), 1.5, 1.5);
            p.drawPolyline(QPolygonF({ QPointF(13, 4.5), QPointF(4.5, 4.5), QPointF(4.5, 14) }));
        });
    });
    // The file viewer's tools.
    for (const auto &[name, turn] :
        { std::pair { "images/rotate_right", 1 }, std::pair { "images/rotate_left", -1 } }) {
        addImage(QLatin1String(name), [turn = turn](int scale) {
            return sketch(scale, [turn](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.8));
                p.setBrush(Qt::NoBrush);
                // Mirrors the right turn into the left one: x becomes 20 - x, so 7.5 is drawn at
                // 12.5. Without the shift by 20 the mirrored picture would lie left of the canvas.
                if (turn < 0) {
                    p.translate(20, 0);
                    p.scale(-1, 1);
                }
                // Three quarters of a circle, clockwise from the top at (10, 4), which leaves the
                // upper left quarter open. The arrow's tip sits on that starting point.
                p.drawArc(QRectF(4, 4, 12, 12), 90 * 16, -270 * 16);
                p.drawPolyline(QPolygonF({ QPointF(7.5, 1.5), QPointF(10, 4), QPointF(7.5, 6.5) }));
            });
        });
    }
    addImage(QStringLiteral("images/print"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(6, 3, 8, 4));
            p.drawRoundedRect(QRectF(3, 7, 14, 7), 1.5, 1.5);
            p.drawRect(QRectF(6, 11, 8, 6));
        });
    });
    addImage(QStringLiteral("images/expand_window"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.6));
            p.drawPolyline(QPolygonF({ QPointF(4, 8), QPointF(4, 4), QPointF(8, 4) }));
            p.drawPolyline(QPolygonF({ QPointF(12, 4), QPointF(16, 4), QPointF(16, 8) }));
            p.drawPolyline(QPolygonF({ QPointF(16, 12), QPointF(16, 16), QPointF(12, 16) }));
            p.drawPolyline(QPolygonF({ QPointF(8, 16), QPointF(4, 16), QPointF(4, 12) }));
        });
    });
    addImage(QStringLiteral("images/contrast"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
            p.setPen(Qt::NoPen);
            p.setBrush(Palette::ink);
            // A half turn counter-clockwise from the top fills the left half. The rectangle is
            // that of the ring, 10 - 6.5 to 10 + 6.5, so the two edges agree.
            p.drawPie(QRectF(3.5, 3.5, 13, 13), 90 * 16, 180 * 16);
        });
    });
    addImage(QStringLiteral("images/brightness"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(10, 10), 3.5, 3.5);
            for (int ray = 0; ray < 8; ++ray) {
                // Each ray starts again from the plain grid. Without save and restore the shifts
                // and turns would add up and the later rays would leave the picture.
                p.save();
                p.translate(10, 10);
                p.rotate(ray * 45);
                // Points up from the middle before the turn: ray 0 is at the top, ray 2, turned by
                // 90, at the right. Its start at 6 leaves a gap to the disc of radius 3.5.
                p.drawLine(QPointF(0, -6), QPointF(0, -8));
                p.restore();
            }
        });
    });
    addImage(QStringLiteral("images/grayscale"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(Qt::NoPen);
            for (int band = 0; band < 4; ++band) {
                // With no saturation only the brightness counts: 40, 100, 160 and 220 from left to
                // right. It may not pass 255, which limits how many bands this step allows.
                p.setBrush(QColor::fromHsv(0, 0, 40 + band * 60));
                // Each band begins where the one before ends, at 3, 6.5, 10 and 13.5, and the last
                // closes at 17.
                p.drawRect(QRectF(3 + band * 3.5, 4, 3.5, 12));
            }
        });
    });
    addImage(QStringLiteral("images/crop"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.6));
            p.drawPolyline(QPolygonF({ QPointF(6, 2.5), QPointF(6, 14), QPointF(17.5, 14) }));
            p.drawPolyline(QPolygonF({ QPointF(2.5, 6), QPointF(14, 6), QPointF(14, 17.5) }));
        });
    });
    addImage(QStringLiteral("images/erase"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(
                QPolygonF({ QPointF(11, 3.5), QPointF(17, 9.5), QPointF(10, 16.5), QPointF(4, 10.5) }));
            p.drawLine(QPointF(7.5, 7), QPointF(13.5, 13));
            p.drawLine(QPointF(10, 16.5), QPointF(17, 16.5));
        });
    });
    addImage(QStringLiteral("images/approve"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            // Green by itself, while the theme's icon named "approve" has the same tick in the
            // common ink.
            p.setPen(roundPen(QColor(0x3c, 0xa5, 0x5c), 2.2));
            p.drawPolyline(QPolygonF({ QPointF(4.5, 10.5), QPointF(8.3, 14.3), QPointF(15.5, 6) }));
        });
    });
    addImage(QStringLiteral("images/disapprove"),
        [](int scale) { return sketch(scale, [](QPainter &p) { drawCross(p, Palette::alert, 2.2, 5); }); });
    // A batch's answered tenders: through, or through with errors or warnings.
    addImage(QStringLiteral("images/verified"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x3c, 0xa5, 0x5c));
            p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
            p.setPen(roundPen(Qt::white, 2));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(QPolygonF({ QPointF(6, 10.3), QPointF(8.8, 13.1), QPointF(14, 7.3) }));
        });
    });
    addImage(QStringLiteral("images/unverified"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xe0, 0x8a, 0x1e));
            p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
            p.setPen(roundPen(Qt::white, 2));
            p.drawLine(QPointF(10, 5.5), QPointF(10, 11));
            p.drawPoint(QPointF(10, 14.3));
        });
    });
    addImage(QStringLiteral("images/edit"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            p.setPen(roundPen(Palette::ink, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(QPolygonF({ QPointF(13.5, 3.5), QPointF(16.5, 6.5), QPointF(7, 16),
                QPointF(3.5, 16.5), QPointF(4, 13) }));
            p.drawLine(QPointF(11.5, 5.5), QPointF(14.5, 8.5));
        });
    });
    addImage(QStringLiteral("images/ferrowone"), [](int scale) { return sketch(scale, drawMark); });
    addImage(QStringLiteral("images/ferrowone_mark"), [](int scale) {
        return sketch(scale, [](QPainter &p) {
            // The order counts: the red disc has to cover the corner of the finished tile.
            drawMark(p);
            drawUnreadMark(p);
        });
    });
    // The tab bar's expander: a double chevron that opens the bar to the
    // right or folds it back, blue under the mouse.
    for (const auto &[name, right, colour] : { std::tuple { "images/expand", true, Palette::ink },
             std::tuple { "images/expand_hover", true, QColor(0x1d, 0x97, 0xd4) },
             std::tuple { "images/collapse", false, Palette::ink },
             std::tuple { "images/collapse_hover", false, QColor(0x1d, 0x97, 0xd4) } }) {
        addImage(QLatin1String(name), [right, colour](int scale) {
            return sketch(scale, [right, colour](QPainter &p) {
                p.setPen(roundPen(colour, 1.7));
                // The sign alone turns the chevron round. Around x = 7.5 the point lies at 9.75
                // and the ends at 5.25 when opening to the right; with -4.5 they change places.
                const double tip = right ? 4.5 : -4.5;
                for (const double x : { 7.5, 12.5 })
                    p.drawPolyline(QPolygonF(
                        { QPointF(x - tip / 2, 5), QPointF(x + tip / 2, 10), QPointF(x - tip / 2, 15) }));
            });
        });
    }
    // drawLogo already takes a scale and returns an image, so it is stored as it is. The picture
    // is 300 x 90 units.
    addImage(QStringLiteral("logo"), drawLogo);

    // Icons of the "ferrow" theme.
    const QHash<QString, Sketch> icons = {
        { QStringLiteral("next"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.8));
                p.drawPolyline(QPolygonF({ QPointF(8, 4.5), QPointF(13.5, 10), QPointF(8, 15.5) }));
            } },
        { QStringLiteral("close"), [](QPainter &p) { drawCross(p, Palette::ink, 1.8, 5); } },
        { QStringLiteral("search"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.8));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(8.5, 8.5), 5, 5);
                p.drawLine(QPointF(12.3, 12.3), QPointF(16.2, 16.2));
            } },
        { QStringLiteral("previous"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.8));
                p.drawPolyline(QPolygonF({ QPointF(12, 4.5), QPointF(6.5, 10), QPointF(12, 15.5) }));
            } },
        { QStringLiteral("first"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.8));
                p.drawPolyline(QPolygonF({ QPointF(13, 4.5), QPointF(7.5, 10), QPointF(13, 15.5) }));
                p.drawLine(QPointF(5, 4.5), QPointF(5, 15.5));
            } },
        { QStringLiteral("last"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.8));
                p.drawPolyline(QPolygonF({ QPointF(7, 4.5), QPointF(12.5, 10), QPointF(7, 15.5) }));
                p.drawLine(QPointF(15, 4.5), QPointF(15, 15.5));
            } },
        { QStringLiteral("refresh"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.8));
                p.setBrush(Qt::NoBrush);
                // Starts at 30 degrees and spans 300, so the gap of 60 degrees is on the right,
                // where the arrow head is drawn.
                p.drawArc(QRectF(4, 4, 12, 12), 30 * 16, 300 * 16);
                p.drawPolyline(QPolygonF({ QPointF(15.5, 3.5), QPointF(15.5, 7.5), QPointF(11.5, 7.5) }));
            } },
        { QStringLiteral("columns"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.6));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(3.5, 4.5, 13, 11));
                p.drawLine(QPointF(7.8, 4.5), QPointF(7.8, 15.5));
                p.drawLine(QPointF(12.2, 4.5), QPointF(12.2, 15.5));
            } },
        { QStringLiteral("export"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.8));
                p.drawLine(QPointF(10, 13), QPointF(10, 3.5));
                p.drawPolyline(QPolygonF({ QPointF(6.5, 7), QPointF(10, 3.5), QPointF(13.5, 7) }));
                p.drawPolyline(
                    QPolygonF({ QPointF(4, 11), QPointF(4, 16), QPointF(16, 16), QPointF(16, 11) }));
            } },
        { QStringLiteral("scanner"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(QRectF(3, 9, 14, 7), 1.5, 1.5);
                p.drawLine(QPointF(5, 12.5), QPointF(15, 12.5));
                p.drawLine(QPointF(6, 9), QPointF(12, 4));
            } },
        { QStringLiteral("camera"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(QRectF(3, 6, 14, 10), 1.5, 1.5);
                p.drawEllipse(QPointF(10, 11), 3, 3);
                p.drawLine(QPointF(7, 6), QPointF(8.5, 4));
                p.drawLine(QPointF(8.5, 4), QPointF(11.5, 4));
                p.drawLine(QPointF(11.5, 4), QPointF(13, 6));
            } },
        { QStringLiteral("clear"), [](QPainter &p) { drawCross(p, Palette::ink, 1.6, 6); } },
        { QStringLiteral("add"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.8));
                p.drawLine(QPointF(10, 4), QPointF(10, 16));
                p.drawLine(QPointF(4, 10), QPointF(16, 10));
            } },
        { QStringLiteral("delete"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.6));
                p.setBrush(Qt::NoBrush);
                p.drawLine(QPointF(4, 5.5), QPointF(16, 5.5));
                p.drawPolyline(
                    QPolygonF({ QPointF(6, 5.5), QPointF(7, 16), QPointF(13, 16), QPointF(14, 5.5) }));
                p.drawLine(QPointF(8.5, 3.5), QPointF(11.5, 3.5));
            } },
        { QStringLiteral("approve"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 2.0));
                p.drawPolyline(QPolygonF({ QPointF(4.5, 10.5), QPointF(8.3, 14.3), QPointF(15.5, 6) }));
            } },
        { QStringLiteral("view"), drawEye },
        { QStringLiteral("drawer"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.8));
                for (const double y : { 6.0, 10.0, 14.0 })
                    p.drawLine(QPointF(4, y), QPointF(16, y));
            } },
        { QStringLiteral("config"),
            [](QPainter &p) {
                // A cog: eight teeth round a ring.
                p.setPen(roundPen(Palette::ink, 2.2));
                for (int tooth = 0; tooth < 8; ++tooth) {
                    // A step of pi / 4 spreads the eight teeth evenly; tooth 0 runs from (15.2,
                    // 10) to (17, 10). The ring of radius 4.6 reaches 5.4 with half its pen, so
                    // the teeth, which start at 5.2, grow out of it without a gap.
                    const double angle = tooth * std::numbers::pi / 4;
                    p.drawLine(QPointF(10 + 5.2 * std::cos(angle), 10 + 5.2 * std::sin(angle)),
                        QPointF(10 + 7 * std::cos(angle), 10 + 7 * std::sin(angle)));
                }
                p.setPen(roundPen(Palette::ink, 1.6));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(10, 10), 4.6, 4.6);
                p.drawEllipse(QPointF(10, 10), 1.6, 1.6);
            } },
        { QStringLiteral("upload"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.8));
                p.drawLine(QPointF(10, 14), QPointF(10, 4));
                p.drawPolyline(QPolygonF({ QPointF(6, 8), QPointF(10, 4), QPointF(14, 8) }));
                p.drawLine(QPointF(4, 16.5), QPointF(16, 16.5));
            } },
        { QStringLiteral("edit"),
            [](QPainter &p) {
                // A pencil leaning to the right.
                p.setPen(roundPen(Palette::ink, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawPolygon(QPolygonF({ QPointF(4, 16), QPointF(5, 12.5), QPointF(13, 4.5),
                    QPointF(15.5, 7), QPointF(7.5, 15) }));
                p.drawLine(QPointF(11.5, 6), QPointF(14, 8.5));
            } },
        { QStringLiteral("save_photo"),
            [](QPainter &p) {
                // A diskette: its shutter at the top, its label below.
                p.setPen(roundPen(Palette::ink, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawPolygon(QPolygonF({ QPointF(3.5, 3.5), QPointF(13.5, 3.5), QPointF(16.5, 6.5),
                    QPointF(16.5, 16.5), QPointF(3.5, 16.5) }));
                p.drawPolyline(QPolygonF({ QPointF(6.5, 3.5), QPointF(6.5, 7.5), QPointF(12.5, 7.5),
                    QPointF(12.5, 3.5) }));
                p.drawRect(QRectF(6, 11, 8, 5.5));
            } },
        { QStringLiteral("copy"),
            [](QPainter &p) {
                // Two sheets, one over the other.
                p.setPen(roundPen(Palette::ink, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(QRectF(7, 7, 9, 10), 1.2, 1.2);
                p.drawPolyline(QPolygonF({ QPointF(4, 13), QPointF(4, 3.5), QPointF(12, 3.5) }));
            } },
        { QStringLiteral("photo"),
            [](QPainter &p) {
                // A picture: a sun over a hill in a frame.
                p.setPen(roundPen(Palette::ink, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(QRectF(3, 4.5, 14, 11), 1.5, 1.5);
                p.drawEllipse(QPointF(7.5, 8.5), 1.5, 1.5);
                p.drawPolyline(QPolygonF({ QPointF(3.5, 14.5), QPointF(9, 10), QPointF(12, 12.5),
                    QPointF(14, 11), QPointF(16.5, 13.5) }));
            } },
        { QStringLiteral("print"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(QPolygonF({ QPointF(6, 7.5), QPointF(6, 3.5), QPointF(14, 3.5), QPointF(14, 7.5) }));
                p.drawPolyline(QPolygonF({ QPointF(6, 14), QPointF(3.5, 14), QPointF(3.5, 7.5),
                    QPointF(16.5, 7.5), QPointF(16.5, 14), QPointF(14, 14) }));
                p.drawRect(QRectF(6, 11, 8, 5.5));
            } },
        { QStringLiteral("menu"),
            [](QPainter &p) {
                // Three dots one above the other.
                p.setPen(Qt::NoPen);
                p.setBrush(Palette::ink);
                for (const double y : { 5.0, 10.0, 15.0 })
                    p.drawEllipse(QPointF(10, y), 1.6, 1.6);
            } },
        { QStringLiteral("up"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.8));
                p.drawLine(QPointF(10, 16), QPointF(10, 4.5));
                p.drawPolyline(QPolygonF({ QPointF(5.5, 9), QPointF(10, 4.5), QPointF(14.5, 9) }));
            } },
        { QStringLiteral("down"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.8));
                p.drawLine(QPointF(10, 4), QPointF(10, 15.5));
                p.drawPolyline(QPolygonF({ QPointF(5.5, 11), QPointF(10, 15.5), QPointF(14.5, 11) }));
            } },
        { QStringLiteral("send"),
            [](QPainter &p) {
                // A paper plane flying right.
                p.setPen(roundPen(Palette::ink, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawPolygon(QPolygonF({ QPointF(3, 4), QPointF(17, 10), QPointF(3, 16), QPointF(5.5, 10) }));
                p.drawLine(QPointF(5.5, 10), QPointF(11, 10));
            } },
        { QStringLiteral("send_via_email"),
            [](QPainter &p) {
                // An envelope.
                p.setPen(roundPen(Palette::ink, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(QRectF(3, 5, 14, 10), 1.2, 1.2);
                p.drawPolyline(QPolygonF({ QPointF(3.5, 5.5), QPointF(10, 11), QPointF(16.5, 5.5) }));
            } },
        { QStringLiteral("invoice"),
            [](QPainter &p) {
                // A sheet with lines and a dollar sign's bar.
                p.setPen(roundPen(Palette::ink, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawPolygon(QPolygonF({ QPointF(5, 3), QPointF(12.5, 3), QPointF(15.5, 6), QPointF(15.5, 17),
                    QPointF(5, 17) }));
                for (const double y : { 8.0, 11.0, 14.0 })
                    p.drawLine(QPointF(7.5, y), QPointF(13, y));
            } },
        { QStringLiteral("complete"),
            [](QPainter &p) {
                // A tick in a ring.
                p.setPen(roundPen(Palette::ink, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(10, 10), 7, 7);
                p.drawPolyline(QPolygonF({ QPointF(6.5, 10.5), QPointF(9, 13), QPointF(13.5, 7.5) }));
            } },
        { QStringLiteral("available"),
            [](QPainter &p) {
                // A clock face: the time is open.
                p.setPen(roundPen(Palette::ink, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(10, 10), 7, 7);
                p.drawPolyline(QPolygonF({ QPointF(10, 5.5), QPointF(10, 10), QPointF(13.5, 12) }));
            } },
        { QStringLiteral("check"),
            [](QPainter &p) {
                p.setPen(roundPen(Palette::ink, 1.8));
                p.drawPolyline(QPolygonF({ QPointF(4.5, 10.5), QPointF(8.3, 14.3), QPointF(15.5, 6) }));
            } },
    };
    for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
        // A copy, since the table of icons is gone when the drawing runs. The hash yields its
        // entries in no fixed order, which does not matter, as each goes in under its own key.
        const Sketch draw = it.value();
        addImage(
            QStringLiteral("icons/ferrow/") + it.key(), [draw](int scale) { return sketch(scale, draw); });
    }
    // The menus' icons: a brand-coloured badge with the initials of the
    // kind ("fuel_card_transaction" gives "FC", "driver" gives "Dr") cut
    // out of it, so that an icon tinted one colour (the tab rail draws its
    // icons white) keeps its letters: only the badge takes the tint, and
    // the letters show what lies under the icon.
    const char *badges[] = { "driver", "truck", "trailer", "fuel_card_transaction", "toll", "vendor", "user",
        "driver_group", "order_group", "customer_group", "order", "planning", "location", "customer",
        "carrier", "ticket", "accident", "claim", "inspection", "vehicle_inspection", "maintenance",
        "accounting", "settlement", "deductions", "express_code", "account", "quickbooks", "charges",
        "trucks_report", "dispatch_report", "released_trailers_report", "ifta", "movement_history",
        "drop_trailer_report", "mileage-report", "ai", "parts", "services", "warehouse", "stock_order",
        "work_order", "transition_orders", "multipoint_inspection", "calc", "change_log",
        "send_sms", "send_email", "update", "terms_and_condition", "privacy_policy", "info", "eld",
        // The record pages' tabs ("tab_general" gives "Ge").
        "tab_general", "tab_files", "tab_comments", "tab_photos", "tab_charges", "tab_express_codes",
        "tab_fuel_card_transactions", "tab_stops", "tab_movements", "tab_maintenances", "tab_ltl",
        "tab_log", "tab_cargo_dimensions", "tab_billing", "tab_bids", "tab_verification", "tab_violations",
        "pto", "pmi", "odometer", "inventory", "insurance", "extra_pay", "trailer_pool", "tab_cross_reference",
        "tab_orders", "highlighting", "widgets", "log",
        // The order's action buttons.
        "dispatch", "hold", "roll_back", "void",
        // The preferences' tabs that no kind names.
        "factoring", "edi", "load_board", "api_keys", "admin" };
    // Runs after the icons, so a name added here that an icon already has would replace that icon.
    for (const char *name : badges) {
        QString kind = QString::fromLatin1(name);
        // Only the lettering loses the prefix; the key below keeps the full name. With the prefix
        // left in, the initials of all the tabs would begin with a T.
        kind.remove(QRegularExpression(QStringLiteral("^tab_")));
        // Some names use a hyphen ("mileage-report"), so both separators count. Words after the
        // second have no effect on the letters.
        const QStringList words = kind.split(QRegularExpression(QStringLiteral("[_-]")));
        // A single word gives its first two letters: "driver" becomes "Dr". Names may share
        // letters, as "truck" and "trailer" both give "Tr"; their keys still keep them apart.
        QString initials = words.size() > 1 ? words.at(0).left(1) + words.at(1).left(1)
                                            : words.at(0).left(1).toUpper() + words.at(0).mid(1, 1);
        initials[0] = initials.at(0).toUpper();
        addImage(QStringLiteral("icons/ferrow/") + QLatin1String(name), [initials](int scale) {
            return sketch(scale, [initials](QPainter &p) { drawBadge(p, initials); });
        });
    }
    return drawings;
}

} // namespace

// Paints the image anew at each call and keeps no copy, so a caller that needs it often should
// hold on to the result. An empty path or one with a misspelt name gives a null QImage, which the
// caller can test with isNull().
QImage Artwork::draw(const QString &resourcePath)
{
    // Built by the first call and kept until the program ends. The functions read fontFamily only
    // when they run, so fonts loaded after that first call still take effect.
    static const QHash<QString, Drawing> drawings = catalogue();
    const std::optional<Address> address = parse(resourcePath);
    if (!address)
        return {};
    const auto it = drawings.constFind(address->key);
    // The key alone is not enough: "images/close.9.png" has a known key but asks for a nine-patch
    // where the entry is a plain image, so it gets nothing.
    if (it == drawings.cend() || it->ninePatch != address->ninePatch)
        return {};
    return it->draw(address->scale);
}

// Registers the three faces with Qt and keeps the family name that drawLogo and drawBadge use. It
// needs a running QGuiApplication, as QFontDatabase does. True means that a family name is known,
// not that all three files were loaded.
bool Artwork::loadFonts(const QString &fontFolder)
{
    for (const char *file : { "Roboto-Regular.ttf", "Roboto-Medium.ttf", "Roboto-Light.ttf" }) {
        // Gives -1 for a file that is absent or is no font. The loop goes on, so the remaining
        // faces are still registered.
        const int id = QFontDatabase::addApplicationFont(QDir(fontFolder).filePath(QLatin1String(file)));
        // The first face that loads names the family, and later ones do not change it; they are
        // registered so that Qt can find the medium and light weights. A repeated call keeps the
        // name found before.
        if (id >= 0 && fontFamily.isEmpty())
            fontFamily = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return !fontFamily.isEmpty();
}
