/*
 * Converts the entered temperature to kelvin, then computes sqrt(4kTBR). The result is reported in
 * microvolts and as 20 log10 levels against the dBu and 1 V references.
 */
#include "levels/thermalnoise.h"

#include "arithmetic/constants.h"

#include <cmath>

namespace {

// Four times Boltzmann's constant, 1.3806505e-23 J/K.
constexpr double kFourK = 5.522602e-23;
constexpr double kZeroDbuVolts = 0.774596669;

} // namespace

double toKelvin(double temperature, TemperatureUnit unit)
{
    switch (unit) {
    case TemperatureUnit::Celsius: return 273.15 + temperature;
    case TemperatureUnit::Fahrenheit: return 273.15 + ((temperature - 32.0) * 5.0) / 9.0;
    // Kelvin, like any value outside the three named units, falls through and is returned
    // unchanged.
    case TemperatureUnit::Kelvin: break;
    }
    return temperature;
}

ThermalNoise thermalNoise(double kelvin, double bandwidthHz, double ohms)
{
    const double meanSquareVolts = ((kFourK * bandwidthHz) * kelvin) * ohms;
    const double volts = std::sqrt(meanSquareVolts);
    return {.microvolts = volts * 1000000.0,
            .dBu = 20000000.0 * log10ViaLn(volts / kZeroDbuVolts) / 1000000.0,
            .dBV = 20000000.0 * log10ViaLn(volts) / 1000000.0};
}
