/*
 * Builds the menu bar's table on the first call of GameMenu and returns a reference to that same
 * constant table each time.
 */
#include "resources/Menu.h"

#include "resources/ResourceIds.h"

namespace velmo {

const MenuBar& GameMenu() {
    // The last pair, after the list of popups closes, is the item at the right end.
    static const MenuBar menu{
        {{"&Game",
          {{ID_NEW_GAME, "&New game\tF2"},
           {0, ""},
           {ID_SKIN, "S&kin...\tF3"},
           {ID_SKIN_WIZARD, "Velmo Skin &Wizard...\tF4"},
           {ID_OPTIONS, "O&ptions...\tF5"},
           {0, ""},
           {ID_QUICK_SAVE, "Quick &Save"},
           {ID_QUICK_LOAD, "Quick &Load"},
           {ID_SAVE_AS, "Save &As..."},
           {ID_LOAD, "L&oad..."},
           {0, ""},
           {ID_EXIT, "&Exit\tEscape"}}},
         {"&Help", {{ID_HELP_INDEX, "&Index\tF1"}, {0, ""}, {ID_ABOUT, "&About..."}}}},
        {ID_BEST_SCORES, "&Best scores"}};
    return menu;
}

}  // namespace velmo
