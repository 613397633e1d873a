#pragma once
// F6: the author-lap solver's fastest lap over the picture, with the stretches where it
// runs long on grass, so a short cut shows before anyone races. The search takes from
// seconds to a minute, so it runs on a worker while the editor goes on.
#include <atomic>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "editor/track_document.h"
#include "editor/view.h"

namespace editor {

struct IdealLine {
  std::vector<Point> points;  // picture pixels, the car's centre at each frame of the flying lap
  struct Stretch {
    std::size_t first = 0, count = 0;  // in points
  };
  std::vector<Stretch> off_road;     // each stretch of a second and a half or more on grass
  int frames = 0;                    // the lap's frames (60 a second)
  std::string problem;               // why there is no line ("" when there is one)
  bool from_standing_start = false;  // no flying lap found: the first lap, from the start
};

class IdealLineSearch {
 public:
  // `folder`: a game folder of the search's own, emptied at each start and removed at the
  // end, so it must lie inside a temporary folder the caller made exclusively (the test
  // drive's); data/ is copied from the current game folder.
  explicit IdealLineSearch(std::filesystem::path folder);
  ~IdealLineSearch();  // stops a search still running
  IdealLineSearch(const IdealLineSearch&) = delete;
  IdealLineSearch& operator=(const IdealLineSearch&) = delete;

  // Builds the track as it stands and starts the search. Throws std::exception saying why
  // the track cannot be built or raced.
  void start(const TrackDocument& document);
  bool searching() const { return running_.valid(); }
  // The line once the search is done; nothing while it runs (or when none was started).
  std::optional<IdealLine> take();

 private:
  std::filesystem::path folder_;
  std::atomic<bool> stop_{false};
  std::future<IdealLine> running_;
};

}  // namespace editor
