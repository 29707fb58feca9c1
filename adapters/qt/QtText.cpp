/*
 * Converts between the game's byte strings and QString, and takes the access-key marks out of
 * template texts.
 */
#include "adapters/qt/QtText.h"

#include <QStringDecoder>

namespace velmo {

QString ToQString(const std::string& text) {
    // Stateless makes a sequence cut off at the end an error at once, so the whole text then falls
    // back to Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    if (!utf8.hasError()) return decoded;
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::string FromQString(const QString& text) {
    return text.toStdString();
}

QString WithoutAccessMarks(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&Open" gives "Open" and "A && B" gives "A & B"; a single '&' at the very end stays.
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

}  // namespace velmo
