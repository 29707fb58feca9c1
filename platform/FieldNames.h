// The name a screen reader gives an edit field of a dialog, taken from the labels the template
// lays beside it: those on its line (to its left first), then the nearest above it in its
// column, as in a table of fields; a field with no label at all takes the dialog's caption.
#pragma once

#include <string>

#include "platform/DialogTemplate.h"

namespace velmo {

std::string FieldName(const DialogTemplate& dialog, size_t field);

}  // namespace velmo
