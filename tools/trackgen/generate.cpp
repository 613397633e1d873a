/*
 * Builds one track folder. The circuit comes from `params`, and the grass tile comes from the same
 * seed. The rendered circuit, the grass, a tyre-stack picture and the layout are then written into
 * `dir` together.
 */
#include "trackgen/generate.h"

#include "track_folder/track_folder.h"
#include "track_folder/tyre_stack.h"
#include "trackgen/grass.h"
#include "trackgen/render.h"

namespace trackgen {

void generate_track(const std::string& dir, const TrackParams& params, bool keep_existing_data) {
  // make_circuit throws when no circuit fits, and that happens before write_track_folder runs, so
  // nothing is written in that case.
  const Circuit circuit = make_circuit(params);
  const pictures::Pixels grass = grass_tile(params.seed);
  track_folder::write_track_folder(dir, render_circuit(circuit, grass), grass, track_folder::tyre_stack(kTyreSize),
                                   circuit.layout, keep_existing_data);
}

}  // namespace trackgen
