// The animation's record as a saved game holds it, and back: the file keeps its fields among
// the rules' at the offsets they always had.
#pragma once

#include "settings/SavedGame.h"
#include "ui/AnimationState.h"

namespace velmo {

SavedAnimation ForFile(const AnimationState& animation);
AnimationState FromFile(const SavedAnimation& saved);

}  // namespace velmo
