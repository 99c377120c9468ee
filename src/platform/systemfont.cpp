#include "platform/systemfont.h"

#include <QStringList>

QFont systemFont(int pixels)
{
    // Built once: Qt resolves the families on first use and caches the face it found.
    static const QFont face = [] {
        QFont font;
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                          QStringLiteral("Helvetica"), QStringLiteral("Arial")});
        font.setStyleHint(QFont::SansSerif);
        return font;
    }();
    QFont font = face;
    font.setPixelSize(pixels);
    return font;
}
