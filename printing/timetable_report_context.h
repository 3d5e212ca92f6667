// What both timetable report forms read: the model, the settings with the printed texts and the
// messages, and the measure their layout sizes text with.
#pragma once

#include "model/messages.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/report/text_measure.h"

namespace zuriplan {

struct TimetableReportContext {
  const TimetableModel& Model;
  const Settings& Options;
  const Messages& Texts;
  const TextMeasure& Measure;
};

}  // namespace zuriplan
