#include "platform/numberfit.h"

#include "arithmetic/numtext.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Every character a default number text can hold.
constexpr char kNumberCharacters[] = "0123456789.-+e";
constexpr std::size_t kNumberCharacterCount = sizeof kNumberCharacters - 1;

// The advances of the number characters in one face. A number text is laid out without
// kerning between these characters, so its width is the sum of their advances: a few additions
// in place of a text layout for every digit count tried.
struct NumberAdvances {
    QFont font;
    std::array<qreal, kNumberCharacterCount> advance;

    // The width of the number characters that start `text`, and how many there are.
    std::pair<qreal, qsizetype> numberWidth(QStringView text) const
    {
        qreal sum = 0;
        qsizetype count = 0;
        for (const QChar c : text) {
            const char* at = c.unicode() < 0x80
                ? std::char_traits<char>::find(kNumberCharacters, kNumberCharacterCount, char(c.unicode()))
                : nullptr;
            if (!at)
                break;
            sum += advance[std::size_t(at - kNumberCharacters)];
            ++count;
        }
        return {sum, count};
    }
};

const NumberAdvances& advancesIn(const QFont& font)
{
    // The windows use a handful of faces; each is measured once.
    static std::vector<NumberAdvances> known;
    for (const NumberAdvances& advances : known)
        if (advances.font == font)
            return advances;
    NumberAdvances measured{font, {}};
    const QFontMetricsF metrics(font);
    for (std::size_t i = 0; i < kNumberCharacterCount; ++i)
        measured.advance[i] = metrics.horizontalAdvance(QLatin1Char(kNumberCharacters[i]));
    known.push_back(measured);
    return known.back();
}

// The pixels a line edit keeps at either side of its text line, and above or below it.
constexpr int kLineEditMargin = 2;
constexpr int kLineEditVerticalMargin = 1;

// Where a label draws its text: its contents less its margin and, on the side its text is
// aligned to, its indent. The windows' labels have no frame.
QRect textArea(const QLabel* label)
{
    const int margin = label->margin();
    QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const int indent = label->indent();
    if (indent > 0) {
        const Qt::Alignment aligned = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (aligned & Qt::AlignLeft) area.setLeft(area.left() + indent);
        if (aligned & Qt::AlignRight) area.setRight(area.right() - indent);
        if (aligned & Qt::AlignTop) area.setTop(area.top() + indent);
        if (aligned & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
    }
    return area;
}

// The label's own text area, and for text from its left, up to a word gap before the nearest
// control that starts within it on the same line (boxes of neighbouring controls may overlap).
int textAreaWidth(const QLabel* label)
{
    const QRect area = textArea(label);
    int room = area.width();
    if (!(label->alignment() & Qt::AlignLeft) || !label->parentWidget())
        return room;
    const QRect box = label->geometry();
    const int textLeft = box.left() + area.left();
    const int gap = wordGap(label->font());
    for (const QObject* child : label->parentWidget()->children()) {
        const auto* neighbour = qobject_cast<const QWidget*>(child);
        if (!neighbour || neighbour == label || neighbour->isHidden() || neighbour->isWindow())
            continue;
        const QRect other = neighbour->geometry();
        if (other.top() <= box.bottom() && other.bottom() >= box.top() && other.left() > textLeft
            && other.left() < textLeft + room + gap)
            room = std::min(room, other.left() - gap - textLeft);
    }
    return room;
}

} // namespace

QString numberTextWithin(QStringView text, const QFont& font, qreal room)
{
    const NumberAdvances& advances = advancesIn(font);
    // Every text tried ends in the same unit, from its blank on: it is laid out once.
    QString unit;
    qreal unitWidth = 0;
    return numtext::numberTextWithin(text, room, [&](QStringView shown) {
        const auto [width, length] = advances.numberWidth(shown);
        const QStringView rest = shown.mid(length);
        if (rest != unit) {
            unit = rest.toString();
            unitWidth = QFontMetricsF(font).horizontalAdvance(unit);
        }
        return width + unitWidth;
    });
}

int wordGap(const QFont& font) { return int(std::ceil(2 * QFontMetricsF(font).horizontalAdvance(u' '))); }

void writeFieldText(QLineEdit* field, const QString& text)
{
    field->setText(text);
    // Qt leaves the cursor after the last character, which scrolls a long number to its end.
    if (!field->hasFocus())
        field->setCursorPosition(0);
}

TextField::TextField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void TextField::writeNumber(double value)
{
    writeFieldText(this, numtext::numberToText(value));
    m_numberText = text();
}

QString TextField::shownText() const
{
    // A field being typed in, or whose number was typed over, shows its text as it stands.
    if (hasFocus() || isModified() || m_numberText.isEmpty() || text() != m_numberText)
        return text();
    // Drawn from its first character, the text shows whole when it and the cursor's pixel after
    // it fit the text line.
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return numberTextWithin(m_numberText, font(), textArea(panel).width() - 2 * kLineEditMargin - 1);
}

QRect TextField::textArea(const QStyleOptionFrame& panel) const
{
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
}

void TextField::paintEvent(QPaintEvent* event)
{
    // The line edit lays out and scrolls its whole text even where another text is drawn, so
    // that a click maps onto the text the user then sees.
    QLineEdit::paintEvent(event);
    const QString shown = shownText();
    if (shown == text())
        return;
    // Drawn over the text line as the line edit draws a text that fits, aligned as its text.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect area = textArea(panel);
    painter.setClipRect(area);
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = std::max(metrics.boundingRect(shown).height(), metrics.height());
    const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
    int top = area.y() + (area.height() - lineHeight + 1) / 2;
    if (aligned & Qt::AlignTop)
        top = area.y() + kLineEditVerticalMargin;
    else if (aligned & Qt::AlignBottom)
        top = area.bottom() + 1 - lineHeight - kLineEditVerticalMargin;
    const QRect line(area.x() + kLineEditMargin, top, area.width() - 2 * kLineEditMargin, lineHeight);
    // The whole text lies on this band: cleared to the field's base, without the frame's shading.
    painter.fillRect(QRect(area.x(), line.y(), area.width(), line.height()), palette().base());
    const int used = qRound(QFontMetricsF(font()).horizontalAdvance(shown)) + 1;
    int scroll = 0;
    if (aligned & Qt::AlignRight)
        scroll = used - line.width() + 1;
    else if (aligned & Qt::AlignHCenter)
        scroll = (used - line.width()) / 2;
    painter.setPen(palette().text().color());
    painter.drawText(QPoint(line.x() - scroll, line.y() + metrics.ascent()), shown);
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Left for another control, a number drawn rounded again is drawn from its first digit, and
    // the whole text is laid out from there too. A pop-up menu or another window taken to the
    // front leaves the cursor where the user put it.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason
        && shownText() != text())
        setCursorPosition(0);
}

TextLabel::TextLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void TextLabel::writeNumber(double value)
{
    setText(numtext::numberToText(value));
    m_numberText = text();
}

QString TextLabel::shownText() const
{
    if (m_numberText.isEmpty() || text() != m_numberText)
        return text();
    return numberTextWithin(m_numberText, font(), textAreaWidth(this));
}

void TextLabel::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    // Drawn as the label draws a plain text, in its text area.
    QPainter painter(this);
    style()->drawItemText(&painter, textArea(this),
                          int(QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextForceLeftToRight),
                          palette(), isEnabled(), shown, foregroundRole());
}
