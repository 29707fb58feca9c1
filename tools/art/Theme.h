// The colours that tell one skin from another; the balls and their symbols are the same in all.
#pragma once

#include <string>

#include "Canvas.h"

namespace art {

struct Theme {
    std::string folder;    // below "skins\" in the game folder
    std::string fileName;  // the skin file in the game folder
    std::string name;
    std::string author;

    // The board's empty cell: a face between a light and a dark edge.
    Rgba cellTop, cellBottom, cellLight, cellDark;
    // Panels: a calm vertical gradient with bevelled edges.
    Rgba panelTop, panelBottom, bevelLight, bevelDark;
    // The recessed wells that hold the numbers and the coming balls.
    Rgba wellFill, wellSlot;
    Rgba segmentOn, segmentOff;
    Rgba buttonFace, buttonBorder, buttonText, buttonTextShadow;
    Rgba crossInk, crossHalo;
    Rgba markRing;
};

Theme StandartTheme();
Theme NightTheme();

}  // namespace art
