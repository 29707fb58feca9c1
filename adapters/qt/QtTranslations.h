// Qt's own texts (standard buttons, the file dialogs, an edit field's context menu) in the
// language the game speaks.
#pragma once

#include <QCoreApplication>
#include <string>

namespace velmo {

// Installs Qt's catalogue for `language` ("de", "pt_BR"; a language without one of its own
// takes its base language's); nothing for English or a language Qt has no catalogue for.
void TranslateQtTexts(QCoreApplication& application, const std::string& language);

}  // namespace velmo
