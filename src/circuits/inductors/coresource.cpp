/*
 * Converts a core source table in one pass: size and diameter are state carried from line to line,
 * and each material line is joined with them into one comma-separated core line appended to
 * coreFile. Lines that are written but unusable are counted like the rest and also reported in
 * problems with their 1-based line number.
 */
#include "circuits/inductors/coresource.h"

#include "arithmetic/numtext.h"

namespace {

// The text between the first two double quotes at or after `from`; empty without two.
QByteArray quoted(const QByteArray& line, qsizetype from = 0)
{
    const qsizetype open = line.indexOf('"', from);
    const qsizetype close = open < 0 ? -1 : line.indexOf('"', open + 1);
    return close < 0 ? QByteArray() : line.mid(open + 1, close - open - 1);
}

// `text` up to (not including) the first `end`, or all of it.
QByteArray cutBefore(const QByteArray& text, char end)
{
    const qsizetype at = text.indexOf(end);
    return at < 0 ? text : text.left(at);
}

QByteArray afterMarker(const QByteArray& line, const char* marker)
{
    const qsizetype at = line.indexOf(marker);
    return at < 0 ? QByteArray() : line.mid(at + qstrlen(marker));
}

QByteArray diameterText(const QByteArray& line)
{
    const qsizetype firstEquals = line.indexOf('=');
    // For "d=12.70;" the text after the first = is "12.70;", which has no second =, and is cut
    // before ; to "12.70".
    return cutBefore(cutBefore(line.mid(firstEquals + 1), '='), ';');
}

QString problem(int lineNumber, const QString& what)
{
    return QStringLiteral("line %1: %2").arg(lineNumber).arg(what);
}

} // namespace

ConvertedCores convertCoreSource(const QByteArray& source, CoreType type)
{
    const bool ironPowder = type == CoreType::IronPowder;
    ConvertedCores converted;
    QByteArray size;
    QByteArray diameter;
    int lineNumber = 0;
    for (QByteArray line : source.split('\n')) {
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        // Size and diameter are taken before the material test, so a material line uses the values
        // set on that line or above it.
        if (line.contains("if (groesse == "))
            size = quoted(line);
        if (line.contains("d="))
            diameter = diameterText(line);
        if (!line.contains("if (material == "))
            continue;

        const QByteArray material = quoted(line);
        const QByteArray al = cutBefore(afterMarker(line, "al="), ironPowder ? ';' : '}');
        const qsizetype rangeMarker = line.indexOf("frequenzbereich=");
        const QByteArray range = rangeMarker < 0 ? QByteArray() : quoted(line, rangeMarker);
        if (!(numtext::textToNumber(QString::fromUtf8(al)) > 0))
            continue;

        QByteArrayList fields = {material, size, diameter, al};
        // Only iron powder lines get the range, as the fifth field readCoreLines expects for that
        // type.
        if (ironPowder)
            fields.append(range);
        const QByteArray coreLine = fields.join(',');
        converted.coreFile += coreLine + '\n';
        ++converted.lineCount;

        const QString text = QString::fromUtf8(coreLine);
        // Five fields join with four commas; a comma inside any text adds one more, so
        // readCoreLines, which splits on every comma, would not take the line as a core line.
        if (size.isEmpty())
            converted.problems.append(problem(lineNumber, QStringLiteral("material before any core size: ") + text));
        else if (coreLine.count(',') != fields.size() - 1)
            converted.problems.append(problem(lineNumber, QStringLiteral("a comma in a text splits the core line: ") + text));
    }
    return converted;
}
