// The components of TDataMod as data: what file each table component opens on which database,
// with which active index, and the data sources by name.
#pragma once

#include <span>
#include <string_view>

#include "database/data_module.h"

namespace zuriplan {

struct TableComponent {
  std::string_view Name;
  dbf::Table TDataMod::*Member;
  std::string_view File;
  bool OnTemplates;            // on "VemoraPl", else on "Vemora"
  std::string_view IndexName;  // the active index; "" for record order
};

struct DataSourceComponent {
  std::string_view Name;
  DataSource TDataMod::*Member;
};

// Every table component, in the order the rebuild closes them.
std::span<const TableComponent> TableComponents();
std::span<const DataSourceComponent> DataSourceComponents();

}  // namespace zuriplan
