/*
 * Builds the statistics text of one teacher, group or room. Figures from EntityStatistics are
 * turned into one-decimal strings, and each word is looked up through Messages by key with a
 * built-in text. The pieces are joined into lines headed by the entity's kind and title. Teachers
 * also get gaps and presence, in one of two layouts depending on the view.
 */
#include "solution/statistics_line.h"

#include <array>

#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/text/message_format.h"
#include "solution/entity_statistics.h"

namespace zuriplan {
namespace {

// "%.1f" of a figure, whatever the process locale.
std::string OneDecimal(double value) {
  const FormatArg argument[] = {value};
  return FormatPrintf("%.1f", argument);
}

// The figures count half-hours, so 5 half-hours become 2.5 and show as "2.5".
std::string Hours(int32_t halfHours) { return OneDecimal(halfHours * 0.5); }

// The entity's name for teachers, its abbreviation for groups and rooms; empty for a free slot.
std::string EntityTitle(const TimetableModel& model, ResourceKind kind, int entity) {
  const ResourceTable& table = model.Resources(kind);
  // The index is bounded by the table's capacity, not its count, and a row whose Id is kNone is
  // not a real entity.
  if (!IsReal(entity, table.Capacity()) || table[entity].Id == kNone) return {};
  const Resource& resource = table[entity];
  return Cp1252ToUtf8(kind == ResourceKind::Teacher ? FieldText(resource.Name)
                                                    : FieldText(resource.Abbrev));
}

}  // namespace

std::string StatisticsLine(const TimetableModel& model, const Messages& texts, SolutionView view,
                           int entity) {
  const ResourceKind kind = KindOf(view);
  if (!ShowsAll(view) && model.Resources(kind).Count < 1) return {};
  const EntityFigures figures = EntityStatistics(model, kind, entity);
  const std::string placed = Hours(figures.Placed);
  const std::string unplaced = Hours(figures.Unplaced);
  // The reassigned count goes through OneDecimal as well, so it shows with one decimal like the
  // hours.
  const std::string reassigned = OneDecimal(ReassignedSessions(model, kind, entity));
  const std::string title = EntityTitle(model, kind, entity);
  // Each word passes its key and its built-in text to LoadMessage together.
  const auto word = [&](const char* key, const char* builtin) {
    return texts.LoadMessage(key, builtin);
  };

  if (kind == ResourceKind::Teacher) {
    const std::string gaps = Hours(figures.Gaps);
    const std::string presence = Hours(figures.Presence);
    const std::string head = word("SProfesor", "Profesor") + ": " + title + "\n";
    // The teacher view packs the figures into three lines: placed and unplaced, then gaps and
    // reassigned, then presence.
    if (view == SolutionView::Teacher)
      return head + word("SPuestas", "Puestas") + ": " + placed + "    " +
             word("SSinPoner", "Sin poner") + ": " + unplaced + " \n" + word("SHuecos", "Huecos") +
             ": " + gaps + "    " + word("SReasig", "Reasig") + " : " + reassigned + " \n" +
             word("SPermanencia", "Permanencia") + ": " + presence + " ";
    // Any other view of teachers gives every figure its own line, with reassigned last.
    return head + word("SPuestas", "Puestas") + ": " + placed + " \n" +
           word("SSinPoner", "Sin poner") + " :" + unplaced + " \n" + word("SHuecos", "Huecos") +
           ": " + gaps + " \n" + word("SPermanencia", "Permanencia") + " :" + presence + " \n" +
           word("SReasig", "Reasig") + " : " + reassigned + " ";
  }
  // Every kind other than a group is headed as a room.
  const std::string head =
      kind == ResourceKind::Group ? word("SGrupo", "Grupo") : word("SAula", "Aula");
  // Groups and rooms get no gaps or presence: a title line, then placed, unplaced and reassigned.
  return head + ": " + title + "\n" + word("SPuestas", "Puestas") + ": " + placed + " \n" +
         word("SSinPoner", "Sin poner") + ": " + unplaced + " \n" + word("SReasig", "Reasig") +
         ": " + reassigned + " ";
}

}  // namespace zuriplan
