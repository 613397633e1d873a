#pragma once
// The tyre barrier as the game draws it: a stack of tyres seen from above, held by a
// coloured band, with a soft shadow; transparent around it. The bundled tracks use it,
// and so does every built track that brings no barrier picture of its own.
#include "pictures/pictures.h"

namespace track_folder {

pictures::Pixels tyre_stack(int size);  // size × size, with alpha

}  // namespace track_folder
