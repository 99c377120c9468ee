// Numbers written from code show whole in their field, label or list cell. The control holds the
// number's whole text, which a calculation reads and a click into the field shows; only where
// that text is wider than the text area is it drawn with as many significant digits as fit,
// rounded, never fewer than 4, its sign, exponent and unit kept (numtext::numberTextWithin).
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>

class QFont;
class QStyleOptionFrame;

// `text` as drawn in `room` pixels in `font`: its number rounded to fit where it is a number,
// alone or with its unit; any other text unchanged.
QString numberTextWithin(QStringView text, const QFont& font, qreal room);

// The clear space between a number in a label and the next text on its line: two blanks, so
// that the two never read as one phrase.
int wordGap(const QFont& font);

// Writes a field's text from code, shown from its first character: results are read from their
// first digit. A field the user is typing in keeps the cursor where Qt puts it.
void writeFieldText(QLineEdit* field, const QString& text);

// A window's text field. A number written from code is held in its whole default text; while the
// field does not have the keyboard focus, it is drawn rounded to fit the text area. Typed text,
// and other text written from code, are drawn as they stand.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    TextField(const QString& text, QWidget* parent);

    // Holds `value` in the default number text, written as writeFieldText writes.
    void writeNumber(double value);
    // The text as the field draws it.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Where the style lets the field lay out its text line, less the text margins.
    QRect textArea(const QStyleOptionFrame& panel) const;

    // The text of the number last written from code, drawn rounded while the field holds it.
    QString m_numberText;
};

// A window's label. A number written from code is held in its whole default text and drawn
// rounded to fit the label and to end a word gap before the next control on its line; other
// texts are drawn as they stand.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    TextLabel(const QString& text, QWidget* parent);

    // Holds `value` in the default number text.
    void writeNumber(double value);
    // The text as the label draws it.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_numberText;
};
