// The program's own pictures (icon, logo) as pixmaps.
#pragma once

#include <QPixmap>

namespace velmo {

// The bitmap resource with this number; a null pixmap when the program carries none.
QPixmap ResourcePixmap(int id);

}  // namespace velmo
