/*
 * Paints the fixed 894 by 994 schematic in one pass. draw() whitens the area, wraps the painter in
 * a DiagramPainter and calls one free function per figure, each given its top edge so its
 * coordinates are offsets from it. There are six figures: the wiring to a PLL, two modulation
 * figures side by side, and three parasite figures that each pair a clean line with a disturbed
 * one. Separators are drawn last along the figure tops, plus a vertical one between the two
 * modulation figures. draw() is static and needs only a painter, so paintEvent simply forwards to
 * it.
 */
#include "gui/about/SchematicPicture.h"

#include <QPainter>

#include "gui/about/DiagramPainter.h"

namespace sorvan::gui {
namespace {

constexpr double kCaptionX = 20;
constexpr double kCaptionDrop = 28;  // from a figure's top to its caption's baseline
constexpr double kNameX = 24;        // where the names of the lines start
constexpr double kWaveStart = 200;   // where the lines of the parasite figures start
constexpr double kWaveEnd = 860;
// A high level lies 26 pixels above its low level, that is at low - 26, because screen y grows
// downward.
constexpr double kLevel = 26;  // height of a high level above its low level

// Tops of the figures, from top to bottom; the separators lie between them.
constexpr double kConnectionTop = 0;
// Separators are drawn at each of these tops, so the connection figure at 0 has none above it.
constexpr double kModulationTop = 270;
constexpr double kBounceTop = 480;
constexpr double kJitterTop = 650;
constexpr double kGlitchTop = 820;

// All x positions are fixed. The flange spans 280 to 290, and the shell widens from ±50 at x 290
// to ±62 at x 336.
void drawConnector(DiagramPainter& d, double centreY) {
  // Flange and D-shaped shell of a 9-pin socket, the row of five on the wired side.
  d.polygon({{280, centreY - 74}, {290, centreY - 74}, {290, centreY + 74}, {280, centreY + 74}},
            QColor(235, 235, 235));
  d.polygon({{290, centreY - 50}, {336, centreY - 62}, {336, centreY + 62}, {290, centreY + 50}},
            QColor(250, 250, 250));
  // (i - 2) * 22 gives five sockets at -44, -22, 0, 22 and 44 around the centre.
  for (int i = 0; i < 5; ++i) d.socket({322, centreY + (i - 2) * 22.0});
  // (i - 1.5) * 22 gives -33, -11, 11 and 33, so the row of four sits staggered between the five.
  for (int i = 0; i < 4; ++i) d.socket({304, centreY + (i - 1.5) * 22.0});
  d.label({284, centreY - 80}, "SUBD9 Female", Qt::AlignLeft | Qt::AlignBottom);
}

void drawConnection(DiagramPainter& d, double top) {
  d.caption({kCaptionX, top + kCaptionDrop}, "Fig. 1 : Connection to a PLL");
  const double centreY = top + 140;
  d.box({60, centreY - 85, 220, 170});
  d.largeLabel({165, centreY}, "Dovo module");
  drawConnector(d, centreY);

  const QRectF pll(560, centreY - 70, 160, 140);
  d.box(pll);
  d.largeLabel(pll.center(), "PLL");
  // These y values match the sockets at x 322 for i = 0, 1 and 4. Junction dots and wires
  // therefore start on those sockets' centres.
  const double pinY[] = {centreY - 44, centreY - 22, centreY + 44};  // pins 1, 2 and 5
  const char* const pinNames[] = {"1", "2", "5"};
  for (int i = 0; i < 3; ++i) {
    d.junction({322, pinY[i]});
    d.label({348, pinY[i] - 2}, pinNames[i], Qt::AlignLeft | Qt::AlignBottom);
  }
  // Both signal wires run straight across from the socket to the PLL's left edge at x 560.
  d.wire({{322, pinY[0]}, {pll.left(), pinY[0]}});
  d.wire({{322, pinY[1]}, {pll.left(), pinY[1]}});
  d.label({pll.left() + 8, pinY[0]}, "FSK", Qt::AlignLeft | Qt::AlignVCenter);
  d.label({pll.left() + 8, pinY[1]}, "ASK", Qt::AlignLeft | Qt::AlignVCenter);

  // The ground level lies 104 below the centre, under the module box that ends at +85. Both ground
  // symbols share it, so they line up.
  const double groundY = centreY + 104;
  d.wire({{322, pinY[2]}, {420, pinY[2]}, {420, groundY}});
  d.ground({420, groundY});
  d.label({438, groundY + 5}, "GND", Qt::AlignLeft | Qt::AlignVCenter);
  // This wire runs from the PLL's bottom centre down to the shared ground level.
  d.wire({{pll.center().x(), pll.bottom()}, {pll.center().x(), groundY}});
  d.ground({pll.center().x(), groundY});
  d.label({pll.center().x() + 18, groundY + 5}, "GND", Qt::AlignLeft | Qt::AlignVCenter);

  d.label({pll.right() - 8, centreY}, "RF", Qt::AlignRight | Qt::AlignVCenter);
  // The RF wire goes right to x 800, then 40 up to the antenna's foot.
  d.wire({{pll.right(), centreY}, {800, centreY}, {800, centreY - 40}});
  d.antenna({800, centreY - 40});
}

// One modulation figure: the FSK and ASK lines, one of them carrying the data after the
// settle time.
void drawModulation(DiagramPainter& d, double left, double top, const char* caption,
                    bool dataOnFsk) {
  // `left` offsets the whole figure, 0 or 447, so two figures fit side by side. `stop` (+425)
  // stays inside each half.
  d.caption({left + kCaptionX, top + kCaptionDrop}, caption);
  const double start = left + 70, rise = left + 110, settled = left + 220, end = left + 390,
               stop = left + 425;
  const double fskLow = top + 100, askLow = top + 150;
  d.label({left + kNameX, fskLow - kLevel / 2}, "FSK", Qt::AlignLeft | Qt::AlignVCenter, true);
  d.label({left + kNameX, askLow - kLevel / 2}, "ASK", Qt::AlignLeft | Qt::AlignVCenter, true);
  // The line carrying data is high from rise to settled, then hatched up to end, then low. The
  // other line differs by figure. In the FSK figure, ASK is high from settled to end. In the ASK
  // figure, FSK is high from rise to end.
  if (dataOnFsk) {
    d.squareWave(start, settled, fskLow, fskLow - kLevel, false, {rise});
    d.hatchedData({settled, fskLow - kLevel, end - settled, kLevel});
    d.squareWave(end, stop, fskLow, fskLow - kLevel, false, {});
    d.squareWave(start, stop, askLow, askLow - kLevel, false, {settled, end});
  } else {
    d.squareWave(start, stop, fskLow, fskLow - kLevel, false, {rise, end});
    d.squareWave(start, settled, askLow, askLow - kLevel, false, {});
    d.hatchedData({settled, askLow - kLevel, end - settled, kLevel});
    d.squareWave(end, stop, askLow, askLow - kLevel, false, {});
  }
  // Guides run from 12 above the FSK high level to 10 below the ASK low level, tying the three
  // instants across both lines.
  for (double x : {rise, settled, end}) d.guide(x, fskLow - kLevel - 12, askLow + 10);
  d.dimension(rise, settled, askLow + 20, "Settle time");
}

// A parasite figure's two lines: without the parasite above, with it below.
struct PairOfLines {
  // The y of each line's low level. Its high level is that value minus kLevel.
  double upperLow;
  double lowerLow;
};

PairOfLines drawNames(DiagramPainter& d, double top, const char* without, const char* with) {
  // Low levels 76 and 124 below the top are 48 apart, which leaves 22 pixels between the upper low
  // and the lower high.
  const PairOfLines lines{top + 76, top + 124};
  d.label({kNameX, lines.upperLow - kLevel / 2}, without, Qt::AlignLeft | Qt::AlignVCenter);
  d.label({kNameX, lines.lowerLow - kLevel / 2}, with, Qt::AlignLeft | Qt::AlignVCenter);
  return lines;
}

void drawBounce(DiagramPainter& d, double top) {
  d.caption({kCaptionX, top + kCaptionDrop}, "Fig. 4 : Bounce");
  const PairOfLines lines = drawNames(d, top, "Without bounce", "With bounce (B)");
  // Trace with b = 30, starting low: high at 340, low at 370, high at 400, low at 640, high at
  // 670, low at 700. With six edges the line ends low, like the clean line.
  const double rise = 340, fall = 640, b = 30;
  d.squareWave(kWaveStart, kWaveEnd, lines.upperLow, lines.upperLow - kLevel, false, {rise, fall});
  d.squareWave(kWaveStart, kWaveEnd, lines.lowerLow, lines.lowerLow - kLevel, false,
               {rise, rise + b, rise + 2 * b, fall, fall + b, fall + 2 * b});
  for (double x : {rise, rise + b, rise + 2 * b, fall, fall + b, fall + 2 * b}) {
    d.guide(x, lines.lowerLow - kLevel, lines.lowerLow + 14);
  }
  // These guides join each clean edge to the first bounced edge below it.
  d.guide(rise, lines.upperLow, lines.lowerLow - kLevel);
  d.guide(fall, lines.upperLow, lines.lowerLow - kLevel);
  for (double edge : {rise, fall}) {
    // Two chained B dimensions per transition mark the two bounce intervals.
    d.dimension(edge, edge + b, lines.lowerLow + 10, "B");
    d.dimension(edge + b, edge + 2 * b, lines.lowerLow + 10, "B");
  }
}

void drawJitter(DiagramPainter& d, double top) {
  d.caption({kCaptionX, top + kCaptionDrop}, "Fig. 5 : Jitter");
  const PairOfLines lines = drawNames(d, top, "Without jitter", "With jitter (J)");
  // With j = 50, the falling edge may land anywhere from 590 to 690. That span is drawn as the
  // edge window.
  const double rise = 340, fall = 640, j = 50;
  d.squareWave(kWaveStart, kWaveEnd, lines.upperLow, lines.upperLow - kLevel, false, {rise, fall});
  const double high = lines.lowerLow - kLevel;
  // The disturbed line rises at 340 and stops at 590. The window follows, then the line continues
  // low from 690.
  d.squareWave(kWaveStart, fall - j, lines.lowerLow, high, false, {rise});
  d.edgeWindow(fall - j, fall + j, lines.lowerLow, high);
  d.squareWave(fall + j, kWaveEnd, lines.lowerLow, high, false, {});
  // The guide at the nominal fall crosses both lines, from 8 above the upper high level.
  d.guide(fall, lines.upperLow - kLevel - 8, lines.lowerLow + 14);
  d.guide(rise, lines.upperLow, high);
  // Both offsets start at the nominal fall and point outward, to 590 and 690.
  d.offset(fall, fall - j, lines.lowerLow + 12, "-J");
  d.offset(fall, fall + j, lines.lowerLow + 12, "+J");
}

void drawGlitch(DiagramPainter& d, double top) {
  d.caption({kCaptionX, top + kCaptionDrop}, "Fig. 6 : Glitch");
  const PairOfLines lines = drawNames(d, top, "Without glitch", "With glitch (G)");
  // Bits are bounded at 260, 500 and 740. The glitch starts 80 after bit n begins and is 34 wide.
  const double bitStart = 260, bitN = 500, bitEnd = 740, after = 80, g = 34;
  d.label({(bitStart + bitN) / 2, top + 34}, "Bit n-1", Qt::AlignCenter, true);
  d.label({(bitN + bitEnd) / 2, top + 34}, "Bit n", Qt::AlignCenter, true);
  for (double x : {bitStart, bitN, bitEnd}) d.guide(x, top + 44, lines.lowerLow + 30);
  d.squareWave(kWaveStart, kWaveEnd, lines.upperLow, lines.upperLow - kLevel, true, {bitN});
  // Starting high, the line falls at 500, rises at 580 and falls at 614, giving a 34-pixel high
  // pulse inside bit n.
  d.squareWave(kWaveStart, kWaveEnd, lines.lowerLow, lines.lowerLow - kLevel, true,
               {bitN, bitN + after, bitN + after + g});
  d.guide(bitN + after, lines.lowerLow - kLevel, lines.lowerLow + 14);
  d.guide(bitN + after + g, lines.lowerLow - kLevel, lines.lowerLow + 14);
  d.dimension(bitN, bitN + after, lines.lowerLow + 10, "after");
  d.dimension(bitN + after, bitN + after + g, lines.lowerLow + 10, "G");
}

}  // namespace

// The fixed size equals the drawn area, so a scroll area holding the widget scrolls instead of
// stretching it.
SchematicPicture::SchematicPicture(QWidget* parent) : QWidget(parent) {
  setObjectName("schematicPicture");
  setFixedSize(kWidth, kHeight);
}

void SchematicPicture::draw(QPainter& painter) {
  // The picture gets its own opaque background, whatever device it is drawn on.
  painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
  DiagramPainter d(painter);
  drawConnection(d, kConnectionTop);
  drawModulation(d, 0, kModulationTop, "Fig. 2 : FSK modulation", true);
  // The second modulation figure starts at 447, half the width.
  drawModulation(d, kWidth / 2.0, kModulationTop, "Fig. 3 : ASK modulation", false);
  drawBounce(d, kBounceTop);
  drawJitter(d, kJitterTop);
  drawGlitch(d, kGlitchTop);
  // Horizontal separators stop 10 pixels short of each side.
  for (double y : {kModulationTop, kBounceTop, kJitterTop, kGlitchTop}) {
    d.separator({10, y}, {kWidth - 10.0, y});
  }
  // The vertical divider sits at x 447, 10 pixels inside the modulation band at each end.
  d.separator({kWidth / 2.0, kModulationTop + 10}, {kWidth / 2.0, kBounceTop - 10});
}

void SchematicPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  draw(painter);
}

}  // namespace sorvan::gui
