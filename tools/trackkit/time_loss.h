#pragma once
// Where a lap gains or loses time against a reference lap: both are measured by the
// distance driven from their start/finish crossing, so a point of the lap is compared with
// the moment the reference had come as far, whatever line either took.
#include <vector>

#include "trackkit/raced_lap.h"

namespace trackkit {

constexpr double kStretch = 100;  // track pixels of lap over which a gain or loss is measured

// For each point of `lap`, the milliseconds it lost against `reference` over the stretch
// of lap around it (negative: gained). Both need at least one point.
std::vector<double> ms_lost(const std::vector<LapPoint>& lap, const std::vector<LapPoint>& reference);

}  // namespace trackkit
