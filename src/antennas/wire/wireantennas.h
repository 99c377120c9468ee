// Element lengths of the wire antennas in metres, for a frequency in MHz. Free-space
// wavelength is 300 / f; the evaluation order of each formula is kept, since it decides
// the last bit and so the millimetre that a cut length shows.
#pragma once

// The dipole windows accept only frequencies above this many MHz.
inline constexpr double kDipoleLowestMhz = 0.001;

// Each of the two elements of a half-wave dipole: a quarter wave shortened by 0.95.
double dipoleElementMetres(double mhz);

struct FatDipoleLengths {
    double elementMetres;  // each element
    double spacingMetres;  // gap between the elements
};
FatDipoleLengths fatDipoleLengths(double mhz);

// The radiator and every radial of a quarter-wave vertical.
double verticalElementMetres(double mhz);

struct JPoleLengths {
    double longElementMetres;
    double shortElementMetres;
    double spacingMetres;  // between the two elements
    double feedMetres;     // feed point above the bottom of the U
};
JPoleLengths jPoleLengths(double mhz);

struct SuperJPoleLengths {
    double upperSectionMetres;
    double lowerSectionMetres;     // the long section below the phasing loop
    double stubMetres;
    double spacingMetres;          // between the lower section and the stub
    double feedMetres;
    double phasingSpacingMetres;   // between the two sides of the phasing loop
    double phasingMetres;          // the phasing loop
};
SuperJPoleLengths superJPoleLengths(double mhz);
