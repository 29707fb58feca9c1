#include "skins/BallNames.h"

#include "platform/Translate.h"

namespace velmo {

namespace {

// Both shipped skins draw the same balls, in this order of colours.
constexpr BallNames SHIPPED = {{
    // TRANSLATORS: the colours of the balls, said of a ball as in "coming ball: orange"; then
    // the balls by their colour and the light symbol drawn on them, as a cell is read out.
    {TrNoop("orange"), TrNoop("orange ball with a circle")},
    {TrNoop("sky blue"), TrNoop("sky blue ball with a triangle")},
    {TrNoop("bluish green"), TrNoop("bluish green ball with a square")},
    {TrNoop("yellow"), TrNoop("yellow ball with a diamond")},
    {TrNoop("blue"), TrNoop("blue ball with a star")},
    {TrNoop("vermillion"), TrNoop("vermillion ball with a plus")},
    {TrNoop("reddish purple"), TrNoop("reddish purple ball with a heart")},
}};

}  // namespace

const BallNames* ShippedBallNames(const std::string& name, const std::string& author) {
    if (author != "Velmo developers") return nullptr;
    return name == "Standart" || name == "Night" ? &SHIPPED : nullptr;
}

}  // namespace velmo
