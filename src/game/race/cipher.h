#pragma once
// The best-time cipher: each unit is XORed with a password unit times its position.
// The same call deciphers what it enciphered.
#include <string>
#include <string_view>

namespace game {

std::u16string code(std::u16string_view txt, std::u16string_view passwort);

// The best-time line as stored: the enciphered text of the time. The plain "%#.9g" text
// is kept whenever its stored bytes survive line reading (no byte 0, 10 or 13);
// otherwise another decimal text of the same float is enciphered, so every time reads
// back exactly. A time that no text reads back as (infinity, NaN) gives the empty line:
// no best time.
std::u16string best_time_line(float time);

// What the loader makes of a stored best-time line; a non-finite time counts as none (0).
float read_best_time(std::u16string_view line);

}  // namespace game
