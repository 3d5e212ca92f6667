// What is typed and left open, nothing pressed after it, then a command that writes the data set,
// reads it for the user or leaves it: the command takes the typed work before anything else, so
// the data set it writes (or, for a command that writes none, the data set it leaves in memory)
// holds the value. Every holder against every command, judged from a file read back from disk.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dataentry/cross_table_page.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/pref_form.h"
#include "model/cell_texts.h"
#include "model/data_file_reader.h"
#include "model/restriction_code.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/draw_grid.h"
#include "platform/ui/field_widgets.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/table_grid.h"
#include "solution/session_info_form.h"
#include "solution/solution_frame.h"
#include "tests/model/data_file_builders.h"
#include "tests/support/pressing_program.h"
#include "tests/support/sample_opened.h"
#include "tests/support/screenshot.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

class TypedWorkTest;

struct HolderCase {
  const char* Name;
  std::function<void(TypedWorkTest&)> Type;
  // Whether a data set read back holds what was typed.
  std::function<bool(const TypedWorkTest&, const TimetableModel&)> Holds;
  // Typed on a comment page, where nothing prints.
  bool PrintingOff = false;
};

// The file a command is judged by: the data file it saved, or, for one that writes none, the
// data set it left in memory, written as the autosave writes it (taking nothing).
enum class Judged { DataFile, SavedAs, SavedState, LeftInMemory };

struct CommandCase {
  const char* Name;
  std::vector<MessageResult> Answers;
  std::function<void(TypedWorkTest&)> Run;
  Judged By;
};

class TypedWorkTest : public PressingProgramTest {
 public:
  // What the tables of holders and commands work with.
  using PressingProgramTest::dataMod;
  using PressingProgramTest::form;
  using PressingProgramTest::host;

  void SetUp() override {
    frame = OpenSampleShown(form, host, sample);
    ASSERT_NE(frame, nullptr);
  }

  void Trigger(const char* item) {
    auto* action = form.findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
    QApplication::processEvents();
  }
  void Press(const char* button) {
    QTest::mouseClick(form.findChild<QToolButton*>(button), Qt::LeftButton);
    QApplication::processEvents();
  }
  void ChangePage(DataEntryPage page) {
    frame->ChangePage(page);
    QApplication::processEvents();
  }
  // Clicks into a widget and types, one key at a time, into what then has the focus.
  static void ClickAndType(QWidget* widget, const QString& keys) {
    QTest::mouseClick(widget, Qt::LeftButton);
    for (const QChar key : keys) QTest::keyClicks(QApplication::focusWidget(), QString(key));
  }
  TFormPref& TeacherPrefEditor() {
    ChangePage(DataEntryPage::TabProfes);
    teacher = std::string(dataMod.TablaProf.FieldByName("ABREV").AsString());
    TFormPref* pref = frame->FormPref();
    EXPECT_NE(pref, nullptr);
    return *pref;
  }
  const Resource* Teacher(const TimetableModel& model) const {
    for (const Resource& record : model.Teachers.Records)
      if (record.Id != kNone && FieldText(record.Abbrev) == teacher) return &record;
    return nullptr;
  }

  TMarcoSoluc& Solution() {
    auto* solution = dynamic_cast<TMarcoSoluc*>(form.SolutionFrameWidget(0));
    EXPECT_NE(solution, nullptr);
    return *solution;
  }
  // A click on a cell of the solution's teacher timetable, day and hour counted from 1; the
  // timetable takes the focus.
  void ClickTimetable(int day, int hour) {
    TMarcoSoluc& solution = Solution();
    DrawGrid& grid = *solution.DrawGridProf;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect({day, hour}).center());
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&grid));
  }
  // A cell text put with the session panel at a free hour of the shown teacher's first day, and
  // saved; the panel then shows it again as the cell is picked anew.
  TFormInfoSesion& PutCellTextAndSave() {
    TMarcoSoluc& solution = Solution();
    solution.PageControl->setCurrentWidget(solution.TabProfe);
    QApplication::processEvents();
    const TimetableModel& model = form.Model();
    textTeacher = solution.ShownEntity();
    textHour = 1;
    while (model.Teachers.Grids[textTeacher][2 * (textHour - 1)] >= 0) ++textHour;
    ClickTimetable(1, textHour);
    auto* panel = form.findChild<TFormInfoSesion*>("FormInfoSesion");
    EXPECT_NE(panel, nullptr);
    panel->PageControl->setCurrentWidget(panel->TabTextoLibre);
    QApplication::processEvents();
    QComboBox* box = panel->DBLookupComboDlgTexto[0]->Box();
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("Zz texto puesto"));
    QTest::mouseClick(panel->BPonerTexto, Qt::LeftButton);
    Trigger("MSalvarDatos");
    ClickTimetable(1, textHour);
    EXPECT_EQ(panel->DBLookupComboDlgTexto[0]->Text(), QStringLiteral("Zz texto puesto"));
    return *panel;
  }
  const CellText* PutText(const TimetableModel& model) const {
    return model.CellTextAt(
        FindCellTextAt(model, 0, 2 * (textHour - 1), ResourceKind::Teacher, textTeacher));
  }

  fs::path Judge(Judged by) {
    switch (by) {
      case Judged::DataFile:
        return sample;
      case Judged::SavedAs:
        return savedAs;
      case Judged::SavedState:
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
          if (entry.path().extension() == ".V01") return entry.path();
        ADD_FAILURE() << "no state saved";
        return sample;
      case Judged::LeftInMemory: {
        const fs::path probe = folder.Path() / "probe" / "PRUEBA.DAT";
        fs::create_directories(probe.parent_path());
        EXPECT_TRUE(form.WriteDataFile(probe.string()));
        return probe;
      }
    }
    return sample;
  }

  // The file read into a data set of its own, as opening it would.
  std::unique_ptr<Workspace> ReadBack(const fs::path& file) {
    const fs::path reader = folder.Path() / "reader";
    fs::create_directories(reader);
    auto space = std::make_unique<Workspace>(reader);
    EXPECT_EQ(LoadDataFile(space->context, file.string()), 1) << file;
    return space;
  }

  fs::path sample = folder.Path() / "EJEMPLO.DAT";
  fs::path savedAs = folder.Path() / "OTRO.DAT";
  TMarcoDatos* frame = nullptr;
  std::string teacher;           // Windows-1252
  AvailabilityGrid typedGrid{};  // the preference grid as typed
  int crossLine = kNone;         // the line the cross table's side fields show
  std::string crossHours;        // as typed there
  int textTeacher = kNone;       // where the session panel put a cell text
  int textHour = kNone;
  bool printingOff = false;  // the holder's page prints nothing
};

bool HasText(const char* field, std::string_view text) {
  return std::string_view(field).find(Utf8ToCp1252(std::string(text))) != std::string_view::npos;
}

const HolderCase kHolders[] = {
    {"TeacherName",
     [](TypedWorkTest& t) {
       t.ChangePage(DataEntryPage::TabProfes);
       for (FieldEdit* edit : t.frame->findChild<QWidget*>("TabProfes")->findChildren<FieldEdit*>())
         if (edit->Binding().Field() == "NOMBRE") {
           QTest::mouseClick(edit, Qt::LeftButton);
           QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
           QTest::keyClicks(edit, QStringLiteral("Zz Nombre Tecleado"));
         }
     },
     [](const TypedWorkTest&, const TimetableModel& model) {
       for (const Resource& record : model.Teachers.Records)
         if (record.Id != kNone && HasText(record.Name, "Zz Nombre Tecleado")) return true;
       return false;
     }},
    {"SubjectNameCell",
     [](TypedWorkTest& t) {
       t.ChangePage(DataEntryPage::TabNomAsg);
       auto* grid = t.frame->findChild<DataGrid*>("DBGridNomAsg");
       ASSERT_TRUE(t.dataMod.TablaNomAsg.Locate("ABREV", dbf::Value(std::string("LEN"))));
       grid->setFocus();
       grid->SetCurrentField("NOMBRE");
       for (const QChar key : QStringLiteral("Zzceldatecleada"))
         QTest::keyClicks(QApplication::focusWidget(), QString(key));
       ASSERT_TRUE(grid->IsEditing());
     },
     [](const TypedWorkTest&, const TimetableModel& model) {
       for (const SubjectName& name : model.SubjectNames)
         if (name.Id != kNone && FieldText(name.Abbrev) == "LEN")
           return HasText(name.Name, "Zzceldatecleada");
       return false;
     }},
    {"DataComment",
     [](TypedWorkTest& t) {
       t.ChangePage(DataEntryPage::TabComent);
       TypedWorkTest::ClickAndType(t.frame->findChild<QPlainTextEdit*>("MemoComent")->viewport(),
                                   QStringLiteral("Zz comentario tecleado"));
     },
     [](const TypedWorkTest&, const TimetableModel& model) {
       return HasText(model.DataComment.data(), "Zz comentario tecleado");
     },
     true},
    {"PreferenceCode",
     [](TypedWorkTest& t) {
       TFormPref& pref = t.TeacherPrefEditor();
       TableGrid* grid = pref.Grid();
       grid->setFocus();
       grid->SetActiveCell(1, 1);
       const char shown = pref.Editor().ShownCode(1, 1);
       QTest::keyClicks(QApplication::focusWidget(),
                        shown == 'p' ? QStringLiteral("x") : QStringLiteral("p"));
       QApplication::processEvents();
       t.typedGrid = pref.Editor().OwnGrid();
       ASSERT_NE(pref.Editor().ShownCode(1, 1), shown);
     },
     [](const TypedWorkTest& t, const TimetableModel& model) {
       const Resource* record = t.Teacher(model);
       return record != nullptr &&
              std::equal(t.typedGrid.begin(), t.typedGrid.end(), record->Availability);
     }},
    {"PreferenceText",
     [](TypedWorkTest& t) {
       t.form.Model().Parameters.PreferenceMacros = 1;
       TFormPref& pref = t.TeacherPrefEditor();
       pref.FormActivate();
       QApplication::processEvents();
       QPlainTextEdit* box = pref.PrefEdit();
       QTest::mouseClick(box->viewport(), Qt::LeftButton);
       QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
       QTest::keyClicks(box, QStringLiteral("Vx(6,6)"));
     },
     [](const TypedWorkTest& t, const TimetableModel& model) {
       const Resource* record = t.Teacher(model);
       if (record == nullptr) return false;
       std::array<char, kRestrictionTextSize> text{};
       RestrictionCodeToText(
           model,
           std::span<const char, kRestrictionCodeSize>(record->Restrictions, kRestrictionCodeSize),
           text);
       return std::string_view(text.data()).find("Vx(6,6)") != std::string_view::npos;
     }},
    {"SolutionComment",
     [](TypedWorkTest& t) {
       auto* solution = qobject_cast<QWidget*>(t.form.SolutionFrameWidget(0));
       ASSERT_NE(solution, nullptr);
       auto* pages = solution->findChild<QTabWidget*>("PageControl");
       pages->setCurrentWidget(solution->findChild<QWidget*>("TabComent"));
       QApplication::processEvents();
       TypedWorkTest::ClickAndType(solution->findChild<QPlainTextEdit*>("MemoComent")->viewport(),
                                   QStringLiteral("Zz solucion tecleada"));
     },
     [](const TypedWorkTest&, const TimetableModel& model) {
       return HasText(model.SolutionComment.data(), "Zz solucion tecleada");
     },
     true},
    {"CrossTableHours",
     [](TypedWorkTest& t) {
       t.ChangePage(DataEntryPage::TabPGA);
       TCrossTablePage& page = *t.frame->CrossTablePage();
       TableGrid& grid = *page.OvcTablePGA;
       for (int row = 1; row < grid.RowCount() && t.crossLine == kNone; ++row)
         for (int column = 1; column < grid.ColumnCount() && t.crossLine == kNone; ++column)
           if (page.PGACellAssignment(row, column) != kNone) {
             ClickAt(TableGridSpot(grid, TableCell{row, column}));
             t.crossLine = page.CurrentLine();
           }
       ASSERT_NE(t.crossLine, kNone);
       t.crossHours = FieldText(t.form.Model().Assignments[t.crossLine].Hours) == "7" ? "6" : "7";
       QTest::mouseClick(page.EdNHoras, Qt::LeftButton);
       QTest::keyClick(page.EdNHoras, Qt::Key_A, Qt::ControlModifier);
       QTest::keyClicks(page.EdNHoras, QString::fromStdString(t.crossHours));
     },
     [](const TypedWorkTest& t, const TimetableModel& model) {
       return t.crossLine != kNone &&
              FieldText(model.Assignments[t.crossLine].Hours) == t.crossHours;
     }},
    {"CellTextLine",
     [](TypedWorkTest& t) {
       TFormInfoSesion& panel = t.PutCellTextAndSave();
       QComboBox* box = panel.DBLookupComboDlgTexto[0]->Box();
       QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
       QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
       QTest::keyClicks(box, QStringLiteral("Zz texto tecleado"));
     },
     [](const TypedWorkTest& t, const TimetableModel& model) {
       const CellText* text = t.PutText(model);
       return text != nullptr && FieldText(text->Lines[0]) == "Zz texto tecleado";
     }},
};

// The typing of a holder, then a click that takes the focus where nothing is typed: the user
// typed, then picked something else. What was typed is then held by its holder alone, the focus
// no longer in the box.
struct FocusMoved {
  const char* Name;
  const char* Typed;  // the holder whose typing comes first
  std::function<void(TypedWorkTest&)> Click;
  bool PrintingOff = false;
};

void ClickSubjectGrid(TypedWorkTest& t) {
  auto* grid = t.frame->findChild<DataGrid*>("DBGridNomAsg");
  ASSERT_TRUE(grid != nullptr && grid->isVisible());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualRect(grid->model()->index(0, 1)).center());
  QApplication::processEvents();
}

const FocusMoved kFocusMoved[] = {
    {"DataCommentThenTimetable", "DataComment", [](TypedWorkTest& t) { t.ClickTimetable(1, 1); }},
    {"PreferenceCodeThenTimetable", "PreferenceCode",
     [](TypedWorkTest& t) { t.ClickTimetable(1, 1); }},
    {"SolutionCommentThenSubjects", "SolutionComment", ClickSubjectGrid, true},
    {"CellTextLineThenTimetable", "CellTextLine",
     [](TypedWorkTest& t) { t.ClickTimetable(1, t.textHour); }},
};

std::vector<HolderCase> EveryHolding() {
  std::vector<HolderCase> every(std::begin(kHolders), std::end(kHolders));
  for (const FocusMoved& moved : kFocusMoved) {
    const auto typed =
        std::ranges::find(kHolders, std::string_view(moved.Typed), &HolderCase::Name);
    every.push_back({moved.Name,
                     [type = typed->Type, click = moved.Click](TypedWorkTest& t) {
                       type(t);
                       if (!::testing::Test::HasFatalFailure()) click(t);
                     },
                     typed->Holds, moved.PrintingOff});
  }
  return every;
}

const CommandCase kCommands[] = {
    {"ToolBarSave", {}, [](TypedWorkTest& t) { t.Press("SpeedButton3"); }, Judged::DataFile},
    {"MenuSave", {}, [](TypedWorkTest& t) { t.Trigger("MSalvarDatos"); }, Judged::DataFile},
    {"SaveAs",
     {},
     [](TypedWorkTest& t) {
       t.host.FileChoices.push_back(t.savedAs.string());
       t.Trigger("MSalvarDatosComo");
     },
     Judged::SavedAs},
    {"WindowClosedYes",
     {MessageResult::Yes},
     [](TypedWorkTest& t) {
       QCloseEvent close;  // as the window manager sends it
       QApplication::sendEvent(t.form.windowHandle(), &close);
       EXPECT_TRUE(close.isAccepted());
     },
     Judged::DataFile},
    {"ExitYes",
     {MessageResult::Yes},
     [](TypedWorkTest& t) { t.Trigger("MSalir1"); },
     Judged::DataFile},
    {"NewDataYes",
     {MessageResult::Yes},
     [](TypedWorkTest& t) { t.Trigger("MNuevosDatos"); },
     Judged::DataFile},
    {"RecentFileYes",
     {MessageResult::Yes},
     [](TypedWorkTest& t) { t.Trigger("MHist1"); },
     Judged::DataFile},
    {"SaveState",
     {},
     [](TypedWorkTest& t) { t.Trigger("MSalvarestadoactual"); },
     Judged::SavedState},
    {"PlaceAll",
     {MessageResult::No, MessageResult::No},
     [](TypedWorkTest& t) { t.Trigger("MPonerTodas"); },
     Judged::LeftInMemory},
    {"Print",
     {MessageResult::No},
     [](TypedWorkTest& t) {
       // Nothing prints from the comment pages: the button is off there, and only there.
       if (t.printingOff) GTEST_SKIP() << "nothing prints from a comment page";
       ASSERT_TRUE(t.form.findChild<QToolButton*>("SpeedButton9")->isEnabled());
       t.Press("SpeedButton9");
     },
     Judged::LeftInMemory},
    {"ExportOlder",
     {MessageResult::Yes},
     [](TypedWorkTest& t) { t.Trigger("MExportarHorariosGestion2"); },
     Judged::LeftInMemory},
};

// What a command does after taking the typed work may remove it on purpose; such a pair is not
// judged by the file.
struct NotJudged {
  std::string_view Holder;
  std::string_view Command;
  const char* Why;
};
constexpr NotJudged kNotJudged[] = {
    {"CellTextLine", "PlaceAll",
     "a run placing every session anew may cover the free text, which then goes"},
    {"CellTextLineThenTimetable", "PlaceAll", "as above"},
};

class TypedWorkTakenTest
    : public TypedWorkTest,
      public ::testing::WithParamInterface<std::tuple<HolderCase, CommandCase>> {};

TEST_P(TypedWorkTakenTest, TheCommandWritesWhatWasTyped) {
  const auto& [holder, command] = GetParam();
  for (const NotJudged& pair : kNotJudged)
    if (pair.Holder == holder.Name && pair.Command == command.Name) GTEST_SKIP() << pair.Why;
  ASSERT_FALSE(holder.Holds(*this, ReadBack(sample)->model));
  holder.Type(*this);
  if (HasFatalFailure()) return;
  printingOff = holder.PrintingOff;
  host.Answers.insert(host.Answers.end(), command.Answers.begin(), command.Answers.end());

  command.Run(*this);
  if (IsSkipped()) return;

  EXPECT_TRUE(holder.Holds(*this, ReadBack(Judge(command.By))->model));
}

// The tables the data-entry frame's controls write, every page shown: those of the fields and
// look-ups bound to a field, and of the grids that edit.
std::vector<dbf::Table*> TablesWrittenByTheFrame(TypedWorkTest& t) {
  std::vector<dbf::Table*> tables;
  const auto add = [&tables](dbf::Table* table) {
    if (table != nullptr && std::ranges::find(tables, table) == tables.end())
      tables.push_back(table);
  };
  for (int page = 0; page <= static_cast<int>(DataEntryPage::TabComent); ++page) {
    t.ChangePage(static_cast<DataEntryPage>(page));
    for (FieldEdit* edit : t.frame->findChildren<FieldEdit*>()) add(edit->Binding().Table());
    for (FieldSpinBox* spin : t.frame->findChildren<FieldSpinBox*>()) add(spin->Binding().Table());
    for (FieldComboBox* combo : t.frame->findChildren<FieldComboBox*>())
      add(combo->Binding().Table());
    for (LookupCombo* lookup : t.frame->findChildren<LookupCombo*>()) add(lookup->BoundTable());
    for (DataGrid* grid : t.frame->findChildren<DataGrid*>())
      if (!grid->Options().ReadOnly) add(&grid->Table());
  }
  return tables;
}

// A value typed in any control of the frame waits in its table's row in edit, which the table
// asks the control for before the row is posted: every table a control writes must be posted
// by the window's list of unsaved work, or what was typed there is lost by every command.
TEST_F(TypedWorkTest, TheRowInEditOfEveryTableAControlWritesIsPostedBeforeACommand) {
  const std::vector<dbf::Table*> tables = TablesWrittenByTheFrame(*this);
  ASSERT_GE(tables.size(), 7u);
  for (dbf::Table* table : tables) {
    SCOPED_TRACE(table->TableName());
    if (!table->Active() || table->IsEmpty()) continue;
    ASSERT_TRUE(table->Edit());
    ASSERT_EQ(table->State(), dbf::TableState::Edit);
    EXPECT_EQ(form.Pending().TakePendingWork(), std::nullopt);
    EXPECT_EQ(table->State(), dbf::TableState::Browse);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryHolderAndCommand, TypedWorkTakenTest,
                         ::testing::Combine(::testing::ValuesIn(EveryHolding()),
                                            ::testing::ValuesIn(kCommands)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Name) + "_" +
                                  std::get<1>(info.param).Name;
                         });

}  // namespace
}  // namespace zuriplan::testing
