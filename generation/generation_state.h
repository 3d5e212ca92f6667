// What a generation run is told and what it shares with the dialog that drives it: the parameters
// the user sets, the levels of the conditions a search tries and the run's state machine. The
// weights of a combination's score are the settings' ScoreWeights.
#pragma once

#include <cstdint>
#include <vector>

namespace zuriplan {

// Set in the generation dialog; they keep their values from one run to the next. Each condition
// has a desired level, the strongest a search tries first, and a mandatory one, the weakest it
// may fall back to.
struct GenerationParameters {
  int32_t Potencia = 2;  // search power 1..6; 1 during a review pass
  int32_t WeightingDesired = 0;
  int32_t WeightingMandatory = 0;
  int32_t AlternationDesired = 0;
  int32_t AlternationMandatory = 0;
  int32_t ContiguityDesired = 0;
  int32_t ContiguityMandatory = 0;
  int32_t PreferencesDesired = 0;
  int32_t PreferencesMandatory = 0;
  int32_t ProhibitionsOn = 1;
  int32_t ShowChanges = 0;      // the user reviews the combinations found
  char HeavySubjectRule = '?';  // '?' none, 'P' start of day, 'F' end of day, 'A' alternate
  int32_t BuildingChangeAtCuts = 1;
  int32_t MinimumSessionsOn = 0;
  int32_t MinutesPerSession = 0;  // time limit per ring, 0 = none
  int32_t AdvancedMode = 0;
};

// The condition levels one try of a search is made with; 0 switches a condition off.
struct ConditionLevels {
  int32_t Weighting = 0;        // 1 or 0
  int32_t Alternation = 0;      // 2, 1 or 0 (see DaySpreadGrade)
  int32_t Contiguity = 0;       // 2, 1 or 0, or kStrictContiguity
  int32_t Preferences = 0;      // 1 or 0
  int32_t MinimumSessions = 0;  // 1 or 0
};

// The contiguity level of the moving mode for sessions that break the conditions: any teacher
// gap left in the week refuses.
inline constexpr int32_t kStrictContiguity = 100;

// What the walks and searches obey and the dialog's buttons and timer set.
enum class RunState : int32_t {
  Running = 0,
  Stopped = 1,             // paused: a ring failed, "&Parar", or the automatic continuation is due
  SkipRing = 2,            // give up the current ring and go on with the next
  StoppedAfterChoice = 3,  // the user applied a combination of their own while a stop was pending
};

struct RunStatus {
  RunState State = RunState::Running;
  double PauseStamp = 0;  // total clock when the run paused (days), 0 when no pause is pending
  int32_t StopPressed = 0;
  int32_t PlacingMode = 1;    // 1 in the placing modes, 0 in the moving modes
  int32_t MemoryCounter = 0;  // search memory in use, shown times 100
  int32_t ReviewPassActive = 0;
  int32_t RegenerationRun = 0;  // the run started on an existing solution
};

// Per teacher slot, worked out on first use and kept for the run: the weekly load in half-hours
// and the days too restricted to hold the teacher's daily minimum. -1 until worked out.
struct TeacherMinimum {
  int32_t WeeklyLoad = -1;
  int32_t RestrictedDays = -1;
};
using TeacherMinimumCache = std::vector<TeacherMinimum>;

}  // namespace zuriplan
