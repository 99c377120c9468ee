// Numbers written from code are shown whole in their field or label: where the default text
// (10 significant digits) is wider than the text area, the number is written with as many
// significant digits as fit, rounded, never fewer than 4; its sign and exponent always show.
#pragma once

#include <QString>

class QFont;
class QLabel;
class QLineEdit;

// The default number text of `value`, shortened to fit `room` pixels in `font`.
QString numberTextWithin(double value, const QFont& font, qreal room);

// The default number text of `value`, shortened to fit the field's text area.
QString numberTextFor(const QLineEdit* field, double value);

// The default number text of `value`, shortened to fit the label and, for a label whose text
// starts at its left, to end a word gap before the next control on its line.
QString numberTextFor(const QLabel* label, double value);

// The clear space between a number in a label and the next text on its line: two blanks, so
// that the two never read as one phrase.
int wordGap(const QFont& font);
