// The room choice of a placement check: a session whose room is an open list and whose chosen
// room is missing or busy asks the user for a free room of the list.
#pragma once

#include "solution/editing_context.h"

namespace zuriplan {

// For session's cells first .. end - 1: nothing when its chosen room is free there; otherwise
// asks the RoomChooser. A typed room of the line's pattern becomes the chosen room of the ring's
// members of the session's teacher. Returns kDoesNotFit when the choice was cancelled or the
// typed room is busy, else 0.
int ChooseRoomAtPlacement(EditingContext& context, int session, int first, int end);

}  // namespace zuriplan
