// The work of the dialogs that add teachers or rooms, over the live table and its scratch copy
// (proftemp.dbf, aulatemp.dbf): the copy refilled from the live rows, blocks of numbered rows
// added to it, and OK's merge back, which updates rows by abbreviation and appends the others
// on free model slots. One implementation; the two kinds differ only by their configuration.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "database/data_module.h"
#include "model/records.h"
#include "model/timetable_model.h"

namespace zuriplan {

// What tells the teacher dialog from the room dialog.
struct ResourceDialogKind {
  ResourceKind Kind;     // the live component is its EntityTable, the scratch its EntityScratch
  const char* LiveFile;  // the live file, for the own cursors
  const char* ScratchFile;
  const char* AbbrevStart;  // the abbreviation start at creation
  const char* NameKey;      // the message giving the name start at creation
  const char* NameBuiltin;
  std::vector<std::string> Fields;  // copied into the scratch table and merged back
};

const ResourceDialogKind& TeacherDialogKind();
const ResourceDialogKind& RoomDialogKind();

// Opens the live component and drops its placeholder (a lone row with an empty name) through
// the component, so that its delete hook frees the slot; then empties the scratch component and
// copies the live rows into it, in the live order, up to the model's capacity. The caller has
// posted the live row the user was typing in.
void RefillScratchTable(TDataMod& dataMod, const ResourceDialogKind& kind);

// The common values of a block; texts in Windows-1252.
struct BlockValues {
  int Count = 0;
  std::string AbbrevStart;
  std::string NameStart;
  std::string Department;  // teachers
  int MaxHours = 0;        // teachers: the daily limits
  int MinHours = 0;
  std::string Building;  // rooms
  int MaxPupils = 0;
};

enum class BlockAdded { All, NoFreeAbbreviations, RowRefused };

// Appends the block's rows to the scratch component, each posted (its BeforePost runs), their
// abbreviations free in both the live and the scratch table. NoFreeAbbreviations, adding
// nothing, when the abbreviations do not fit their field; RowRefused when a hook refused the row
// in edit or a new one, which stays as the hook left it and ends the block there.
[[nodiscard]] BlockAdded AddBlock(TDataMod& dataMod, const ResourceDialogKind& kind,
                                  const BlockValues& values);

// Merges the scratch rows into the live file, in abbreviation order, through an own cursor that
// fires no hooks: a row whose abbreviation exists updates it, the others are appended with N ten
// more than ten times the rows before and a model slot that is free and not yet handed out. The
// merge stops at the model's capacity of rows or for want of a slot; the result is the number of
// scratch rows left out that are new or differ from their live row. None, merging nothing, when
// the scratch row in edit was refused by its hook.
[[nodiscard]] std::optional<int> MergeScratchTable(const TimetableModel& model, TDataMod& dataMod,
                                                   const ResourceDialogKind& kind);

// Appends the department to the departments table when it is not empty and not there yet, so
// that every department typed becomes a choice.
void AddDepartment(dbf::Table& departments, const std::string& department);

}  // namespace zuriplan
