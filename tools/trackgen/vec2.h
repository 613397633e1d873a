#pragma once
// The generator lays out its circuits in double precision.
#include "common/vec2.h"

namespace trackgen {

using Vec2 = tools::Vec2<double>;

}  // namespace trackgen
