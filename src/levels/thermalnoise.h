// Thermal (Johnson) noise voltage of a resistance: sqrt(4kTBR).
#pragma once

// Rows of the temperature unit pop-up.
enum class TemperatureUnit { Celsius = 0, Fahrenheit = 1, Kelvin = 2 };

double toKelvin(double temperature, TemperatureUnit unit);

// Not finite where the noise power 4kTBR is zero (the levels) or negative (all three).
struct ThermalNoise {
    double microvolts;
    double dBu;  // relative to 0.774596669 V
    double dBV;  // relative to 1 V
};

ThermalNoise thermalNoise(double kelvin, double bandwidthHz, double ohms);
