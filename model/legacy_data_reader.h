// The reader of the data files of format letters "2" to "G", given to the DataFileContext so that
// the common open reads them. Such a file holds the data set only: it leaves no solution, and the
// open goes on to the legacy solution file or to a new solution.
#pragma once

#include <string_view>

#include "model/data_file_context.h"

namespace zuriplan {

class LegacyDataReader : public LegacyDataFileReader {
 public:
  // The header's values and every section's completeness; on None, week holds the header's.
  DataFileRefusal Check(std::string_view image, DataFileWeek& week) override;
  // The sections into the emptied model: records looked up by abbreviation, texts of letters
  // below "B" converted from code page 850, row numbers of letters below "C" made 10, 20, 30...,
  // the options the data show switched on, TablaDepart filled; then the flags of a data set
  // read without its solution.
  void Read(std::string_view image, DataFileContext& context) override;
};

}  // namespace zuriplan
