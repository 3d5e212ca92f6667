#include "printing/timetable_choice_limits.h"

#include <QComboBox>
#include <QLineEdit>

#include "model/records.h"
#include "platform/ui/text_limit.h"

namespace zuriplan {
namespace {

// A timetable number counts the entities of one kind; the list may name every one of them, each
// abbreviation with its comma; a department is compared with those of the list.
constexpr int kNumberWidth = 3;
constexpr int kAbbreviationsWidth = kResourceCapacity * 5;
constexpr int kDepartmentWidth = 40;

}  // namespace

void DeclareTimetableChoiceLimits(QLineEdit& from, QLineEdit& to, QLineEdit& abbreviations,
                                  QComboBox& department) {
  static_assert(kResourceCapacity < 1000, "a timetable number has three digits");
  DeclareTextLimit(from, {.Capacity = kNumberWidth, .Field = "Desde horario"});
  DeclareTextLimit(to, {.Capacity = kNumberWidth, .Field = "Hasta horario"});
  DeclareTextLimit(abbreviations, {.Capacity = kAbbreviationsWidth, .Field = "Horarios"});
  DeclareTextLimit(department, {.Capacity = kDepartmentWidth, .Field = "Departamento"});
}

}  // namespace zuriplan
