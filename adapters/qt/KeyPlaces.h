// The keys of a keyboard by their places, whatever letters the layout in force prints on them.
#pragma once

#include <QKeyEvent>

namespace velmo {

// The Qt key of the Latin letter a US keyboard has at the event's place, where the layout in
// force puts a letter of another script there (Cyrillic, kana): the command keys then work on
// every layout, as the place's letter would on a Latin one. Otherwise the event's own key.
int LatinKeyAtPlace(const QKeyEvent& event);

}  // namespace velmo
