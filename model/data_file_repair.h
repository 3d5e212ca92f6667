// The silent repairs of a data-file read: whatever a file carries that the model cannot hold
// becomes a value the rest of the system can index safely, without a message.
#pragma once

#include <cstdint>

#include "model/timetable_model.h"

namespace zuriplan {

// A reference that is neither a slot of a table of that capacity nor none or open becomes none.
void RepairReference(int32_t& reference, int capacity);

// A record whose Id is neither its own slot nor kNone is made free (Id kNone).
void FreeRecordsWithForeignIds(TimetableModel& model);

// References outside their tables become none; a connection number outside 1..999 and a
// connection level outside 1..9 become 29999, as the row loader makes them.
void RepairAssignment(Assignment& line);
void RepairTeacherAssignment(TeacherAssignment& record);
void RepairResourceComment(ResourceComment& comment);

// As RepairAssignment for its references and numbers; a placed session whose cells leave the
// week (or that covers no cell) and any negative start cell become unplaced (-1).
void RepairSession(Session& session, const GeneralParameters& parameters);

// Owners outside their tables become none; a cell outside the week becomes -1 (unplaced).
void RepairCellText(CellText& text, const GeneralParameters& parameters);

// NextMember must map the sessions 0..LastSession one to one onto themselves. Every session that
// is not on a closed ring (its chain leaves the table, or runs into a ring it does not belong
// to) becomes a ring of one, as regeneration repairs a ring: its own NextMember, UnitIndex 0,
// BlockUnits 1, BlockId 29999 and Split 1. Closed rings stay as they are.
void RepairRings(TimetableModel& model);

}  // namespace zuriplan
