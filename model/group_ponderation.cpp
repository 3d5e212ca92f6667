/*
 * Sums subject weight times half-hours over a group's lines with a named subject, counting each
 * connection once, and scales the sum by a divisor.
 */
#include "model/group_ponderation.h"

#include <algorithm>
#include <bitset>

#include "model/availability.h"
#include "model/half_hours.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {

int32_t GroupPonderation(const TimetableModel& model, int group, int32_t divisor) {
  if (divisor <= 0) return 1;
  // A free reference (29999) must not gather the lines without a group.
  if (!IsReal(group, model.Groups.Capacity())) return 1;
  std::bitset<kConnectionCapacity> counted;
  int64_t sum = 0;
  const int lines =
      std::clamp<int>(model.AssignmentCount, 0, static_cast<int>(model.Assignments.size()));
  for (int i = 0; i < lines; ++i) {
    const Assignment& line = model.Assignments[i];
    if (line.Group != group ||
        !IsReal(line.Subject, static_cast<int64_t>(model.SubjectNames.size())))
      continue;
    if (IsConnectedLine(line)) {
      if (counted[line.ConnectionNumber]) continue;
      counted[line.ConnectionNumber] = true;
    }
    // Weight 3 with hours "2½" (5 half-hours) adds 15 to a 64-bit sum, which holds large products.
    sum += int64_t{model.SubjectNames[line.Subject].Weight} * ParseHalfHours(FieldText(line.Hours));
  }
  // A sum of 15 with divisor 4 gives 15 / 4 + 1 = 4.
  return static_cast<int32_t>(sum / divisor + 1);
}

}  // namespace zuriplan
