/*
 * Draws one editor frame in a fixed order: the filler, the picture scaled by the view, the
 * squares, the stacks, the car at the start, the ideal line, a faded fence preview with its
 * points, the selection box, the findings, both status bars, and the close question on top. Screen
 * converts picture coordinates through the View for every drawer. Each drawer sets the colour,
 * alpha and rotation it needs, and several set them back before returning, because later drawing
 * depends on what was left set.
 */
#include "editor/window/drawing.h"

#include <algorithm>

#include "editor/findings.h"
#include "editor/save_message.h"
#include "editor/tool_table.h"
#include "editor/window/screen_text.h"
#include "game/state/track_format.h"
#include "pictures/glyphs.h"

namespace editor {
namespace {

using platform::Platform;

// Draws four bars of the given thickness inside the box: top, bottom, left and right.
void outline(Platform& p, float x, float y, float w, float h, float thickness) {
  p.rect(x, y, w, thickness);
  p.rect(x, y + h - thickness, w, thickness);
  p.rect(x, y, thickness, h);
  p.rect(x + w - thickness, y, thickness, h);
}

struct Screen {
  const View& view;
  // Each axis is converted on its own, because to_screen's x does not depend on y, so the other
  // coordinate can be 0.
  float x(double picture_x) const { return float(view.to_screen({picture_x, 0}).x); }
  float y(double picture_y) const { return float(view.to_screen({0, picture_y}).y); }
  // Lengths are only scaled; the corner offset applies to positions, not to sizes.
  float size(double picture_size) const { return float(picture_size * view.scale()); }
  void outline_box(Platform& p, const Box& box, float thickness) const {
    outline(p, x(box.x), y(box.y), size(box.width), size(box.height), thickness);
  }
};

void draw_squares(Platform& p, const Looks& looks, const Screen& screen, const Placed& placed) {
  p.set_font(looks.race.Font_gross);
  for (std::size_t k = 0; k < placed.squares.size(); ++k) {
    const Corner& square = placed.squares[k];
    const float x = screen.x(square.x), y = screen.y(square.y), side = screen.size(game::kSquareSize);
    p.set_color(0, 0, 0);
    // Darkens the inside of the square at a quarter opacity before the opaque outline goes on top.
    p.set_alpha(0.25f);
    p.rect(x, y, side, side);
    p.set_alpha(1);
    // The first square is gold and labelled start and finish; the others are white and numbered
    // from 2, so k = 1 shows "2".
    k == 0 ? p.set_color(255, 215, 0) : p.set_color(255, 255, 255);
    outline(p, x, y, side, side, 3);
    p.text(x + 6, y + 4, k == 0 ? u"1 Start/Ziel" : screen_text(std::to_string(k + 1)));
  }
}

void draw_stacks(Platform& p, const Looks& looks, const Screen& screen, const std::vector<Corner>& stacks) {
  for (const Corner& stack : stacks)
    p.draw_image_scaled(*looks.stack, screen.x(stack.x), screen.y(stack.y), float(screen.view.scale()));
}

// The points of the fence being drawn, the pointer's last.
void draw_fence_points(Platform& p, const Screen& screen, const std::vector<Point>& points) {
  constexpr float kSize = 6;
  p.set_color(255, 240, 0);
  // Small squares centred on each point, 6 screen pixels whatever the zoom.
  for (const Point& point : points) p.rect(screen.x(point.x) - kSize / 2, screen.y(point.y) - kSize / 2, kSize, kSize);
  p.set_color(255, 255, 255);
}

void draw_start(Platform& p, const Looks& looks, const Screen& screen, const Placed& placed) {
  if (!placed.start) return;
  p.set_color(255, 255, 255);
  // The rotation is for the car only and is set back to 0 afterwards so that nothing drawn later
  // is turned.
  p.set_rotation(placed.start->heading);
  p.draw_image_scaled(*looks.race.Auto, screen.x(placed.start->x), screen.y(placed.start->y),
                      float(screen.view.scale()));
  p.set_rotation(0);
}

// The solver's lap as a dotted line, a dot every few frames, red where it runs long on grass.
void draw_ideal_line(Platform& p, const Screen& screen, const IdealLine& line) {
  const auto dots = [&](std::size_t first, std::size_t end, float size) {
    // Takes every third point and stops at the line's end, so a stretch that reaches past the end
    // draws no extra dots.
    for (std::size_t i = first; i < std::min(end, line.points.size()); i += 3)
      p.rect(screen.x(line.points[i].x) - size / 2, screen.y(line.points[i].y) - size / 2, size, size);
  };
  p.set_color(0, 200, 255);
  dots(0, line.points.size(), 4);
  p.set_color(230, 30, 30);
  // Red dots go over the blue ones at the same points and are larger, so a stretch on grass stands
  // out.
  for (const IdealLine::Stretch& stretch : line.off_road) dots(stretch.first, stretch.first + stretch.count, 7);
  p.set_color(255, 255, 255);
}

// Each finding marked where it is, never smaller than a mark the eye finds at any zoom.
void draw_findings(Platform& p, const Screen& screen, const std::vector<Finding>& found) {
  constexpr float kSmallest = 24;
  for (const Finding& finding : found) {
    // A mark smaller than 24 pixels is widened around the finding's centre. Example: a 10×10 box
    // at scale 0.5 would be 5 pixels, so it is drawn 24×24 centred on the same point.
    const float width = std::max(screen.size(finding.where.width), kSmallest);
    const float height = std::max(screen.size(finding.where.height), kSmallest);
    const float x = screen.x(finding.where.x + finding.where.width / 2.0) - width / 2;
    const float y = screen.y(finding.where.y + finding.where.height / 2.0) - height / 2;
    // Red marks findings that stop saving; orange marks the others.
    finding.stops_saving ? p.set_color(230, 30, 30) : p.set_color(255, 150, 0);
    p.set_alpha(0.35f);
    p.rect(x, y, width, height);
    p.set_alpha(1);
    outline(p, x, y, width, height, 2);
  }
}

// `text` broken at spaces into lines of at most `width` pixels, at most `most` of them;
// what does not fit ends the last line with "...".
std::vector<std::u16string> wrapped(const platform::FontFace& font, const std::u16string& text, int width,
                                    std::size_t most) {
  std::vector<std::u16string> lines = pictures::wrapped_lines(font, text, width);
  // Example: with most = 2 and four wrapped lines, the first two are kept and the second ends in "
  // ...". At most lines or fewer, the lines come back as wrapped.
  if (lines.size() > most) {
    lines.resize(most);
    lines.back() += u" ...";
  }
  return lines;
}

void draw_bars(Platform& p, const Looks& looks, const Scene& scene, const std::vector<Finding>& found) {
  p.set_color(0, 0, 0);
  p.set_alpha(0.75f);
  p.rect(0, 0, Platform::kWidth, kTopBar);
  p.rect(0, Platform::kHeight - kBottomBar, Platform::kWidth, kBottomBar);
  p.set_alpha(1);
  p.set_color(200, 200, 200);
  p.set_font(looks.race.Font);
  p.text(8, 4,
         screen_text(tools_help() +
                     "   Rad: Zoom  rechte Taste/Pfeile: schieben  F: ganze Strecke   Strg+Z/Y  Strg+S: speichern  F5: "
                     "Probefahrt  F6: Ideallinie"));
  p.set_color(255, 255, 255);
  p.set_font(looks.race.Font_gross);
  // A leading "* " marks changes that are not yet saved.
  const std::string unsaved = scene.document.history().unsaved() ? "* " : "";
  p.text(8, Platform::kHeight - kBottomBar + 4, screen_text(unsaved + scene.editing.next_click()));
  // The second line shows the first non-empty one of these: the last message, the first finding,
  // what is still missing, and finally the note that the track is ready.
  std::string second = scene.message;
  if (second.empty() && !found.empty()) second = found.front().text;
  if (second.empty()) second = missing_text(scene.document.placed());
  if (second.empty())
    second = "Die Strecke ist fahrbereit: F5 für eine Probefahrt, F6 für die Ideallinie, Strg+S zum Speichern";
  // The text is green when there is neither a message nor a finding, even while something is still
  // missing; otherwise it is amber.
  found.empty() && scene.message.empty() ? p.set_color(170, 230, 170) : p.set_color(255, 200, 80);
  p.set_font(looks.race.Font);
  // Lines start 30 pixels into the bottom bar and step down by 15, so two lines of the 12 pixel
  // font end at 57 of its 64 rows.
  float y = Platform::kHeight - kBottomBar + 30;
  for (const std::u16string& line : wrapped(*looks.race.Font, screen_text(second), kMessageWidth, kMessageLines)) {
    p.text(8, y, line);
    y += 15;
  }
}

// A fixed panel drawn last, so it covers the editing behind it.
void draw_question(Platform& p, const Looks& looks) {
  p.set_color(0, 0, 0);
  p.set_alpha(0.85f);
  p.rect(152, 300, 720, 130);
  p.set_alpha(1);
  p.set_color(255, 255, 255);
  p.set_font(looks.race.Font_gross);
  p.text(172, 320, screen_text("Die Änderungen sind nicht gespeichert."));
  p.text(172, 355, screen_text("Strg+S: speichern und beenden    B: ohne Speichern beenden"));
  p.text(172, 390, screen_text("Esc: weiter bearbeiten"));
}

}  // namespace

void draw_editor(Platform& p, const Looks& looks, const Scene& scene) {
  const Screen screen{scene.view};
  const TrackDocument& document = scene.document;
  const Placed& placed = document.placed();
  p.set_color(looks.filler[0], looks.filler[1], looks.filler[2]);
  p.rect(0, 0, Platform::kWidth, Platform::kHeight);
  p.set_color(255, 255, 255);
  // The picture's top-left corner is picture point (0,0), so its screen position is that point
  // converted.
  p.draw_image_scaled(*looks.picture, screen.x(0), screen.y(0), float(scene.view.scale()));
  draw_squares(p, looks, screen, placed);
  p.set_color(255, 255, 255);
  draw_stacks(p, looks, screen, placed.barriers);
  draw_start(p, looks, screen, placed);
  if (scene.ideal_line) draw_ideal_line(p, screen, *scene.ideal_line);
  // The fence preview is drawn at 0.6 alpha to set it apart from stacks already placed.
  p.set_alpha(0.6f);
  draw_stacks(p, looks, screen, scene.editing.fence_preview());
  p.set_alpha(1);
  draw_fence_points(p, screen, scene.editing.fence_line());
  // Only drawn when something is selected; box_of gives its picture box, which is outlined in
  // yellow 2 screen pixels thick.
  if (const auto& selected = scene.editing.selected()) {
    p.set_color(255, 240, 0);
    screen.outline_box(p, box_of(placed, *selected, document.barrier_width(), document.barrier_height()), 2);
  }
  // Findings are worked out anew each frame from what is placed now, so the marks and the status
  // text follow every edit and undo.
  const std::vector<Finding> found = findings(placed, document.picture_width(), document.picture_height(),
                                              document.barrier_width(), document.barrier_height(), document.road());
  draw_findings(p, screen, found);
  draw_bars(p, looks, scene, found);
  if (scene.asking_to_close) draw_question(p, looks);
}

}  // namespace editor
