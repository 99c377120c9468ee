// Turns a core source table into a core file (see toroid.h for the core file's lines).
//
// A source table is read line by line (LF or CR LF). Three markers, found anywhere in a line
// and handled in this order, carry its data; the size and the diameter keep their last value
// from line to line:
//     if (groesse == "T-50") {         a core size: the text between the line's first two "
//     d=12.70;                         its outer diameter: after the first = up to the next =
//                                      or the line end, cut before the first ;
//     if (material == "2") {al=49; frequenzbereich="2-30";}
//                                      one material of that size: its key between the line's
//                                      first two "; AL after "al=" up to the next ; (iron
//                                      powder) or } (ferrite); the range between the first two
//                                      " after "frequenzbereich=" (iron powder only)
// Each material whose AL reads as a number above 0 becomes one core line, its texts copied
// as they stand. Materials without such an AL give no line.
#pragma once

#include "circuits/inductors/toroid.h"

#include <QByteArray>
#include <QStringList>

struct ConvertedCores {
    QByteArray coreFile;   // the core lines, each ended by LF
    int lineCount = 0;
    QStringList problems;  // core lines written that the toroid window can never list
};

ConvertedCores convertCoreSource(const QByteArray& source, CoreType type);
