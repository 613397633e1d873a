#pragma once
// Grass by its colour on a track picture: clearly greener than it is red or blue. The
// grey of asphalt, the red and white of kerbs and the sand of a run-off are not. A kit
// track has no known centre line, so this is how par and the editor tell road from grass.
namespace tools {

inline bool grass_colour(int red, int green, int blue) { return green > red + 12 && green > blue + 12; }

// Ground beside a road that is no grass: the dark green in a tree's shade, greener than
// red but too dark to be clearly so, and the sand of a run-off, red and green well above
// blue. Tyre stacks stand there, not on the road.
inline bool verge_colour(int red, int green, int blue) {
  const bool shade = green >= red && green > blue + 12;
  const bool sand = red >= green && red > blue + 30 && green > blue + 15;
  return shade || sand;
}

}  // namespace tools
