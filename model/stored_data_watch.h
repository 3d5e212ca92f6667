// Whether a piece of work changed anything the data file stores: the model's encoded image
// before it against the image after. Checks and renumberings that repair nothing so leave the
// save question unasked.
#pragma once

#include <string>

#include "model/data_file_writer.h"
#include "model/timetable_model.h"

namespace zuriplan {

class StoredDataWatch {
 public:
  explicit StoredDataWatch(const TimetableModel& model)
      : model_(model), before_(EncodeDataFile(model)) {}
  bool Changed() const { return EncodeDataFile(model_) != before_; }

 private:
  const TimetableModel& model_;
  std::string before_;
};

}  // namespace zuriplan
