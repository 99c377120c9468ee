#include "platform/numberfit.h"

#include "arithmetic/numtext.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <array>
#include <cmath>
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

    qreal width(const QString& text) const
    {
        qreal sum = 0;
        for (const QChar c : text) {
            const char* at = std::char_traits<char>::find(kNumberCharacters, kNumberCharacterCount, char(c.unicode()));
            sum += at ? advance[std::size_t(at - kNumberCharacters)] : QFontMetricsF(font).horizontalAdvance(c);
        }
        return sum;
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

// The text area of a line edit, as it lays out its text: the style's contents rectangle less
// the text margins and the line edit's own 2-pixel margin at either side.
int textAreaWidth(const QLineEdit* field)
{
    QStyleOptionFrame frame;
    frame.initFrom(field);
    frame.rect = field->contentsRect();
    frame.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &frame, field);
    const QMargins margins = field->textMargins();
    constexpr int kLineEditMargin = 2;
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin;
}

// The label's own text area, and for text from its left, up to a word gap before the nearest
// control that starts within it on the same line (boxes of neighbouring controls may overlap).
int textAreaWidth(const QLabel* label)
{
    const int margin = label->margin();
    const int indent = std::max(label->indent(), 0);
    const QRect area = label->contentsRect().adjusted(margin + indent, 0, -margin, 0);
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

QString numberTextWithin(double value, const QFont& font, qreal room)
{
    const NumberAdvances& advances = advancesIn(font);
    return numtext::numberTextWithin(value, room, [&](const QString& text) { return advances.width(text); });
}

int wordGap(const QFont& font) { return int(std::ceil(2 * QFontMetricsF(font).horizontalAdvance(u' '))); }

QString numberTextFor(const QLineEdit* field, double value)
{
    // Written from code, the text stands from its first character; it shows whole when it and
    // the cursor's pixel after it fit the text area.
    return numberTextWithin(value, field->font(), textAreaWidth(field) - 1);
}

QString numberTextFor(const QLabel* label, double value)
{
    return numberTextWithin(value, label->font(), textAreaWidth(label));
}
