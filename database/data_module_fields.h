// The persistent fields of the data module's table components: the grid layout of each (field
// order, default titles, visibility, edit masks) and the look-up field of the template subjects.
// Titles are the defaults the frames may replace from the language file; "~" breaks a title.
#pragma once

namespace zuriplan {

class TDataMod;

void SetPersistentFields(TDataMod& dataMod);

}  // namespace zuriplan
