/*
 * Builds the palettes and names that the drawing code and the skin writer take as input. Each
 * function fills a fresh Theme and returns it by value, with no state shared between them. Both
 * set every field of the struct, so a field added there needs a value in each. The folder and file
 * name become output paths, so two themes must not share them.
 */
#include "Theme.h"

namespace art {

Theme StandartTheme() {
    Theme t;
    t.folder = "standart";
    t.fileName = "standart.vsn";
    t.name = "Standart";
    t.author = "Velmo developers";
    t.cellTop = Hex(0xCDD4DC);
    t.cellBottom = Hex(0xD6DCE3);
    t.cellLight = Hex(0xEEF1F5);
    t.cellDark = Hex(0xA9B3BF);
    t.panelTop = Hex(0x9FB1C4);
    t.panelBottom = Hex(0x8397AD);
    t.bevelLight = Hex(0xD9E3EE);
    t.bevelDark = Hex(0x4F6177);
    t.wellFill = Hex(0x1B2430);
    t.wellSlot = Hex(0x2C3846);
    t.segmentOn = Hex(0xFFB547);
    t.segmentOff = Hex(0x2A2C2A);
    t.buttonFace = Hex(0x4E6E90);
    t.buttonBorder = Hex(0x2B3E54);
    t.buttonText = Hex(0xF4F7FA);
    t.buttonTextShadow = Hex(0x1E2C3C);
    t.crossInk = Hex(0x263241);
    t.crossHalo = Hex(0xFFFFFF, 0.7);
    t.markRing = Hex(0xFFFFFF);
    return t;
}

Theme NightTheme() {
    Theme t;
    t.folder = "night";
    t.fileName = "night.vsn";
    t.name = "Night";
    t.author = "Velmo developers";
    t.cellTop = Hex(0x1C2330);
    t.cellBottom = Hex(0x222A38);
    t.cellLight = Hex(0x323C4D);
    t.cellDark = Hex(0x10141B);
    t.panelTop = Hex(0x2A3142);
    t.panelBottom = Hex(0x1A1F2B);
    t.bevelLight = Hex(0x4A5568);
    t.bevelDark = Hex(0x07090D);
    t.wellFill = Hex(0x07090E);
    t.wellSlot = Hex(0x171C26);
    t.segmentOn = Hex(0x6FE3FF);
    t.segmentOff = Hex(0x12222A);
    t.buttonFace = Hex(0x323C50);
    t.buttonBorder = Hex(0x0C0F15);
    t.buttonText = Hex(0xD6E2F0);
    t.buttonTextShadow = Hex(0x05070A);
    t.crossInk = Hex(0xE9EEF5);
    // The halo contrasts with the ink: black around light ink here, white around dark ink in the
    // other theme.
    t.crossHalo = Hex(0x000000, 0.6);
    t.markRing = Hex(0xFFE08A);
    return t;
}

}  // namespace art
