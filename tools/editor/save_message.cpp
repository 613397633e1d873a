#include "editor/save_message.h"

#include "trackkit/latin1_names.h"

namespace editor {
namespace {

// The last name of a path as given, in its own bytes (UTF-8 on every system).
std::string last_name(std::string path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path.substr(path.find_last_of("/\\") + 1);
}

// Adding a track opens the locked tracks before it, one run of places.
std::string opened_too_text(const std::vector<int>& places) {
  if (places.empty()) return "";
  if (places.size() == 1) return " Damit ist auch Strecke " + std::to_string(places.front()) + " offen.";
  return " Damit sind auch die Strecken " + std::to_string(places.front()) + (places.size() == 2 ? " und " : " bis ") +
         std::to_string(places.back()) + " offen.";
}

std::string listed_text(const trackkit::MenuPlace& place) {
  const std::string name = "\"" + trackkit::utf8_from_latin1(place.name) + "\"";
  const std::string number = std::to_string(place.position);
  if (place.added) return "Gespeichert: " + name + " steht als Strecke " + number + " im Menü und ist offen.";
  return "Gespeichert: " + name + ", Strecke " + number + " im Menü, ist neu gebaut.";
}

std::string best_lap_text(trackkit::BestLap best_lap) {
  switch (best_lap) {
    case trackkit::BestLap::Kept:
      return " Die Bestzeit bleibt, denn Start und Felder liegen wie zuvor.";
    case trackkit::BestLap::Cleared:
      return " Die Bestzeit ist gelöscht, denn der Start oder ein Feld wurde verschoben.";
    case trackkit::BestLap::None:
      break;
  }
  return "";
}

}  // namespace

std::string save_message(const TrackFiles& files, const std::optional<trackkit::BuildReport>& built) {
  if (!built) return "Die Beschreibung " + last_name(files.description) + " ist gespeichert.";
  std::string text = built->listed ? listed_text(*built->listed)
                                   : "Gespeichert und im Ordner " + last_name(track_folder_in(files)) + " gebaut.";
  text += best_lap_text(built->best_lap);
  if (built->listed) {
    text += opened_too_text(built->listed->opened_too);
    if (!built->listed->open) text += " Sie ist im Menü gesperrt; kurvenjagd-track unlock öffnet sie.";
  }
  // The kit's warnings are left out: its one (the start outside square 1) is the editor's
  // own finding, which the status line shows in German beside this.
  return text;
}

}  // namespace editor
