/*
 * Draws training's additions over a race frame with the platform's drawing calls. Each function
 * sets the colour, alpha, font or rotation it needs, and each ends with opaque white, so the
 * game's later drawing is not tinted; draw_split leaves its number font set. Times are built in
 * FrameText's fixed buffer.
 */
#include "training/race_overlay.h"

#include "game/race/camera.h"
#include "game/state/track_format.h"
#include "training/frame_text.h"

namespace training {

namespace {

constexpr float kLine = 2;        // the outline's width
constexpr float kGhostRing = 22;  // the ring's radius round the ghost

// Four bars along the edges overlap at the corners; for a size of 40 the far bars start at 38.
void outline(platform::Platform& p, float x, float y, float size) {
  p.rect(x, y, size, kLine);
  p.rect(x, y + size - kLine, size, kLine);
  p.rect(x, y, kLine, size);
  p.rect(x + size - kLine, y, kLine, size);
}

// The table's top-left corner; its box runs 1024 - 610 - 6 = 408 pixels wide.
constexpr float kTableX = 610, kTableY = 590;
constexpr float kTableColumn = 70, kTableRow = 22;

void table_row(game::Game& g, int row, std::u16string_view name, const Sectors& sectors, int lap) {
  platform::Platform& p = g.p;
  // Rows begin 52 below the top and 22 apart: row 3 sits at 590 + 52 + 66 = 708.
  const float y = kTableY + 52 + float(row) * kTableRow;
  p.text(kTableX + 10, y, name);
  for (std::size_t s = 0; s < 3; ++s) {
    FrameText time;
    // A sector of 0 has no time yet and shows a dash.
    if (sectors[s] > 0)
      time.add_time(sectors[s]);
    else
      time.add(u"-");
    // Sector columns start at x 740, 810 and 880; the lap column is at 950.
    p.text(kTableX + 130 + float(s) * kTableColumn, y, time.view());
  }
  FrameText whole;
  if (lap > 0)
    whole.add_time(lap);
  else
    whole.add(u"-");
  p.text(kTableX + 130 + 3 * kTableColumn, y, whole.view());
}

}  // namespace

void draw_squares(game::Game& g, const std::array<bool, 3>& lit) {
  platform::Platform& p = g.p;
  for (std::size_t k = 0; k < 3; ++k) {
    // The square's world position, turned into screen coordinates by the camera.
    const float x = float(game::screen_x(g, g.Area[k].x)), y = float(game::screen_y(g, g.Area[k].y));
    // Naechstes_Kollisionsfeld counts squares from 1, so index k is square k + 1.
    const bool next = int(k) + 1 == g.Naechstes_Kollisionsfeld;
    // The fill goes down first, so the outline stays visible over it.
    if (lit[k]) {
      p.set_color(90, 230, 90);
      p.set_alpha(0.35f);
      p.rect(x, y, game::kSquareSize, game::kSquareSize);
    }
    if (next)
      p.set_color(255, 210, 40);
    else
      p.set_color(255, 255, 255);
    // The next square's outline is nearly opaque, the others are half faded.
    p.set_alpha(next ? 0.9f : 0.45f);
    outline(p, x, y, game::kSquareSize);
  }
  p.set_alpha(1);
  p.set_color(255, 255, 255);
}

void draw_ghost(game::Game& g, const GhostPose& pose) {
  platform::Platform& p = g.p;
  const float x = float(game::screen_x(g, pose.x)), y = float(game::screen_y(g, pose.y));
  // A pale ring, so the ghost shows on the dark road as well as on the grass.
  p.set_color(200, 230, 255);
  p.set_alpha(0.3f);
  // The ring's box is 44 by 44, centred on the car.
  p.oval(x - kGhostRing, y - kGhostRing, 2 * kGhostRing, 2 * kGhostRing);
  p.set_color(255, 255, 255);
  p.set_alpha(0.6f);
  // The rotation applies to the car image only and is set back to 0 afterwards, so later drawing
  // is unrotated.
  p.set_rotation(pose.heading);
  p.draw_image(*g.Auto, x, y);
  p.set_rotation(0);
  p.set_alpha(1);
}

void draw_ghost_label(game::Game& g, std::u16string_view label) {
  platform::Platform& p = g.p;
  p.set_color(0, 0, 0);
  p.set_alpha(0.5f);
  p.rect(0, 50, 250, 48);
  p.set_alpha(1);
  p.set_color(255, 255, 255);
  p.set_font(g.Font_gross);
  p.text(10, 54, label);
  p.set_font(g.Font);
  p.text(10, 80, u"G: Geist   Tab: Tabelle   R\u00fccktaste: Neustart");
}

void draw_split(game::Game& g, int difference_ms, bool lap_end) {
  platform::Platform& p = g.p;
  FrameText text;
  // At the finish -123 gives "Runde -0.123"; a square's split is the bare difference.
  text.add(lap_end ? u"Runde " : u"").add_difference(difference_ms);
  p.set_color(0, 0, 0);
  p.set_alpha(0.5f);
  p.rect(400, 56, 224, 40);
  p.set_alpha(1);
  // Green ahead of the ghost, red behind, white level.
  if (difference_ms < 0)
    p.set_color(60, 230, 60);
  else if (difference_ms > 0)
    p.set_color(240, 60, 50);
  else
    p.set_color(255, 255, 255);
  p.set_font(g.ZahlenFont);
  // The longer lap line starts 30 pixels further left.
  p.text(lap_end ? 420 : 450, 60, text.view());
  p.set_color(255, 255, 255);
}

void draw_lap_table(game::Game& g, const LapBook& book, const Sectors& author) {
  platform::Platform& p = g.p;
  p.set_color(0, 0, 0);
  p.set_alpha(0.6f);
  // 408 by 146 pixels, for the heading, column titles and four rows.
  p.rect(kTableX, kTableY, 1024 - kTableX - 6, 146);
  p.set_alpha(1);
  p.set_color(255, 255, 255);
  p.set_font(g.Font_gross);
  p.text(kTableX + 10, kTableY + 4, u"Rundentabelle");
  p.set_font(g.Font);
  p.set_color(205, 185, 14);
  p.text(kTableX + 130, kTableY + 32, u"1 - 2");
  p.text(kTableX + 130 + kTableColumn, kTableY + 32, u"2 - 3");
  p.text(kTableX + 130 + 2 * kTableColumn, kTableY + 32, u"3 - 1");
  p.text(kTableX + 130 + 3 * kTableColumn, kTableY + 32, u"Runde");
  p.set_color(255, 255, 255);
  table_row(g, 0, u"Letzte Runde", book.last(), lap_ms(book.last()));
  table_row(g, 1, u"Beste Runde", book.best_lap(), lap_ms(book.best_lap()));
  table_row(g, 2, u"M\u00f6gliche Runde", book.best_sectors(), book.possible_ms());  // the best sectors
  // An author lap without sectors shows dashes.
  table_row(g, 3, u"Autor", author, lap_ms(author));
}

}  // namespace training
