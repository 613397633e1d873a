/*
 * Paints the whole circuit picture. The centre line becomes segments that carry racing-line
 * offsets, turn, gravel depths and nearby bends, and the segments are bucketed into 64-pixel
 * cells. Pixels are painted in 16-pixel blocks, each of which first narrows the segments to a
 * short candidate list. For each pixel, the nearest candidate gives a Place, and the Painter turns
 * it into a colour; pixels beyond the painted band get plain grass. Two threads split the blocks
 * by alternating rows and write disjoint pixels of one picture.
 */
#include "trackgen/render.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "trackgen/paint.h"

namespace trackgen {
namespace {

constexpr int kBlock = 16;                       // pixels share one short list of candidate segments
constexpr int kCell = 64;                        // buckets of segments for finding those lists
// Half the diagonal of a block, 16 x 0.7072 = 11.3 pixels: no pixel of a block is further than
// this from its centre.
constexpr float kBlockReach = kBlock * 0.7072f;  // centre of a block to its corners

// One centre-line segment, with what the painter needs to know along it.
struct Segment {
  Vec2 a;
  Vec2 dir;
  double length = 0;
  double s = 0;
  float racing_from = 0;
  float racing_to = 0;
  float turned_from = 0;
  float turned_to = 0;
  std::array<int, 3> bends{-1, -1, -1};
  float gravel_right_from = 0;
  float gravel_right_to = 0;
  float gravel_left_from = 0;
  float gravel_left_to = 0;
  // True when the four gravel depths add up to more than zero.
  bool has_gravel() const { return gravel_right_from + gravel_right_to + gravel_left_from + gravel_left_to > 0; }
};

// Where a quick driver goes: out wide before a bend, to the inside through it, out
// wide again after it; smoothed so it swings gently from one side to the other.
std::vector<float> racing_line(const CentreLine& line) {
  const std::size_t n = line.points.size();
  std::vector<float> offset(n, 0);
  // Inside a bend a point takes 0.55 half-widths towards the inside. Within 220 before or after
  // it, only points still at 0 take 0.45 towards the outside, so the outside lead-in never
  // overwrites another bend's inside value.
  for (const Bend& bend : line.bends) {
    const double span = bend.s_end - bend.s_begin;
    const float inwards = bend.turn > 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < n; ++i) {
      // Distance of this point from the bend's start as lap_ahead measures it along the lap; the
      // negative range up to -220 is the approach.
      const double into = lap_ahead(bend.s_begin, line.s[i], line.length);
      if (into >= 0 && into <= span)
        offset[i] = inwards * float(kHalfWidth) * 0.55f;
      else if (offset[i] == 0 && into > -220 && into < span + 220)
        offset[i] = -inwards * float(kHalfWidth) * 0.45f;
    }
  }
  // Three passes of a 31-point moving average, indices wrapping round the lap, turn the step
  // changes into gentle swings.
  for (int pass = 0; pass < 3; ++pass) {
    std::vector<float> smoothed(n);
    for (std::size_t i = 0; i < n; ++i) {
      float sum = 0;
      for (std::size_t k = 0; k < 31; ++k) sum += offset[(i + n + k - 15) % n];
      smoothed[i] = sum / 31;
    }
    offset = smoothed;
  }
  return offset;
}

std::vector<Segment> segments(const CentreLine& line) {
  const std::vector<float> racing = racing_line(line);
  const std::size_t n = line.points.size();
  std::vector<Segment> out(n);
  for (std::size_t k = 0; k < n; ++k) {
    Segment& seg = out[k];
    const Vec2 b = line.points[(k + 1) % n];
    seg.a = line.points[k];
    seg.length = length(b - seg.a);
    // A zero-length segment gets a fixed direction, which avoids dividing by zero.
    seg.dir = seg.length > 0 ? (b - seg.a) * (1 / seg.length) : Vec2{1, 0};
    seg.s = line.s[k];
    seg.racing_from = racing[k];
    seg.racing_to = racing[(k + 1) % n];
    seg.turned_from = float(line.turned[k]);
    // The closing segment keeps its start value rather than interpolating towards point 0, whose
    // turned count starts the lap again.
    seg.turned_to = k + 1 < n ? float(line.turned[k + 1]) : seg.turned_from;
    seg.gravel_right_from = float(line.gravel_right[k]);
    seg.gravel_right_to = float(line.gravel_right[(k + 1) % n]);
    seg.gravel_left_from = float(line.gravel_left[k]);
    seg.gravel_left_to = float(line.gravel_left[(k + 1) % n]);
    std::size_t found = 0;
    // Keeps at most three bends per segment, those whose span from 60 before to 80 past the bend
    // covers the segment start.
    for (std::size_t b_index = 0; b_index < line.bends.size() && found < seg.bends.size(); ++b_index) {
      const Bend& bend = line.bends[b_index];
      const double into = lap_ahead(bend.s_begin, seg.s, line.length);
      if (into > -60 && into < bend.s_end - bend.s_begin + 80) seg.bends[found++] = int(b_index);
    }
  }
  return out;
}

// Projects p onto the segment, clamps the position to 0 ... length so the ends count as points,
// and returns the squared distance to that closest point.
double distance_squared(const Segment& seg, Vec2 p, double& along) {
  const Vec2 d = p - seg.a;
  along = std::clamp(dot(d, seg.dir), 0.0, seg.length);
  const Vec2 off = d - seg.dir * along;
  return dot(off, off);
}

// Buckets of the segments that pass near each cell, so a block of pixels looks at few.
class SegmentGrid {
 public:
  SegmentGrid(const std::vector<Segment>& segs, int width, int height)
      : columns_((width + kCell - 1) / kCell),
        rows_((height + kCell - 1) / kCell),
        cells_(std::size_t(columns_) * std::size_t(rows_)) {
    // A segment is listed in every cell within this reach of its bounding box, so the bucket at a
    // block centre holds every segment that could paint any pixel of the block, with slack for the
    // candidate margin.
    const double reach = kPaintedBand + 3 * kBlockReach + 2;
    for (std::size_t k = 0; k < segs.size(); ++k) {
      const Vec2 a = segs[k].a;
      const Vec2 b = a + segs[k].dir * segs[k].length;
      // Cell ranges are clamped to the grid, so segments off the picture are listed in the border
      // cells.
      const int x0 = std::max(0, int((std::min(a.x, b.x) - reach) / kCell));
      const int x1 = std::min(columns_ - 1, int((std::max(a.x, b.x) + reach) / kCell));
      const int y0 = std::max(0, int((std::min(a.y, b.y) - reach) / kCell));
      const int y1 = std::min(rows_ - 1, int((std::max(a.y, b.y) + reach) / kCell));
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) cells_[std::size_t(y * columns_ + x)].push_back(int(k));
      }
    }
  }
  const std::vector<int>& near(Vec2 p) const {
    // Points outside the picture use the nearest edge cell.
    const int x = std::clamp(int(p.x / kCell), 0, columns_ - 1);
    const int y = std::clamp(int(p.y / kCell), 0, rows_ - 1);
    return cells_[std::size_t(y * columns_ + x)];
  }

 private:
  int columns_;
  int rows_;
  std::vector<std::vector<int>> cells_;
};

struct Job {
  const Circuit& circuit;
  const Painter& painter;
  const std::vector<Segment>& segs;
  const SegmentGrid& grid;
  pictures::Pixels& picture;
};

void store(pictures::Pixels& picture, int x, int y, Colour c) {
  std::uint8_t* p = picture.at(x, y);
  // Rounds each channel, clamps it to 0 ... 255, and sets alpha to fully opaque.
  p[0] = std::uint8_t(std::clamp(std::lround(c.r), 0L, 255L));
  p[1] = std::uint8_t(std::clamp(std::lround(c.g), 0L, 255L));
  p[2] = std::uint8_t(std::clamp(std::lround(c.b), 0L, 255L));
  p[3] = 255;
}

// The nearest segment to `p` among `candidates`, with the distance squared and the
// position along it; nullptr when there are none.
const Segment* nearest_of(const Job& job, const std::vector<int>& candidates, Vec2 p, double& best,
                          double& best_along) {
  const Segment* found = nullptr;
  // With no candidates this stays 1e30, nullptr is returned and best_along is left as the caller
  // set it.
  best = 1e30;
  for (int k : candidates) {
    double along = 0;
    const double d = distance_squared(job.segs[std::size_t(k)], p, along);
    if (d < best) {
      best = d;
      best_along = along;
      found = &job.segs[std::size_t(k)];
    }
  }
  return found;
}

void paint_block(const Job& job, int bx, int by, std::vector<int>& candidates, std::vector<int>& gravel) {
  const int width = job.picture.width;
  const int height = job.picture.height;
  const Vec2 centre{bx + kBlock / 2.0, by + kBlock / 2.0};
  // Only segments no further than the nearest one plus the block's size can be the
  // nearest for some pixel of the block.
  double nearest = 1e30;
  // First pass: the distance from the block centre to the nearest segment in its bucket.
  for (int k : job.grid.near(centre)) {
    double along = 0;
    nearest = std::min(nearest, std::sqrt(distance_squared(job.segs[std::size_t(k)], centre, along)));
  }
  // Gravel follows its own bend even where another part of the road is nearer.
  candidates.clear();
  gravel.clear();
  // When even the nearest segment is further than the band plus half a block, no pixel can be
  // painted: both lists stay empty and the whole block gets grass.
  if (nearest <= kPaintedBand + kBlockReach) {
    for (int k : job.grid.near(centre)) {
      double along = 0;
      const double d = std::sqrt(distance_squared(job.segs[std::size_t(k)], centre, along));
      // A pixel lies at most kBlockReach from the centre, so a segment further than nearest + 2 x
      // kBlockReach from the centre can never beat the nearest for any pixel.
      if (d <= nearest + 2 * kBlockReach) candidates.push_back(k);
      // Gravel candidates are chosen by the painted band alone, not by nearness.
      if (d <= kPaintedBand + kBlockReach && job.segs[std::size_t(k)].has_gravel()) gravel.push_back(k);
    }
  }
  for (int y = by; y < std::min(by + kBlock, height); ++y) {
    for (int x = bx; x < std::min(bx + kBlock, width); ++x) {
      // Grass is needed for every pixel, since road_at blends its layers over it.
      const Colour grass = job.painter.grass_at(x, y);
      const Vec2 p{x + 0.5, y + 0.5};
      double best = 0;
      double best_along = 0;
      const Segment* seg = nearest_of(job, candidates, p, best, best_along);
      if (seg == nullptr || best > double(kPaintedBand) * kPaintedBand) {
        store(job.picture, x, y, grass);
        continue;
      }
      Place place;
      // The sign follows perp() of the segment direction, matching the convention of Place.offset.
      const double side = dot(p - seg->a, perp(seg->dir));
      place.offset = float(side < 0 ? -std::sqrt(best) : std::sqrt(best));
      place.s = seg->s + best_along;
      // The fraction along the segment: 3 pixels into a 12-pixel segment gives t = 0.25, so racing
      // and turned sit a quarter of the way from the start values to the end values.
      const float t = seg->length > 0 ? float(best_along / seg->length) : 0;
      place.racing = seg->racing_from + (seg->racing_to - seg->racing_from) * t;
      place.turned = seg->turned_from + (seg->turned_to - seg->turned_from) * t;
      place.bends = seg->bends;
      double gravel_distance = 0;
      double gravel_along = 0;
      if (const Segment* g = nearest_of(job, gravel, p, gravel_distance, gravel_along)) {
        // The side is taken relative to the gravel segment, which may not be the nearest segment.
        const bool right = dot(p - g->a, perp(g->dir)) > 0;
        const float u = g->length > 0 ? float(gravel_along / g->length) : 0;
        const float from = right ? g->gravel_right_from : g->gravel_left_from;
        const float to = right ? g->gravel_right_to : g->gravel_left_to;
        const float depth = from + (to - from) * u;
        if (depth > 0) {
          // Measured from the centre line: half the road width plus the interpolated gravel depth.
          place.gravel_edge = float(kHalfWidth) + depth;
          place.gravel_away = float(std::sqrt(gravel_distance));
        }
      }
      store(job.picture, x, y, job.painter.road_at(x, y, place, grass));
    }
  }
}

}  // namespace

pictures::Pixels render_circuit(const Circuit& circuit, const pictures::Pixels& grass) {
  const int width = circuit.params.width;
  const int height = circuit.params.height;
  const std::vector<Segment> segs = segments(circuit.line);
  const SegmentGrid grid(segs, width, height);
  const Painter painter(circuit, grass);
  pictures::Pixels picture(width, height);
  const Job job{circuit, painter, segs, grid, picture};
  // Two workers take alternate rows of blocks; each pixel is written by one of them.
  auto work = [&job, width, height](int first_row) {
    std::vector<int> candidates;
    std::vector<int> gravel;
    // Worker 0 paints block rows 0, 2, 4 ... and worker 1 paints rows 1, 3, 5 ..., stepping two
    // block heights.
    for (int by = first_row * kBlock; by < height; by += 2 * kBlock) {
      for (int bx = 0; bx < width; bx += kBlock) paint_block(job, bx, by, candidates, gravel);
    }
  };
  // Each worker has its own candidate and gravel vectors, and the join comes before the picture is
  // returned.
  std::thread helper(work, 1);
  work(0);
  helper.join();
  return picture;
}

}  // namespace trackgen
