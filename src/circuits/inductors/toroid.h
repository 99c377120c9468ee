// Toroid winding: the lines of the two core files and the turns that reach an inductance on a
// core of known AL.
//
// A core file has one line per core size and material, its fields separated by commas and used
// exactly as written (no blanks trimmed; a CR before the LF stays in the last field):
//     iron powder (5 fields): material, size, outer diameter in mm, AL in µH per 100 turns,
//                             frequency range in MHz
//     ferrite (4 fields):     material, size, outer diameter in mm, AL in mH per 1000 turns
// A line with any other number of fields is no core line; numbers that are not numbers read 0.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <vector>

enum class CoreType { IronPowder, Ferrite };

struct CoreLine {
    QString material;       // the material key
    QString size;           // "T-50", "FT-240"
    double diameterMm;
    double alPer100Turns;   // µH per 100 turns; a ferrite file's mH per 1000 turns times 10
    QString frequencyRange; // iron powder only
};

// Every core line of a core file's text, in file order.
std::vector<CoreLine> readCoreLines(const QByteArray& fileText, CoreType type);

// The key of a material entry: its text before the first blank ("2" of "2 (red) μ;=10").
QStringView materialKey(QStringView materialEntry);

// Core sizes and material keys match whole, letter case ignored.
bool sameCoreText(QStringView a, QStringView b);

struct Winding {
    qint64 turns;                // the whole number nearest to 100 √(L / AL)
    double reachedMicrohenries;  // AL (turns / 100)², to the hundredth
};

// None when the wanted inductance or the AL is zero, negative or not finite, or when the turns
// would be so many that their square leaves the 64-bit integer range.
std::optional<Winding> windingFor(double wantedMicrohenries, double alPer100Turns);
