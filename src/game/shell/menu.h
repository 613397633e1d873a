#pragma once
#include <functional>
#include <string>

#include "game/state/game.h"

namespace game {

// The track's name in the menu panel: it starts at x 140 and must end before the panel
// does at x 430.
constexpr int kTrackNameX = 140;
constexpr int kMenuPanelRight = 430;

// The lock notice's two lines start at (kLockNoticeX, kLockNoticeY), a line apart; they
// must end before the right arrow, drawn from kRightArrowX.
constexpr int kLockNoticeX = 100;
constexpr int kLockNoticeY = 610;
constexpr int kLockNoticeLine = 20;
constexpr int kRightArrowX = 390;

// "Rennen Starten" at (kStartTextX, kStartTextY), and its key, a golden "S", drawn over the
// word's own S at kStartKeyX.
constexpr int kStartTextX = 860;
constexpr int kStartTextY = 260;
constexpr int kStartKeyX = 938;

// What a program beside the game adds to its menu: drawing over each frame, and its own race
// of the track chosen instead of PlayGame.
struct MenuAdditions {
  std::function<void()> over_frame;
  std::function<void(const std::u16string& mapname)> race;
};

// The main menu: one frame per tick until Escape is held or the window is asked to close.
void menu_loop(Game& g, const MenuAdditions& added = {});

// The drawing of one menu frame, in the order the player sees it stacked.
void draw_menu_frame(Game& g);

}  // namespace game
