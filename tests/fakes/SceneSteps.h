// Reading a scene in tests: the steps printed by name, and counts and picks of one kind.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "game/Scene.h"

namespace velmo {

inline void PrintTo(const CellPicture& p, std::ostream* os) {
    static const char* const names[] = {"Empty", "Ball", "Appearing", "Cross"};
    *os << names[int(p.look)] << "(colour " << p.color << ", frame " << p.frame << ")";
}
inline void PrintTo(const ShowCell& s, std::ostream* os) {
    *os << "ShowCell(" << s.col << "," << s.row << " ";
    PrintTo(s.picture, os);
    *os << ")";
}
inline void PrintTo(const StartSound& s, std::ostream* os) {
    *os << "StartSound(" << int(s.sound) << ")";
}
inline void PrintTo(const Wait& w, std::ostream* os) {
    *os << "Wait(" << w.ms << ")";
}
inline void PrintTo(const RedrawWhole&, std::ostream* os) {
    *os << "RedrawWhole";
}

namespace test {

template <typename Step>
int CountOf(const Scene& scene) {
    return int(std::count_if(scene.begin(), scene.end(),
                             [](const SceneStep& s) { return std::holds_alternative<Step>(s); }));
}

// The steps of one kind, in order.
template <typename Step>
std::vector<Step> StepsOf(const Scene& scene) {
    std::vector<Step> steps;
    for (const SceneStep& s : scene)
        if (const Step* step = std::get_if<Step>(&s)) steps.push_back(*step);
    return steps;
}

// The scene with the boards of its redraws left out, to compare the order of its steps alone.
inline Scene WithoutBoards(Scene scene) {
    for (SceneStep& s : scene)
        if (RedrawWhole* r = std::get_if<RedrawWhole>(&s)) r->board.reset();
    return scene;
}

inline int32_t TotalWait(const Scene& scene) {
    int32_t ms = 0;
    for (const Wait& w : StepsOf<Wait>(scene)) ms += std::max(w.ms, 0);
    return ms;
}

}  // namespace test
}  // namespace velmo
