/*
 * Builds a session's description by laying each item's text at its fixed column of a blank
 * 40-character buffer, then copying that buffer into the description's text. An item with no real
 * index, no positive span or no kind letter is skipped, so its columns stay blank.
 */
#include "generation/session_description.h"

#include <algorithm>
#include <charconv>

#include "generation/week_geometry.h"
#include "model/effective_resources.h"
#include "model/text_helpers.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// Items are laid into a blank buffer of 40 characters whose text ends at 31 characters.
constexpr int kBufferSize = 40;
constexpr int kZeroedEnd = 36;  // characters 31 to 35 are zero
constexpr int kSubjectColumn = 0, kGroupColumn = 5, kTeacherColumn = 10, kRoomColumn = 15;
constexpr int kLengthColumn = 20, kKindColumn = 25, kConnectionColumn = 28;

// Zero and negative numbers fail, as do numbers at or above kConnectionCapacity.
bool IsConnectionNumber(int32_t number) { return number >= 1 && number < kConnectionCapacity; }

void CopyAbbrev(std::span<char> buffer, const ResourceTable& table, int32_t index, int column) {
  // An index outside the table leaves the item's five columns blank.
  if (IsReal(index, table.Capacity())) CopyTextAt(buffer, FieldText(table[index].Abbrev), column);
}

}  // namespace

SessionDescription DescribeSession(const TimetableModel& model, int session) {
  SessionDescription description;
  const Session* s = model.SessionAt(session);
  if (s == nullptr || !IsRealMember(*s)) return description;

  std::array<char, kBufferSize> buffer;
  buffer.fill(' ');
  // Characters 31 to 35 are zeroed, so the text ends at the description's length whatever follows.
  std::fill(buffer.begin() + kSessionDescriptionLength, buffer.begin() + kZeroedEnd, '\0');
  if (IsReal(s->Subject, static_cast<int64_t>(model.SubjectNames.size())))
    CopyTextAt(buffer, FieldText(model.SubjectNames[s->Subject].Abbrev), kSubjectColumn);
  CopyAbbrev(buffer, model.Groups, EffectiveGroup(*s), kGroupColumn);
  CopyAbbrev(buffer, model.Teachers, EffectiveTeacher(*s), kTeacherColumn);
  CopyAbbrev(buffer, model.Rooms, EffectiveRoom(*s), kRoomColumn);

  // The text goes into the incidents table too: numbers with a point whatever the locale.
  char number[16];
  const int unit = GeometryOf(model).Unit;
  // The span is shown in units with one decimal: a span of 3 with a unit of 2 is written as "1.5".
  if (const int span = SessionSpan(*s, unit); span > 0) {
    const auto written =
        std::to_chars(number, number + sizeof number, static_cast<double>(span) / unit,
                      std::chars_format::fixed, 1);
    CopyTextAt(buffer, std::string_view(number, written.ptr), kLengthColumn);
  }
  if (s->Kind != '\0') CopyTextAt(buffer, std::string_view(&s->Kind, 1), kKindColumn);
  // The flexible number is used only when it is a valid connection number; otherwise the plain
  // number is used, and it is checked too.
  const int32_t connection =
      IsConnectionNumber(s->FlexConnectionNumber) ? s->FlexConnectionNumber : s->ConnectionNumber;
  if (IsConnectionNumber(connection)) {
    const auto written = std::to_chars(number, number + sizeof number, connection);
    CopyTextAt(buffer, std::string_view(number, written.ptr), kConnectionColumn);
  }
  SetFieldText(description.Text.data(), description.Text.size(),
               FieldText(buffer.data(), buffer.size()));
  return description;
}

}  // namespace zuriplan
