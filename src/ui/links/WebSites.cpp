// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/links/WebSites.h"

#include "platform/Platform.h"

namespace quorvane::links {

namespace {
// Neutral public reference pages (encyclopedia, media archive, public agency)
// on the subject each title names.
constexpr std::array<WebSite, kWebSiteCount> kWebSites{{
    {"Parabola History and Examples", "https://en.wikipedia.org/wiki/Parabola", 270, 450},
    {"Parabola Math", "https://en.wikipedia.org/wiki/Quadratic_function", 270, 750},
    {"Parabola Animation", "https://commons.wikimedia.org/wiki/Category:Parabolas", 270, 1050},
    {"Parabola Focal Point Math", "https://en.wikipedia.org/wiki/Focus_(geometry)", 270, 1350},
    {"Parabola Focal Point Animation", "https://en.wikipedia.org/wiki/Focus_(optics)", 270, 1650},
    {"Parabola Math and Examples", "https://simple.wikipedia.org/wiki/Parabola", 270, 1950},
    {"Parabola History and Math", "https://en.wikipedia.org/wiki/Quadrature_of_the_Parabola", 270,
     2250},
    {"Cook hotdogs with the Sun in minutes.", "https://en.wikipedia.org/wiki/Parabolic_trough",
     3240, 450},
    {"Home Parabola project using mirrors", "https://en.wikipedia.org/wiki/Solar_furnace", 3240,
     750},
    {"A Parabolic Solar Cooker for Unattended Cooking",
     "https://en.wikipedia.org/wiki/Solar_tracker", 3240, 1050},
    {"The Everest Parabolic Cooker", "https://en.wikipedia.org/wiki/Parabolic_reflector", 7740,
     1050},
    {"Parabolic Solar Collector Design Instructions",
     "https://en.wikipedia.org/wiki/Solar_thermal_collector", 3240, 1650},
    {"Parabola Design - Wood Model", "https://en.wikipedia.org/wiki/Paraboloid", 3240, 1950},
    {"Parabolic Troughs - Solar Hot Water Heaters",
     "https://en.wikipedia.org/wiki/Solar_water_heating", 3240, 2250},
    {"Examples of Available Solar Cooker Products",
     "https://en.wikipedia.org/w/index.php?search=solar+cooker&fulltext=1", 3240, 2550},
    {"The Idea of Solar Cooking", "https://en.wikipedia.org/wiki/Burning_glass", 7740, 1650},
    {"Making a Parabolic Reflector Out of a Flat Sheet",
     "https://en.wikipedia.org/wiki/Developable_surface", 3240, 3150},
    {"Making a Parabolic Reflector from Trash", "https://en.wikipedia.org/wiki/Upcycling", 3240,
     3450},
    {"The Ninth International Conference on Solar Cooking",
     "https://en.wikipedia.org/wiki/Appropriate_technology", 3240, 3750},
    {"Reflective Solar Cooker Technical Discussion",
     "https://en.wikipedia.org/wiki/Specular_reflection", 3240, 4050},
    {"Parabolic Cookers",
     "https://en.wikipedia.org/w/index.php?search=parabolic+solar+cooker&fulltext=1", 7740, 1350},
    {"Review of Solar Cooker Designs", "https://commons.wikimedia.org/wiki/Category:Solar_cookers",
     7740, 450},
    {"How to make and use Parvati Solar Cooker ", "https://en.wikipedia.org/wiki/Solar_cooker",
     3240, 1350},
    {"Designing and Building Home Made Focusing Solar Cookers",
     "https://en.wikipedia.org/wiki/Nonimaging_optics", 3240, 4350},
    {"Solar Cooker Resources", "https://en.wikipedia.org/wiki/Solar_cooker#References", 7740, 750},
    {"Lots More Solar Links", "https://en.wikipedia.org/wiki/Category:Solar_energy", 270, 4050},
    {"Commercial Site Solar Cookers and Water Purification",
     "https://en.wikipedia.org/wiki/Solar_water_disinfection", 3240, 2850},
    {"Calculating the Energy from Sunlight", "https://en.wikipedia.org/wiki/Solar_irradiance", 7740,
     1950},
    {"Earth's Energy Balance", "https://earthobservatory.nasa.gov/features/EnergyBalance", 7740,
     2250},
    {"How Sunphotometers Determine Optical Depth", "https://en.wikipedia.org/wiki/Optical_depth",
     7740, 2550},
    {"Biosphere Activated: Solar Power", "https://en.wikipedia.org/wiki/Solar_power", 7740, 2850},
    {"Alternative Energy Institute, Inc.", "https://en.wikipedia.org/wiki/Alternative_energy", 7740,
     3150},
    {"Solar Energy - From Sun to Earth", "https://en.wikipedia.org/wiki/Solar_energy", 7740, 3450},
    {"Solar Energy - World Distribution", "https://en.wikipedia.org/wiki/Solar_power_by_country",
     7740, 3750},
    {"Solar Radiation Resource Information", "https://nsrdb.nrel.gov/", 7740, 4050},
    {"U.S. Solar Radiation Resource Maps",
     "https://en.wikipedia.org/wiki/Solar_power_in_the_United_States", 7740, 4350},
    {"EcoWorld - Solar PV & Thermal Concentrators ",
     "https://en.wikipedia.org/wiki/Concentrator_photovoltaics", 7740, 4620},
    {"Purple Parabola Place", "https://en.wikipedia.org/wiki/Conic_section", 270, 2550},
    {"Parabolas", "https://en.wiktionary.org/wiki/parabola", 270, 2850},
    {"Parabolas in Life", "https://en.wikipedia.org/wiki/Projectile_motion", 270, 3150},
    {"Parabola Application", "https://en.wikipedia.org/wiki/Parabolic_arch", 270, 3450},
    {"Why Are Satellite Dishes Parabolic?", "https://en.wikipedia.org/wiki/Satellite_dish", 270,
     3750},
}};
} // namespace

const std::array<WebSite, kWebSiteCount>& WebSites() {
    return kWebSites;
}

void OpenWebSite(const QString& address) {
    // The desktop shows its own message, if any; the program stays silent.
    (void)ThePlatform().ShellOpen(address);
}

} // namespace quorvane::links
