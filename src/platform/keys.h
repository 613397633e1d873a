#pragma once
// The keys the game, the key scripts and the tests name, by the Windows virtual key codes
// the keyboard state is kept in. A letter's code is its capital's.
namespace platform::key {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kG = 'G';
constexpr int kR = 'R';
constexpr int kS = 'S';

}  // namespace platform::key
