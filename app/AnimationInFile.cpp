/*
 * Copies the seven animation fields both ways by position, so each list must keep the order in
 * which the type it returns takes them.
 */
#include "app/AnimationInFile.h"

namespace velmo {

SavedAnimation ForFile(const AnimationState& a) {
    return {a.bounceLastTick, a.bounceCheckTick, a.bounceFrame, a.appActive,
            a.crossLastTick,  a.crossCheckTick,  a.crossFrame};
}

AnimationState FromFile(const SavedAnimation& s) {
    return {s.bounceLastTick, s.bounceCheckTick, s.bounceFrame, s.appActive,
            s.crossLastTick,  s.crossCheckTick,  s.crossFrame};
}

}  // namespace velmo
