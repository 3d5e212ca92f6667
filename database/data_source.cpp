/*
 * Registers one forwarding handler on the table at construction and removes it by id at
 * destruction; each change passes on only while the source is enabled and a handler is bound.
 */
#include "database/data_source.h"

namespace zuriplan {

DataSource::DataSource(dbf::Table& table) : table_(table) {
  handlerId_ = table_.AddDataChangeHandler([this](dbf::Table&, const dbf::FieldDef* field) {
    if (enabled_ && onDataChange_) onDataChange_(*this, field);
  });
}

DataSource::~DataSource() { table_.RemoveDataChangeHandler(handlerId_); }

}  // namespace zuriplan
