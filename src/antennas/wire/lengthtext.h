// The length texts of the wire antenna windows. A length that cannot be shown (not finite, or
// too long for its feet and inches to be exact) gives no text, and the window shows its
// bad-input result.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The dipole windows' texts of one length: feet and inches, and "<metres> meters" uncut.
struct DipoleLengthTexts {
    QString feetInches;
    QString metres;
};
std::optional<DipoleLengthTexts> dipoleLengthTexts(double metres);

// The metres cut to whole millimetres, then `unitAndGap` (" meters." with the blanks before the
// feet), then the feet and inches of the uncut length.
std::optional<QString> cutLengthLine(double metres, QStringView unitAndGap);
