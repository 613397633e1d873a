/*
 * Draws the track-selection menu and runs its loop. draw_menu_frame paints one frame from the
 * catalogue fields of the Game, indexed by AktuelleMapauswahl; slot 0 of those vectors is a blank,
 * so valid choices run from 1 to MapAnzahl. menu_loop draws a frame each tick and lets an optional
 * MenuAdditions draw over the frame or run its own race in place of PlayGame. It also moves the
 * choice with the arrow keys, wrapping at both ends.
 */
#include "game/shell/menu.h"

#include "game/race/play_game.h"
#include "platform/keys.h"

namespace game {

namespace {

using platform::key::kEnter;
using platform::key::kEscape;
using platform::key::kLeft;
using platform::key::kRight;
using platform::key::kS;
using platform::key::kSpace;

const char16_t* const kCredits = u"\u00a9 2026 Die Kurvenjagd-Entwickler";

// A track whose preview could not be loaded keeps its place: a dark square with its name.
void draw_preview_placeholder(Game& g, int sel) {
  platform::Platform& p = g.p;
  p.set_color(40, 40, 40);
  // The same square, at 80, 460 and 300 pixels wide, that a loaded preview covers.
  p.rect(80, 460, 300, 300);
  p.set_color(255, 255, 255);
  p.set_font(g.Font);
  p.text(100, 600, g.MapName[std::size_t(sel)]);
}

void draw_lock_notice(Game& g) {
  platform::Platform& p = g.p;
  p.set_color(0, 0, 0);
  // An 80 % black veil dims the preview before the no-entry sign is drawn on it.
  p.set_alpha(0.8f);
  p.rect(80, 460, 300, 300);
  p.set_alpha(1);
  p.set_color(255, 0, 0);
  // A white circle inset 10 pixels inside the red one leaves a red ring 10 pixels wide.
  p.oval(180, 480, 100, 100);
  p.set_color(255, 255, 255);
  p.oval(190, 490, 80, 80);
  p.set_font(g.Font_gross);
  p.text(kLockNoticeX, kLockNoticeY, u"Du hast dich fuer diese Strecke");
  p.text(kLockNoticeX, kLockNoticeY + kLockNoticeLine, u"noch nicht qualifiziert.");
}

}  // namespace

void draw_menu_frame(Game& g) {
  platform::Platform& p = g.p;
  const auto sel = std::size_t(g.AktuelleMapauswahl);
  p.cls();
  p.draw_image(*g.bg, 0, 0);
  p.set_color(0, 0, 0);
  p.set_alpha(0.5f);
  p.rect(30, 400, kMenuPanelRight - 30, 400);
  p.rect(850, 250, 200, 40);
  p.rect(850, 300, 200, 40);
  p.set_alpha(1);
  p.set_color(255, 255, 255);
  // A null entry means the preview failed or was over budget when the catalogue was read.
  if (g.MapVorschau[sel])
    p.draw_image(*g.MapVorschau[sel], 80, 460);
  else
    draw_preview_placeholder(g, int(sel));
  if (g.MapGesperrt[sel] == 1) draw_lock_notice(g);
  p.set_color(0, 0, 0);
  p.set_alpha(0.5f);
  // Four half-transparent bars frame the preview square, drawn over the preview and the lock
  // notice. They touch without overlapping, so no strip is darkened twice.
  p.rect(80, 460, 10, 300);
  p.rect(90, 750, 280, 10);
  p.rect(90, 460, 290, 10);
  p.rect(370, 470, 10, 290);
  p.set_alpha(1);
  p.set_color(255, 255, 255);
  p.set_font(g.Font_gross);
  p.text(kStartTextX, kStartTextY, u"Rennen Starten");
  p.text(860, 310, u"Beenden");
  p.set_color(205, 185, 14);
  p.text(kStartKeyX, kStartTextY, u"S");
  p.text(960, 310, u"ESC");
  p.set_color(255, 255, 255);
  p.set_font(g.Font);
  p.text(760, 750, kCredits);
  p.set_font(g.Font_ganzgross);
  p.text(140, 410, u"Mapauswahl");
  p.set_font(g.Font);
  p.text(kTrackNameX, 443, g.MapName[sel]);
  p.draw_image(*g.PfeilR, kRightArrowX, 590);
  p.draw_image(*g.PfeilL, 40, 590);
}

void menu_loop(Game& g, const MenuAdditions& added) {
  platform::Platform& p = g.p;
  // Checked once per frame; a race started below runs inside this iteration.
  while (!p.key_down(kEscape) && !p.close_requested()) {
    draw_menu_frame(g);
    if (added.over_frame) added.over_frame();
    // S, Enter and Space all start the highlighted track.
    if (p.key_hit(kS) > 0 || p.key_hit(kEnter) > 0 || p.key_hit(kSpace) > 0) {
      const std::u16string& mapname = g.MapOrdnerName[std::size_t(g.AktuelleMapauswahl)];
      if (added.race)
        added.race(mapname);
      else
        PlayGame(g, mapname);
      // Clears the key state after the race returns, so keys pressed during the race do not act on
      // the menu.
      p.flush_keys();
    }
    // With 5 tracks, Right from 5 goes to 1, and Left from 1 goes to 5.
    if (p.key_hit(kRight) > 0) g.AktuelleMapauswahl = g.AktuelleMapauswahl < g.MapAnzahl ? g.AktuelleMapauswahl + 1 : 1;
    if (p.key_hit(kLeft) > 0) g.AktuelleMapauswahl = g.AktuelleMapauswahl > 1 ? g.AktuelleMapauswahl - 1 : g.MapAnzahl;
    // One frame per tick, paced by the 60-per-second timer that startup creates.
    p.flip();
    p.wait_tick();
  }
}

}  // namespace game
