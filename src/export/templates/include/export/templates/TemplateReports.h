// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The templates' figures as a text report (the decimal separator given,
// CR LF line ends, like the program's other text files) and as one JSON
// object (unrounded numbers in the dish's unit, '\n' line ends).
#include <string>

#include "templates/TemplateResults.h"

namespace quorvane::templates {

std::string PetalReportText(const PetalResults& results, char separator);
std::string RibReportText(const RibResults& results, char separator);

std::string PetalJson(const PetalResults& results);
std::string RibJson(const RibResults& results);

} // namespace quorvane::templates
