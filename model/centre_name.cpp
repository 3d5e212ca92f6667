/*
 * Reads the centre's name from the loaded messages, empty by default.
 */
#include "model/centre_name.h"

#include "model/messages.h"

namespace zuriplan {

std::string CentreName(const Messages& messages) {
  return messages.LoadMessage("SNombreCentro", "");
}

}  // namespace zuriplan
