// The game's 8-bit strings as Qt strings and back. Paths and typed text are UTF-8; older 8-bit
// text that is not valid UTF-8 is read as Latin-1 so that it still shows.
#pragma once

#include <QString>
#include <string>

namespace velmo {

QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

// The text a label shows for a template text: "&x" is an access-key mark, "&&" a literal '&'.
QString WithoutAccessMarks(const QString& text);

}  // namespace velmo
