// The boxes that choose timetables, in the print selection and the clipboard selection: the
// first and last timetable numbers, the comma-separated abbreviations and the department.
#pragma once

class QComboBox;
class QLineEdit;

namespace zuriplan {

void DeclareTimetableChoiceLimits(QLineEdit& from, QLineEdit& to, QLineEdit& abbreviations,
                                  QComboBox& department);

}  // namespace zuriplan
