/*
 * Builds the German message shown when a best time could not be saved, choosing the wording from
 * the error's dynamic type and, for a write error, from its cause. A plain FileError means
 * data.txt could no longer be read; a WriteError names the folder as a full path and what the
 * player can do about it. The sentence about the kept best time goes at the end of every variant.
 */
#include "game/race/save_failure.h"

#include "game/state/text_rules.h"
#include "platform/files.h"

namespace game {

std::u16string save_failure_text(const platform::FileError& error, bool best_time_kept) {
  const std::string folder = platform::full_folder_of(error.path());
  const std::string kept =
      best_time_kept ? " Die Bestzeit dieses Rennens bleibt bis zum Ende des Spiels erhalten." : "";
  // Only a WriteError carries a cause; any other FileError is reported as the file having become
  // unreadable during the race.
  const auto* write = dynamic_cast<const platform::WriteError*>(&error);
  if (write == nullptr)  // data.txt went while the race ran
    return latin1("Die Datei " + error.path() + " ist nicht mehr lesbar (" + error.problem() + ")." + kept);
  using Cause = platform::WriteError::Cause;
  std::string why;
  switch (write->cause()) {
    case Cause::kNoPermission:
    case Cause::kReadOnlyDisk:
      why =
          "Keine Schreibrechte. Verschiebe den Spielordner an einen Ort, an dem du schreiben darfst, etwa in "
          "deinen eigenen Benutzerordner statt nach \"Programme\".";
      break;
    case Cause::kDiskFull:
      why = "Der Datentraeger ist voll. Mach Platz frei und fahre die Runde noch einmal.";
      break;
    case Cause::kNotAFile:
      why = "data.txt ist eine Verknuepfung oder keine Datei. Ersetze den Streckenordner durch eine saubere Kopie.";
      break;
    // This cause leaves out the "cannot be written" opening, since the folder is refused by where
    // it leads rather than by the disk or its rights.
    case Cause::kOutsideFolder:
      return latin1("Der Streckenordner " + folder +
                    " oder seine data.txt fuehrt ueber eine Verknuepfung aus maps/ hinaus; dort speichert das Spiel "
                    "nichts." +
                    kept);
    // With no known cause, the error's own problem text becomes the reason.
    case Cause::kOther:
      why = error.problem() + ".";
      break;
  }
  // Every cause that breaks out of the switch shares this frame: folder, reason, then the optional
  // kept-time sentence.
  return latin1("Der Ordner " + folder + " kann nicht beschrieben werden. " + why + kept);
}

}  // namespace game
