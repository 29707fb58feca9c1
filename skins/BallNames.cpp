#include "skins/BallNames.h"

namespace velmo {

namespace {

// Both shipped skins draw the same balls, in this order of colours.
constexpr BallNames SHIPPED = {{
    {"orange", "circle"},
    {"sky blue", "triangle"},
    {"bluish green", "square"},
    {"yellow", "diamond"},
    {"blue", "star"},
    {"vermillion", "plus"},
    {"reddish purple", "heart"},
}};

}  // namespace

const BallNames* ShippedBallNames(const std::string& name, const std::string& author) {
    if (author != "Velmo developers") return nullptr;
    return name == "Standart" || name == "Night" ? &SHIPPED : nullptr;
}

}  // namespace velmo
