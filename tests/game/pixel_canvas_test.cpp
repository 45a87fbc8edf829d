// The clock box's pixels as the eye checks them, at pixel ratios 1, 1.5 and
// 2: each hand at every dial position is one unbroken stroke of its width;
// the ring and the marks have their widths; and over the stopwatch's ticks
// every pixel is the colour of the last stroke that covers it, so an erased
// hand leaves exactly the face, the hands show where they stand, and the
// ring and marks stay as drawn.
#include "pixel_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "clock_face.h"
#include "fakes.h"
#include "form1.h"
#include "stopwatch.h"

namespace pamuroko::testing {
namespace {

constexpr double twipsPerPixel = 15;  // at ratio 1
constexpr Colour background = 0xF0F0F0;
constexpr Colour unpainted = 0x123456;  // none of the clock's colours

std::uint32_t word(Colour colour) { return 0xFF000000U | colour; }

// The box at a pixel ratio: its device size and device pixels a twip.
struct Ratio {
  double ratio;
  int size() const { return static_cast<int>(std::lround(1800 / twipsPerPixel * ratio)); }
  double k() const { return ratio / twipsPerPixel; }
  double pen(int drawWidth) const { return drawWidth * ratio; }  // device pixels
};

std::string nameOf(const ::testing::TestParamInfo<double>& info) {
  std::string name = "ratio_" + std::to_string(info.param);
  name.erase(name.find_last_not_of('0') + 1);
  for (char& c : name)
    if (c == '.') c = '_';
  if (name.back() == '_') name.pop_back();
  return name;
}

std::size_t indexOf(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// A copy of a canvas's pixels.
struct Picture {
  int width = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[indexOf(x, y, width)]; }
};

Picture pictureOf(const PixelCanvas& canvas) {
  const auto count = static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height());
  return {canvas.width(), std::vector<std::uint32_t>(canvas.pixels(), canvas.pixels() + count)};
}

// One stroke as the stopwatch gives it: a line, or the hub's outline.
struct Stroke {
  bool circle = false;
  Point from{};
  Point to{};
  int radius = 0;
  int drawWidth = 1;
  Colour colour = colours::black;
  auto key() const { return std::make_tuple(circle, from.x, from.y, to.x, to.y, radius, drawWidth); }
};

// The pixels a stroke paints, drawn alone on a blank box: their indices.
std::vector<std::size_t> footprintOf(const Stroke& stroke, const Ratio& r) {
  PixelCanvas canvas;
  canvas.reset(r.size(), r.size(), r.k(), unpainted);
  canvas.setDrawWidth(stroke.drawWidth);
  if (stroke.circle)
    canvas.circle(stroke.from, stroke.radius, stroke.colour);
  else
    canvas.line(stroke.from, stroke.to, stroke.colour);
  canvas.commit();
  const Picture picture = pictureOf(canvas);
  std::vector<std::size_t> painted;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    if (picture.pixels[i] != word(unpainted)) painted.push_back(i);
  return painted;
}

// Gives every command to the canvas and keeps the strokes among them.
class StrokeRecorder final : public Canvas {
 public:
  explicit StrokeRecorder(Canvas& canvas) : canvas_(canvas) {}
  void setDrawWidth(int pixels) override {
    drawWidth_ = pixels;
    canvas_.setDrawWidth(pixels);
  }
  void setFillStyle(FillStyle style) override { canvas_.setFillStyle(style); }
  void setFillColour(Colour colour) override { canvas_.setFillColour(colour); }
  void circle(Point centre, int radius, Colour outline) override {
    strokes.push_back({.circle = true, .from = centre, .radius = radius, .drawWidth = drawWidth_, .colour = outline});
    canvas_.circle(centre, radius, outline);
  }
  void line(Point from, Point to, Colour colour) override {
    strokes.push_back({.from = from, .to = to, .drawWidth = drawWidth_, .colour = colour});
    canvas_.line(from, to, colour);
  }
  void point(Point at, Colour colour) override { canvas_.point(at, colour); }

  std::vector<Stroke> strokes;

 private:
  Canvas& canvas_;
  int drawWidth_ = 1;
};

// The distance of a point from a segment.
double distanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Whether the pixels form one piece, touching at edges or corners.
bool onePiece(const std::vector<bool>& inked, int width) {
  std::vector<bool> seen(inked.size());
  std::vector<std::size_t> open;
  std::size_t pieces = 0;
  for (std::size_t start = 0; start < inked.size(); ++start) {
    if (!inked[start] || seen[start]) continue;
    ++pieces;
    seen[start] = true;
    open.push_back(start);
    while (!open.empty()) {
      const auto at = static_cast<int>(open.back());
      open.pop_back();
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int x = at % width + dx;
          const int y = at / width + dy;
          if (x < 0 || y < 0 || x >= width || y >= width) continue;
          const auto next = indexOf(x, y, width);
          if (inked[next] && !seen[next]) {
            seen[next] = true;
            open.push_back(next);
          }
        }
    }
  }
  return pieces == 1;
}

// How many pixel centres an interval of the given length holds, wherever it lies.
bool holdsAsManyCentres(int count, double length) {
  constexpr double slack = 1e-6;
  return count >= static_cast<int>(std::floor(length - slack)) &&
         count <= static_cast<int>(std::floor(length + slack)) + 1;
}

// The runs of a colour along a row (or a column) of a picture, from `from`
// up to but not including `to`: their lengths.
std::vector<int> runsOf(const Picture& p, std::uint32_t colour, int fixed, int from, int to, bool alongRow) {
  std::vector<int> runs;
  bool inRun = false;
  for (int i = from; i != to; i += from < to ? 1 : -1) {
    const bool is = (alongRow ? p.at(i, fixed) : p.at(fixed, i)) == colour;
    if (is && !inRun) runs.push_back(0);
    if (is) ++runs.back();
    inRun = is;
  }
  return runs;
}

class ClockPixels : public ::testing::TestWithParam<double> {
 protected:
  Ratio r{GetParam()};
};

TEST_P(ClockPixels, EachHandAtEveryPositionIsOneUnbrokenStrokeOfItsWidth) {
  struct Hand {
    const char* name;
    std::int16_t length;
    int drawWidth;
    Colour colour;
  };
  for (const Hand& hand :
       {Hand{"second", hands::secondLength, 1, colours::white}, Hand{"minute", hands::minuteLength, 2, colours::red}})
    for (int n = -1; n <= 59; ++n) {
      SCOPED_TRACE(std::string(hand.name) + " hand at " + std::to_string(n));
      PixelCanvas canvas;
      canvas.reset(r.size(), r.size(), r.k(), clockface::faceColour);
      canvas.setDrawWidth(hand.drawWidth);
      const Point end = calcclockpoint(n, hand.length);
      canvas.line(clockface::centre, end, hand.colour);
      canvas.commit();
      const Picture p = pictureOf(canvas);

      const double ax = clockface::centre.x * r.k();
      const double ay = clockface::centre.y * r.k();
      const double bx = end.x * r.k();
      const double by = end.y * r.k();
      const double half = r.pen(hand.drawWidth) / 2;
      std::vector<bool> inked(p.pixels.size());
      for (int y = 0; y < p.width; ++y)
        for (int x = 0; x < p.width; ++x) {
          const bool is = p.at(x, y) == word(hand.colour);
          inked[indexOf(x, y, p.width)] = is;
          // No ink beyond the pen, no gap within it.
          const double d = distanceToSegment(x + 0.5, y + 0.5, ax, ay, bx, by);
          if (d > half + 1e-9) {
            ASSERT_FALSE(is) << "ink at " << x << "," << y;
          }
          if (d < half - 1e-9) {
            ASSERT_TRUE(is) << "gap at " << x << "," << y;
          }
        }
      EXPECT_TRUE(onePiece(inked, p.width));

      // Across the hand, away from its ends, one run as wide as the pen
      // measured along that row or column.
      const bool steep = std::abs(by - ay) >= std::abs(bx - ax);
      const double along = steep ? std::abs(by - ay) : std::abs(bx - ax);
      const double across = r.pen(hand.drawWidth) * std::hypot(bx - ax, by - ay) / along;
      const double first = std::min(steep ? ay : ax, steep ? by : bx) + across + 1;
      const double last = std::max(steep ? ay : ax, steep ? by : bx) - across - 1;
      for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
        const std::vector<int> runs = runsOf(p, word(hand.colour), i, 0, p.width, steep);
        ASSERT_EQ(runs.size(), 1U) << (steep ? "row " : "column ") << i;
        EXPECT_TRUE(holdsAsManyCentres(runs[0], across)) << runs[0] << " pixels across, " << across << " wanted";
      }
    }
}

TEST_P(ClockPixels, TheRingRimAndMarksHaveTheirWidths) {
  PixelCanvas canvas;
  canvas.reset(r.size(), r.size(), r.k(), background);
  ClockBox(canvas).drawFace();
  canvas.commit();
  const Picture p = pictureOf(canvas);
  const int middle = static_cast<int>(clockface::centre.x * r.k());  // the pixel at or right of the centre
  // Along the row and the column through the centre, outwards to the edge on
  // each side: the face, the red rim over the ring's inner edge, then the
  // rest of the black ring (790 + 15 to 800 + 37.5 twips), then the box.
  for (const bool alongRow : {true, false})
    for (const int to : {-1, p.width}) {
      SCOPED_TRACE(std::string(alongRow ? "row" : "column") + (to < 0 ? " towards 0" : " towards the edge"));
      const std::vector<int> red = runsOf(p, word(colours::red), middle, middle, to, alongRow);
      const std::vector<int> black = runsOf(p, word(colours::black), middle, middle, to, alongRow);
      ASSERT_EQ(red.size(), 1U);
      ASSERT_EQ(black.size(), 1U);
      EXPECT_TRUE(holdsAsManyCentres(red[0], r.pen(2))) << red[0];
      EXPECT_TRUE(holdsAsManyCentres(black[0], (837.5 - 805) * r.k())) << black[0];
    }

  // The mark at 0 runs down from (900, 143) to (900, 146), three pixels wide;
  // the one at 15 from (1657, 900) to (1655, 900), two wide; the one at 1 is
  // the single point (979, 147), a square as large as one pixel.
  const auto rowThrough = [&](double twips) { return static_cast<int>(twips * r.k()); };
  const std::vector<int> heavy =
      runsOf(p, word(colours::white), rowThrough(144.5), rowThrough(850), rowThrough(950), true);
  ASSERT_EQ(heavy.size(), 1U);
  EXPECT_TRUE(holdsAsManyCentres(heavy[0], r.pen(3))) << heavy[0];
  const std::vector<int> medium =
      runsOf(p, word(colours::white), rowThrough(1656), rowThrough(850), rowThrough(950), false);
  ASSERT_EQ(medium.size(), 1U);
  EXPECT_TRUE(holdsAsManyCentres(medium[0], r.pen(2))) << medium[0];
  const int dot = static_cast<int>(std::lround(r.pen(1)));
  int white = 0;
  for (int y = rowThrough(147) - 3; y <= rowThrough(147) + 3; ++y)
    for (int x = rowThrough(979) - 3; x <= rowThrough(979) + 3; ++x) white += p.at(x, y) == word(colours::white);
  EXPECT_EQ(white, dot * dot);
}

// The stopwatch over its ticks, each handler's drawing committed at once.
struct Stopwatch {
  Ratio r;
  FakeClock clock;
  ScriptedRandom random;
  PixelCanvas canvas;
  StrokeRecorder recorder{canvas};
  Form1 form1{clock, random, recorder};
  std::int64_t start = 0;
  Picture face;
  // What the box should show: the face, and over it each stroke since.
  Picture expected;
  std::map<decltype(Stroke{}.key()), std::vector<std::size_t>> footprints;

  explicit Stopwatch(Ratio ratio) : r(ratio) {
    canvas.reset(r.size(), r.size(), r.k(), background);
    form1.form1Load();
    random.scriptIdentityDeal();
    form1.form1Activate();
    start = form1.state().kaisi.seconds;
    form1.pictokeiPaint();
    canvas.commit();
    face = expected = pictureOf(canvas);
    recorder.strokes.clear();
  }

  const std::vector<std::size_t>& footprint(const Stroke& stroke) {
    auto found = footprints.find(stroke.key());
    if (found == footprints.end()) found = footprints.emplace(stroke.key(), footprintOf(stroke, r)).first;
    return found->second;
  }

  // A tick at the elapsed time; what is wrong with the box after it, if anything.
  std::string tickAt(std::int64_t elapsed) {
    clock.set(start + elapsed);
    const Picture before = pictureOf(canvas);
    form1.timer3Tick();
    const PixelCanvas::Area area = canvas.commit();
    const Picture after = pictureOf(canvas);
    const std::vector<Stroke> strokes = std::move(recorder.strokes);
    recorder.strokes.clear();
    // What is wrong, where.
    const auto fault = [elapsed](const char* what, int x = -1, int y = -1) {
      std::string text = "at ";
      text += std::to_string(elapsed);
      text += " s: ";
      text += what;
      if (x < 0) return text;
      text += " at ";
      text += std::to_string(x);
      text += ",";
      text += std::to_string(y);
      return text;
    };

    for (const Stroke& stroke : strokes)
      for (const std::size_t i : footprint(stroke)) expected.pixels[i] = word(stroke.colour);
    // The hands drawn in this tick, as nothing later covers them.
    const Elapsed e = elapsedOf(elapsed);
    std::vector<bool> secondHand(after.pixels.size());
    std::vector<bool> minuteHand(after.pixels.size());
    for (const Stroke& stroke : strokes) {
      const bool second = stroke.colour == colours::white;
      const bool minute = stroke.colour == colours::red;
      if ((second && stroke.to != calcclockpoint(e.seconds, hands::secondLength)) ||
          (minute && stroke.to != calcclockpoint(e.minutes, hands::minuteLength)))
        return fault("a hand drawn where it does not stand");
      for (const std::size_t i : footprint(stroke)) {
        secondHand[i] = second;
        minuteHand[i] = minute;
      }
    }

    for (int y = 0; y < after.width; ++y)
      for (int x = 0; x < after.width; ++x) {
        const auto i = indexOf(x, y, after.width);
        if (after.pixels[i] != expected.pixels[i]) return fault("not the last stroke's colour", x, y);
        if (after.pixels[i] != before.pixels[i] &&
            (x < area.left || x >= area.right || y < area.top || y >= area.bottom))
          return fault("painted outside the area told", x, y);
        // Each hand where it stands, and white or red where the face is
        // not only there.
        const bool white = after.pixels[i] == word(colours::white);
        const bool red = after.pixels[i] == word(colours::red);
        if (secondHand[i] != (white && (secondHand[i] || face.pixels[i] != word(colours::white))))
          return fault("not the second hand", x, y);
        if (minuteHand[i] != (red && (minuteHand[i] || face.pixels[i] != word(colours::red))))
          return fault("not the minute hand", x, y);
        // Where the minute hand stood a minute earlier, its erase stroke
        // goes over the second hand: only the part beyond it stays white.
        const double d = std::hypot((x + 0.5) / r.k() - clockface::centre.x, (y + 0.5) / r.k() - clockface::centre.y);
        if (white && (e.seconds - e.minutes + 61) % 60 == 0 && d < hands::minuteLength)
          return fault("the second hand shows under the minute hand's erase", x, y);
        // The ring, the rim and the marks beyond the reach of the second
        // hand's round tip stay as drawn. (The heavy marks' round inner ends
        // reach in to 754 - 22.5 twips, within that tip's 735 + 7.5: there
        // the hand's erase takes the pixels they share, as it must.)
        if (d > hands::secondLength + 7.5 + 0.75 / r.k() && after.pixels[i] != face.pixels[i])
          return fault("the face changed beyond the hands", x, y);
      }
    return {};
  }
};

TEST_P(ClockPixels, EveryTickLeavesTheFaceAndTheTwoHandsWhereTheyStand) {
  Stopwatch stopwatch(r);
  std::vector<std::int64_t> times;
  // Two minutes and more: every second's position, the wrap from 59 to -1
  // at each minute, the second hand where the minute hand stood a minute
  // before (0:59, 1:00, 2:01); a second ticked twice, then skipped seconds,
  // a jump of seven minutes, the clock set back, and the hour's turn.
  for (std::int64_t t = 0; t <= 125; ++t) times.push_back(t);
  for (const std::int64_t t : {125, 127, 130, 550, 551, 300, 301, 1829, 1830, 1831, 3598, 3599, 3600, 3601})
    times.push_back(t);
  for (const std::int64_t t : times) {
    const std::string fault = stopwatch.tickAt(t);
    ASSERT_TRUE(fault.empty()) << fault;
    // The timer may tick again within the second: the box must stay as it is.
    const Picture shown = pictureOf(stopwatch.canvas);
    ASSERT_TRUE(stopwatch.tickAt(t).empty());
    ASSERT_EQ(pictureOf(stopwatch.canvas).pixels, shown.pixels) << "a tick repeated at " << t << " s changed the box";
  }
}

TEST(PixelCanvas, WritesEachWordOrder) {
  for (const auto& [order, red] :
       {std::pair{PixelCanvas::Word::abgr, 0xFF0000FFU}, std::pair{PixelCanvas::Word::argb, 0xFFFF0000U}}) {
    PixelCanvas canvas(order);
    canvas.reset(4, 4, 1.0 / twipsPerPixel, colours::red);
    EXPECT_EQ(canvas.pixels()[5], red);
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ClockPixels, ::testing::Values(1.0, 1.5, 2.0), nameOf);

}  // namespace
}  // namespace pamuroko::testing
