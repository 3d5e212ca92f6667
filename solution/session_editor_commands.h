// The session editor's moves from one session to the next, as logic.
#pragma once

#include <optional>

#include "solution/editing_context.h"

namespace zuriplan {

// "Cerrar": the session the buffer names from s on (when the buffer names a subject) becomes the
// edited one; on its ring a negative chosen teacher becomes none, and an undetermined teacher
// without a chosen one is given one from its pool. The session edited now.
int CloseEditedSession(EditingContext& context, int s);

// "Otra Sesión": the next session the buffer names from s on (below 0: 0), else the next identical
// one; nothing when the buffer's subject, group, teacher and room are all empty. The session
// edited now.
std::optional<int> OtherSession(EditingContext& context, int s);

}  // namespace zuriplan
