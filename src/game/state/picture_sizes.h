#pragma once
// The largest side each kind of picture may have, in pixels. Data and tracks are files
// players swap: a forged header must not make the game decode a giant picture, nor SDL
// turn one in software every frame. Each limit leaves room above what the game draws.

namespace game {

constexpr int kLargestTileSide = 400;         // track tiles and the filler: 200 x 200
constexpr int kLargestPreviewSide = 600;      // the menu frames 300 x 300
constexpr int kLargestBarrierSide = 1024;     // the barrier picture, drawn once per barrier
constexpr int kLargestRotatedSide = 1024;     // the car, drawn rotated every race frame
constexpr int kLargestArrowSide = 1024;       // the menu's arrows
constexpr int kLargestBackgroundSide = 2048;  // the menu background; the screen is 1024 x 768

}  // namespace game
