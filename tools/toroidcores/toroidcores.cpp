// toroidcores ironpowder | ferrite
//
// Converts the source table "ironpowder.txt" (or "ferrite.txt") of the current folder into the
// core file "ironpowdercore.txt" (or "ferritecore.txt") beside it, which the toroid calculator
// reads from its resources folder. The output replaces the old file in one step. A missing
// input, an input without a single core line (the old output is then kept), an output that
// cannot be written, and core lines that the calculator can never list are reported on
// stderr, and the exit status is then 1.
#include "circuits/inductors/coresource.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

void report(const QString& message) { std::fprintf(stderr, "toroidcores: %s\n", qPrintable(message)); }

int convert(const QString& inputName, const QString& outputName, CoreType type)
{
    QFile input(inputName);
    if (!input.open(QIODevice::ReadOnly)) {
        report(inputName + QStringLiteral(": ") + input.errorString());
        return 1;
    }
    const QByteArray source = input.readAll();
    if (input.error() != QFileDevice::NoError) {
        report(inputName + QStringLiteral(": ") + input.errorString());
        return 1;
    }

    const ConvertedCores converted = convertCoreSource(source, type);
    // An empty core file would only replace a good one.
    if (converted.lineCount == 0) {
        report(inputName + QStringLiteral(": no material with an AL above 0; ") + outputName
               + QStringLiteral(" not written"));
        return 1;
    }
    QSaveFile output(outputName);
    if (!output.open(QIODevice::WriteOnly) || output.write(converted.coreFile) != converted.coreFile.size()
        || !output.commit()) {
        report(outputName + QStringLiteral(": ") + output.errorString());
        return 1;
    }
    for (const QString& problem : converted.problems)
        report(inputName + u':' + problem);
    std::printf("%s: %d core lines\n", qPrintable(outputName), converted.lineCount);
    return converted.problems.isEmpty() ? 0 : 1;
}

int ParseIronPowder()
{
    return convert(QStringLiteral("ironpowder.txt"), QStringLiteral("ironpowdercore.txt"), CoreType::IronPowder);
}

int ParseFerrite()
{
    return convert(QStringLiteral("ferrite.txt"), QStringLiteral("ferritecore.txt"), CoreType::Ferrite);
}

} // namespace

int main(int argc, char** argv)
{
    const QString which = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (which == QLatin1String("ironpowder"))
        return ParseIronPowder();
    if (which == QLatin1String("ferrite"))
        return ParseFerrite();
    std::fprintf(stderr, "usage: toroidcores ironpowder | ferrite\n"
                         "  ironpowder: ironpowder.txt -> ironpowdercore.txt\n"
                         "  ferrite:    ferrite.txt -> ferritecore.txt\n"
                         "  (both in the current folder)\n");
    return 2;
}
