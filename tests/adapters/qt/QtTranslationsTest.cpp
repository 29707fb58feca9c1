#include "adapters/qt/QtTranslations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>

namespace velmo {
namespace {

QString QtCancel() {
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// Takes back the catalogues a test installed, so that the other tests see Qt in English.
void RemoveQtTranslations() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

TEST(QtTranslations, QtsOwnButtonsSpeakTheGamesLanguage) {
    TranslateQtTexts(*qApp, "de");
    EXPECT_EQ(QtCancel(), "Abbrechen");
    RemoveQtTranslations();
    // Portuguese as Brazil speaks it has a catalogue of its own.
    TranslateQtTexts(*qApp, "pt_BR");
    EXPECT_EQ(QtCancel(), "Cancelar");
    RemoveQtTranslations();
}

TEST(QtTranslations, EnglishAndALanguageQtLacksLeaveQtInEnglish) {
    for (const char* language : {"", "eo"}) {
        TranslateQtTexts(*qApp, language);
        EXPECT_EQ(QtCancel(), "Cancel") << language;
        EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty()) << language;
        RemoveQtTranslations();
    }
}

}  // namespace
}  // namespace velmo
