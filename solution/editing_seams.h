// What the manual editing asks of the windows and of the rest of the program: the room choice
// dialog, the placement report, the generation runs and the session editor. The forms and the
// main window implement them; tests answer from scripts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/records.h"

namespace zuriplan {

struct EditingContext;
struct PlacementReport;
struct SwapRequest;

// The texts of the room choice dialog, UTF-8.
struct RoomChoiceTexts {
  std::string CurrentRoom;  // the chosen room is busy, or the subject has no room
  std::string FreeRooms;    // the rooms of the pattern that are free, or that none is
  std::string StartText;    // the chosen room's abbreviation, or empty
  bool OnlyCancel = false;  // no room is free: nothing can be typed
};

class RoomChooser {
 public:
  virtual ~RoomChooser() = default;
  // The typed room, or nothing when the user cancelled.
  virtual std::optional<std::string> ChooseRoom(const RoomChoiceTexts& texts) = 0;
};

// Result of a placement report: carry out, refuse, or carry out and place the displaced sessions
// by generation.
inline constexpr int kReportPlace = 1;
inline constexpr int kReportRefuse = 2;
inline constexpr int kReportPlaceDisplaced = 6;

class ReportPresenter {
 public:
  virtual ~ReportPresenter() = default;
  // Shows the report modally; kReportPlace, kReportRefuse or kReportPlaceDisplaced.
  virtual int ShowReport(const PlacementReport& report) = 0;
};

class GenerationRunner {
 public:
  virtual ~GenerationRunner() = default;
  // Runs a generation mode ("PonerDesplazadas", "PonerEditada", "MoverEditada") through the main
  // window, then refreshes the frame's statistics.
  virtual void RunGeneration(std::string_view mode) = 0;
};

class SessionEditorOpener {
 public:
  virtual ~SessionEditorOpener() = default;
  // Shows the session editor modally on the held session and cell text, for a cell of the view.
  virtual void OpenSessionEditor(EditingContext& context, ResourceKind table, int entity, int day,
                                 int slot) = 0;
};

// The dialogs of "Perm&utar" and "&Intercambiar".
class RearrangeDialogs {
 public:
  virtual ~RearrangeDialogs() = default;
  // The permutation dialog's result: kPermuteMark, kPermutePermute, kPermuteClear or close.
  virtual int AskPermutation() = 0;
  // The swap dialog for the view's table and entity; fills request and returns kSwapBands,
  // kSwapTeachers or a cancel.
  virtual int AskSwap(ResourceKind table, int entity, SwapRequest& request) = 0;
};

}  // namespace zuriplan
