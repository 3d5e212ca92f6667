// Where a report's date and time come from and how they are written. Tests fix both.
#pragma once

#include <functional>
#include <string>

namespace zuriplan {

struct ReportDateTime {
  int Year = 2000, Month = 1, Day = 1;
  int Hour = 0, Minute = 0, Second = 0;
};

// The system's local time.
ReportDateTime LocalNow();

// Formats with the fields "dd", "mm", "yyyy" (date) and "hh", "nn", "ss" (time); every other
// character stands as it is.
struct ReportLocale {
  std::string DateFormat = "dd/mm/yyyy";
  std::string TimeFormat = "hh:nn:ss";
};

std::string FormatReportDate(const ReportDateTime& when, const std::string& format);
std::string FormatReportTime(const ReportDateTime& when, const std::string& format);

using ReportClock = std::function<ReportDateTime()>;

}  // namespace zuriplan
