// Report elements placed as a designer places them: the caption and the bounds in one step.
#pragma once

#include <string>
#include <utility>

#include "platform/report/report.h"

namespace zuriplan::testing {

struct ElementBounds {
  double Left, Top, Width, Height;
};

inline ReportLabel& AddLabel(ReportBand& band, std::string caption, const ElementBounds& at) {
  ReportLabel& label = band.AddLabel();
  label.Caption = std::move(caption);
  label.SetBounds(at.Left, at.Top, at.Width, at.Height);
  return label;
}

inline ReportSystemData& AddSystemData(ReportBand& band, SystemDataKind data, std::string caption,
                                       const ElementBounds& at) {
  ReportSystemData& field = band.AddSystemData();
  field.Data = data;
  field.Caption = std::move(caption);
  field.SetBounds(at.Left, at.Top, at.Width, at.Height);
  return field;
}

}  // namespace zuriplan::testing
