#include "trackkit/time_loss.h"

#include <algorithm>
#include <cmath>

namespace trackkit {
namespace {

// A lap as its clock against the distance driven, from its first point.
class DrivenLap {
 public:
  explicit DrivenLap(const std::vector<LapPoint>& points) : points_(points) {
    distance_.push_back(0);
    for (std::size_t n = 1; n < points.size(); ++n)
      distance_.push_back(distance_.back() + std::hypot(points[n].x - points[n - 1].x, points[n].y - points[n - 1].y));
  }

  double length() const { return distance_.back(); }
  double distance(std::size_t point) const { return distance_[point]; }

  // The clock when the lap first came `d` far, between the frames around it; its end time past its length.
  double ms_at(double d) const {
    const std::size_t after = std::size_t(std::lower_bound(distance_.begin(), distance_.end(), d) - distance_.begin());
    if (after == 0) return points_.front().ms;
    if (after == distance_.size()) return points_.back().ms;
    const double part = (d - distance_[after - 1]) / (distance_[after] - distance_[after - 1]);
    return points_[after - 1].ms + part * (points_[after].ms - points_[after - 1].ms);
  }

 private:
  const std::vector<LapPoint>& points_;
  std::vector<double> distance_;
};

}  // namespace

std::vector<double> ms_lost(const std::vector<LapPoint>& lap, const std::vector<LapPoint>& reference) {
  const DrivenLap driven(lap), against(reference);
  // How far the lap is behind the reference, having come `d` far.
  const auto behind = [&](double d) { return driven.ms_at(d) - against.ms_at(d); };
  std::vector<double> lost;
  for (std::size_t n = 0; n < lap.size(); ++n) {
    const double from = std::max(0.0, driven.distance(n) - kStretch / 2);
    const double to = std::min(driven.length(), driven.distance(n) + kStretch / 2);
    lost.push_back(behind(to) - behind(from));
  }
  return lost;
}

}  // namespace trackkit
