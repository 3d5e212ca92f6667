// The comment file of older versions (extension ".VOM" beside the data file): resource comments
// that a data file of format "H" or "I" reads before its own, and that save-as moves to the new
// name.
#pragma once

#include <filesystem>
#include <string_view>

#include "model/timetable_model.h"

namespace zuriplan {

// Fills the resource comments from slot 0 with the records of the file: a 14-byte head, then
// records of 316 bytes (kind "P", "G", "A" or the byte 255, abbreviation of 5 bytes, text of 310)
// until one of another kind, an incomplete one or the end of the comment table. The abbreviation
// is looked up among the teachers, groups or rooms (for 255 the owner stays as it is). The file
// is only read; a missing or unreadable one is skipped.
void ReadCommentFile(const std::filesystem::path& path, TimetableModel& model);

// Moves the comment file of oldDataPath, when there is one, to the comment file of newDataPath.
// The old file goes only by a successful rename, and stays when both names are one file or when
// a comment file marked read-only holds the new name. False when a file was there and could not
// be moved.
bool MoveCommentFile(std::string_view oldDataPath, std::string_view newDataPath);

}  // namespace zuriplan
