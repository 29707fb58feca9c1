# Sourced by the runs that press on the game's picture or look at it. picture_top HEIGHT prints
# where the 430-pixel picture begins in a window of that height at its own size: below the menu
# bar, above the status line, which is two lines of the menus' 11-pixel font and 4 pixels above
# and below them.
STATUS_LINE_HEIGHT=34
picture_top() { echo $(($1 - 430 - STATUS_LINE_HEIGHT)); }
