#pragma once
// Grass by its colour on a track picture: clearly greener than it is red or blue. The
// grey of asphalt, the red and white of kerbs and the sand of a run-off are not. A kit
// track has no known centre line, so this is how par and the editor tell road from grass.
namespace tools {

inline bool grass_colour(int red, int green, int blue) { return green > red + 12 && green > blue + 12; }

}  // namespace tools
