/*
 * Loads Qt's own catalogue for a language and installs it in the application.
 */
#include "adapters/qt/QtTranslations.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace velmo {

void TranslateQtTexts(QCoreApplication& application, const std::string& language) {
    if (language.empty()) return;
    // installTranslator takes no ownership, so the application as parent keeps the translator
    // alive; one that fails to load is deleted.
    auto* translator = new QTranslator(&application);
    if (translator->load(QString::fromStdString("qtbase_" + language),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace velmo
