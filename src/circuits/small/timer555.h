// A 555 timer wired as an astable oscillator with the timing resistors R1 and R2 and the
// capacitor C. Kilohms times microfarads gives milliseconds, and its reciprocal kHz.
#pragma once

// Below these the timer's own currents and capacitances spoil the result.
inline constexpr double kTimer555AccurateR1Kohm = 1;
inline constexpr double kTimer555AccurateCMicrofarad = 0.0005;

struct Astable555 {
    double highMs;        // charging through R1 and R2
    double lowMs;         // discharging through R2
    double frequencyKhz;  // from its own constant 1.44, about 0.2 % below 1 / (high + low)
};

Astable555 astable555(double r1Kohm, double r2Kohm, double cMicrofarad);

// Whether every result is a finite number (huge or tiny inputs can overflow).
bool isFinite(const Astable555& timing);
