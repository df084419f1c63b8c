// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ReportViews.h"

#include <exception>

#include "core/NumberText.h"

namespace quorvane {

std::optional<std::string> CoefficientsViewText(const ParabolaModel& model, char separator) {
    if (!model.fit)
        return std::nullopt;
    try {
        PolynomialFit& fit = *model.fit;
        std::string a = GeneralNumberText(fit.Coefficient(2), separator);
        std::string b = GeneralNumberText(fit.Coefficient(1), separator);
        std::string c = GeneralNumberText(fit.Coefficient(0), separator);
        std::string text = "The Equation for a Parabola is: ";
        text += "\r\n\r\n";
        text += "\ty = a(x^2) + b(x) + c";
        text += "\r\n\r\n";
        text += "The Coefficients describing this Parabola are:";
        text += "\r\n\r\n";
        text += "\ta: " + a + "\r\n";
        text += "\tb: " + b + "\r\n";
        text += "\tc: " + c + "\r\n\r\n";
        text += "The Equation for this Parabola is: ";
        text += "\r\n\r\n";
        text += "\ty = " + GeneralNumberText(fit.Coefficient(2), separator) + "(x^2) + " +
                GeneralNumberText(fit.Coefficient(1), separator) + "(x) + " +
                GeneralNumberText(fit.Coefficient(0), separator);
        return text;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string LinearDistanceViewText(const ParabolaModel& model, const std::string& pointsText,
                                   char separator) {
    std::string length = FormatFixed00(model.linearLength, separator);
    return "This Parabola is made up of " + pointsText + " straight-line segments." + "\r\n\r\n" +
           "If these segments were laid out in a straight line they would total " + length +
           " units of length." + "\r\n\r\n" + "If you had a square sheet of material  " + length +
           "  units on each side you would have enough material" + "\r\n" +
           "to cut out all of the pieces needed for the construction of this parabola (minus "
           "material lost at the cuts).";
}

std::string VolumeViewText(const ParabolaModel& model, char separator) {
    double half = model.diameter / 2.0;
    double volume = kPi * (half * half) * model.depth / 2.0;
    return std::string("The volume of a parabola is one half the area of the") + "\r\n" +
           "circular opening times the depth, written mathematically:" + "\r\n\r\n" +
           "\tVolume = ( PI * ( Diameter / 2)^2 * Height ) / 2" + "\r\n\r\n" +
           "The Volume for this parabola is:" + "\r\n\r\n" + "\tPI * ( " +
           GeneralNumberText(model.diameter, separator) + " / 2 )^2 * " +
           GeneralNumberText(model.depth, separator) + " ) / 2" + "\r\n\r\n" +
           "\tVolume = " + FormatFixed0000(volume, separator) + " cubic input units." + "\r\n\r\n" +
           "(for more information see " + kVolumeReferencePage + ")";
}

} // namespace quorvane
