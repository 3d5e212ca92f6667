/*
 * Parses connection numbers from text and picks the field of a line, NCON or NCONFLEX, that holds
 * a connection according to the model's flexible flag.
 */
#include "database/connection_rows.h"

#include <cmath>

#include "model/connection_fields.h"
#include "platform/dbf/value.h"

namespace zuriplan {

std::optional<int> ConnectionNumberIn(std::string_view text) {
  const std::optional<double> number = dbf::TextToNumber(text);
  // Example: " 12 " gives 12, while 12.5 fails the whole-number test and 0 fails the lower bound.
  if (!number || *number != std::trunc(*number) || *number < 1 || *number > kMaxConnectionNumber)
    return std::nullopt;
  return static_cast<int>(*number);
}

const char* ConnectionFieldOf(const TimetableModel& model, int number) {
  // A number outside the model's connection list falls back to NCON instead of indexing past the
  // vector.
  const Connection* connection = number >= 0 && number < static_cast<int>(model.Connections.size())
                                     ? &model.Connections[number]
                                     : nullptr;
  return connection != nullptr && connection->Flexible != 0 ? "NCONFLEX" : "NCON";
}

}  // namespace zuriplan
