#pragma once
// The game's own pictures, each drawn from scratch by one function.
#include "pictures/pictures.h"

namespace art {

pictures::Pixels draw_car();                       // seen from above, nose towards +y, with alpha
pictures::Pixels draw_background();                // the menu backdrop, opaque
pictures::Pixels draw_arrow(bool pointing_right);  // track selector arrow, with alpha
pictures::Pixels draw_icon(int size);              // the program's icon, size x size, with alpha

}  // namespace art
