// The printed words of the timetable reports: their title and the day headings cut to a cell.
#pragma once

#include <string>

#include "model/settings.h"
#include "platform/report/report.h"

namespace zuriplan {

// "Horario", the separator, then the word of the kind, from the printed texts; UTF-8.
std::string TimetableTitle(const Settings& options, ResourceKind kind, std::string_view separator);

// The Windows-1252 text less its last characters while wider than width in the font; UTF-8.
std::string ShortenedToFit(const Report& report, const FontSpec& font, std::string cp1252,
                           double width);

}  // namespace zuriplan
