#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <filesystem>
#include <functional>

#include "model/config_file.h"
#include "model/placement.h"
#include "model/regeneration.h"
#include "platform/text/atomic_file.h"
#include "platform/text/fixed_field.h"
#include "tests/model/legacy_file_builders.h"
#include "tests/model/model_builders.h"
#include "tests/shell/main_form_fixture.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

class FilesTest : public MainFormTest {
 protected:
  void SetUp() override { Open(); }

  std::string Path(const char* name) { return (folder / name).string(); }

  // A data file of one subject name and a week of days days, written by the window's own
  // writer; the window's model is emptied again.
  std::string WriteDataFileOf(const char* name, const char* subject, int days) {
    PutSubjectName(Model(), 0, subject);
    Model().Parameters.DaysPerWeek = days;
    services.RealWrites = true;
    EXPECT_TRUE(form->WriteDataFile(Path(name)));
    services.RealWrites = false;
    ClearModel(Model());
    Model().Parameters = GeneralParameters{};
    return Path(name);
  }

  // The data set the commands find open: "Actual.dat" with the subject "MAT", in its frames.
  void OpenDataSet(uint8_t dataModified) {
    form->SetCurrentDataPath(Path("Actual.dat"));
    PutSubjectName(Model(), 0, "MAT");
    form->OpenSolutionFrame();
    Model().Flags.DataModified = dataModified;
    Model().Flags.SolutionPresent = 1;
    services.Calls.clear();
    host.Messages.clear();
  }

  // OpenDataSet's data set, changed: modified, with a week of six days; what the window shows of
  // it.
  struct ChangedDataSet {
    std::string Caption;
    std::vector<std::string> RecentFiles;
  };
  ChangedDataSet OpenChangedDataSet() {
    OpenDataSet(1);
    Model().Parameters.DaysPerWeek = 6;
    form->UpdateCaption();
    return {form->windowTitle().toStdString(), form->ProgramSettings().RecentFiles};
  }

  // That data set open again as it was, under its own name.
  void ExpectChangedDataSetBack(const ChangedDataSet& before) {
    EXPECT_EQ(form->CurrentDataPath(), Path("Actual.dat"));
    EXPECT_EQ(Subject(), "MAT");
    EXPECT_EQ(Model().Parameters.DaysPerWeek, 6);
    EXPECT_EQ(Model().Flags.DataModified, 1);
    EXPECT_EQ(form->windowTitle().toStdString(), before.Caption);
    EXPECT_EQ(form->ProgramSettings().RecentFiles, before.RecentFiles);
  }

  // What the user is told when the work tables refuse the rows of the new data set.
  static std::string DiskFullRefusal(const std::string& source) {
    return "No se ha podido abrir " + source +
           ": no se puede escribir el archivo prof.dbf (no queda espacio en el disco)";
  }

  // Nothing of the open data set changed: its path, its data, its frames and its tables.
  void ExpectDataSetUntouched() {
    EXPECT_EQ(form->CurrentDataPath(), Path("Actual.dat"));
    EXPECT_EQ(Subject(), "MAT");
    EXPECT_EQ(services.DataFrames.size(), 1u);
    EXPECT_NE(form->MarcoDatos(), nullptr);
    EXPECT_TRUE(form->SlotInUse(0));
    for (const std::string& call : services.Calls) EXPECT_NE(call, "RecreateWorkTables");
  }
};

struct BrokenFile {
  const char* Name;
  std::string Bytes;  // empty: the file does not exist
  const char* Message;
};

TEST_F(FilesTest, OpeningAFileThatCannotBeReadLeavesTheOpenDataSetAsItWas) {
  const std::string good = WriteDataFileOf("Bueno.dat", "LEN", 4);
  const std::string image = ReadWholeFile(good).value_or("");
  ASSERT_FALSE(image.empty()) << good;
  const BrokenFile broken[] = {
      {"Corto.dat", image.substr(0, image.size() - 10), "Archivo incompatible."},
      {"Magia.dat", "XEMORA-VI.00E" + image.substr(13), "Archivo incompatible."},
      {"Texto.dat", "no es un archivo de datos", "Archivo incompatible."},
      {"Falta.dat", "", "Imposible abrir archivo."},
      {"Bueno.txt", image, "La extensión debe ser  'DAT'"},
  };
  OpenDataSet(0);
  const Settings before = form->ProgramSettings();
  for (const BrokenFile& file : broken) {
    SCOPED_TRACE(file.Name);
    if (!file.Bytes.empty()) folder.Write(file.Name, file.Bytes);
    host.FileChoices.push_back(Path(file.Name));
    host.Messages.clear();

    form->FileOpen();

    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, file.Message);
    ExpectDataSetUntouched();
    EXPECT_EQ(form->ProgramSettings().RecentFiles, before.RecentFiles);
  }
  // A cancelled open dialog changes nothing either.
  host.FileChoices.push_back(std::nullopt);
  form->FileOpen();
  ExpectDataSetUntouched();
}

// The program folder's disk is full: the work tables take no rows of the new data set. The open
// puts the previous data set back, modified as it was, with its caption, recent files and frames,
// and says why; the same when the work tables cannot be made at all (the rebuild says why).
TEST_F(FilesTest, AnOpenTheWorkTablesRefuseKeepsThePreviousDataSetAndItsFrames) {
  const std::string other = WriteDataFileOf("Otro.dat", "LEN", 4);
  for (const bool rebuildFails : {false, true}) {
    SCOPED_TRACE(rebuildFails ? "rebuild fails" : "rows refused");
    const ChangedDataSet before = OpenChangedDataSet();
    services.RefusedDataFrames = rebuildFails ? 0 : 1;
    services.RecreateSucceeds = !rebuildFails;
    host.Answers.push_back(MessageResult::No);  // not saved
    host.FileChoices.push_back(other);

    form->FileOpen();

    ASSERT_EQ(host.Messages.size(), rebuildFails ? 1u : 2u);
    if (!rebuildFails) {
      EXPECT_EQ(host.Messages[1].Text, DiskFullRefusal(other));
    }
    ExpectChangedDataSetBack(before);
    EXPECT_NE(form->MarcoDatos(), nullptr);
    EXPECT_TRUE(form->SlotInUse(0));
    services.RecreateSucceeds = true;
    form->CloseAllFrames();
    services.DataFrames.clear();
  }
}

struct Replacement {
  const char* Name;
  std::function<void()> Run;  // the command, as the user gives it
  std::string Source;         // what the message says could not be opened
};

// The program folder's disk is full and is not freed: the work tables take no rows of the new
// data set, and cannot be made again for the previous one either. Whichever command replaced the
// data set, the previous one stays open under its own name, with its changes and its modified
// flag, without frames; the user is told why, and a save writes it where it came from.
TEST_F(FilesTest, EveryReplacementTheTablesRefuseKeepsThePreviousDataSetThoughTheyStayUnmade) {
  const std::string other = WriteDataFileOf("Otro.dat", "LEN", 4);
  folder.Write("Actual.V01", ReadWholeFile(other).value_or(""));
  form->SetCurrentDataPath(other);
  form->RefreshRecentFiles();  // MHist1 is Otro.dat
  const Replacement replacements[] = {
      {"Abrir datos",
       [&] {
         host.FileChoices.push_back(other);
         form->FileOpen();
       },
       other},
      {"Historia", [&] { Component<QAction>("MHist1")->trigger(); }, other},
      {"Nuevos datos", [&] { form->FileNew(); }, Path("anonimo.dat")},
      {"Recuperar estados",
       [&] {
         services.OnDialog = [](QDialog& dialog) {
           dialog.findChild<QListWidget*>("ListBoxEstados")->setCurrentRow(0);
           dialog.findChild<QPushButton*>("BRecuperar")->click();
           return dialog.result();
         };
         form->MRecuperarEstadosAnterioresClick();
       },
       Path("Actual.V01")},
  };
  for (const Replacement& replacement : replacements) {
    SCOPED_TRACE(replacement.Name);
    const ChangedDataSet before = OpenChangedDataSet();
    services.RefusedDataFrames = 1;
    int rebuilds = 0;
    services.OnRecreateWorkTables = [&] { services.RecreateSucceeds = ++rebuilds == 1; };
    host.Answers.push_back(MessageResult::No);  // not saved

    replacement.Run();

    EXPECT_EQ(rebuilds, 2) << "the new data set's tables, then the previous one's";
    ASSERT_FALSE(host.Messages.empty());
    EXPECT_EQ(host.Messages.back().Text, DiskFullRefusal(replacement.Source));
    ExpectChangedDataSetBack(before);
    EXPECT_EQ(form->MarcoDatos(), nullptr) << "no tables to show it in";
    EXPECT_FALSE(form->SlotInUse(0));

    services.RealWrites = true;
    EXPECT_TRUE(form->SaveDataSet());
    services.RealWrites = false;
    const std::string saved = ReadWholeFile(Path("Actual.dat")).value_or("");
    EXPECT_NE(saved.find("MAT"), std::string::npos);
    EXPECT_EQ(saved.find("LEN"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(other).value_or("").find("MAT"), std::string::npos);

    services.OnRecreateWorkTables = nullptr;
    services.OnDialog = nullptr;
    services.RecreateSucceeds = true;
    services.RefusedDataFrames = 0;
    services.DataFrames.clear();
  }
}

TEST_F(FilesTest, OpeningAFileReplacesTheDataSetAfterTheSaveQuestion) {
  const std::string other = WriteDataFileOf("Otro.dat", "LEN", 4);
  OpenDataSet(1);
  QPointer<FakeDataFrame> oldFrame = services.DataFrames[0];
  host.Answers.push_back(MessageResult::No);
  host.FileChoices.push_back(other);

  form->FileOpen();

  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Archivo actual (Actual) ha sido modificado. ¿Salvar?");
  EXPECT_TRUE(oldFrame.isNull());
  // The work tables are made before the reader fills two of them.
  EXPECT_EQ(services.Calls,
            (Calls{"RecreateWorkTables", "AddDepartments", "AddCellTextPhrases",
                   "AssignConnections", "CreateDataFrame 0", "CreateSolutionFrame 0"}));
  EXPECT_EQ(form->CurrentDataPath(), other);
  EXPECT_EQ(Subject(), "LEN");
  EXPECT_EQ(Model().Parameters.DaysPerWeek, 4);
  EXPECT_EQ(Model().Flags.DataModified, 0);
  EXPECT_EQ(form->FileState().DataLoaded, 1);
  EXPECT_EQ(form->ProgramSettings().RecentFiles.front(), other);
  EXPECT_EQ(form->windowTitle().toStdString(), "Zuriplan  " + Path("otro"));
}

TEST_F(FilesTest, ALegacyDataFileAsksForItsSolutionFileAndThenForANewSolution) {
  const std::string old = folder.Write("Viejo.dat", LegacySchool('G').Image()).string();
  OpenDataSet(0);
  host.FileChoices.push_back(old);
  host.FileChoices.push_back(std::nullopt);   // no legacy solution file
  host.Answers.push_back(MessageResult::No);  // and no new solution either

  form->FileOpen();

  EXPECT_TRUE(host.FileChoices.empty());
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "La solución actual será eliminada. ¿Continuar?");
  EXPECT_EQ(Subject(), "MAT");
  EXPECT_EQ(form->CurrentDataPath(), old);
  EXPECT_NE(form->MarcoDatos(), nullptr);
  EXPECT_FALSE(form->SlotInUse(0));
  EXPECT_EQ(Model().Flags.SolutionPresent, 0);
}

// The new solution is in the current layout: its next regeneration must not take its units for
// the whole-block sessions of a legacy solution file.
TEST_F(FilesTest, ANewSolutionForALegacyDataFileRegeneratesAsACurrentOne) {
  const std::string old = folder.Write("Viejo.dat", LegacySchool('C').Image()).string();
  OpenDataSet(0);
  host.FileChoices.push_back(old);
  host.FileChoices.push_back(std::nullopt);    // no legacy solution file
  host.Answers.push_back(MessageResult::Yes);  // a new solution
  form->FileOpen();
  ASSERT_TRUE(form->SlotInUse(0));
  EXPECT_EQ(FormatLetter(form->FileState().LoadedHeader), 'H');

  // Every ring of the mathematics line, its two-hour block among them, placed a day apart.
  TimetableModel& model = Model();
  std::vector<int> placed;
  for (int s = 0; s <= model.LastSession; ++s) {
    if (model.Sessions[s].Assignment != 0 || model.Sessions[s].StartCell >= 0) continue;
    ASSERT_EQ(PlaceRing(model, s, 12 * static_cast<int>(placed.size())), 0);
    placed.push_back(s);
  }
  ASSERT_EQ(placed.size(), 2u);
  const auto cellsOfMathematics = [&model] {
    std::vector<int> cells;
    for (int s = 0; s <= model.LastSession; ++s)
      if (model.Sessions[s].Assignment == 0) cells.push_back(model.Sessions[s].StartCell);
    std::sort(cells.begin(), cells.end());
    return cells;
  };
  const std::vector<int> cells = cellsOfMathematics();
  ClearAssignment(model.Assignments[1]);

  ASSERT_EQ(RegenerateSolution(model, form->Organising(), services.Checks, form->FileState(), host,
                               form->Texts()),
            1);
  EXPECT_EQ(cellsOfMathematics(), cells);
  EXPECT_EQ(cells, (std::vector<int>{0, 12, 14})) << "the connected hour and the block's two units";
}

TEST_F(FilesTest, TheHistoryMenusReopenAFileAndAMissingOneChangesNothing) {
  const std::string other = WriteDataFileOf("Otro.dat", "LEN", 3);
  form->SetCurrentDataPath(Path("Perdido.dat"));
  form->RefreshRecentFiles();
  form->SetCurrentDataPath(other);
  form->RefreshRecentFiles();  // MHist1 is Otro.dat, MHist2 Perdido.dat
  OpenDataSet(0);

  Component<QAction>("MHist2")->trigger();
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Imposible abrir archivo.");
  ExpectDataSetUntouched();

  Component<QAction>("MHist1")->trigger();
  EXPECT_EQ(form->CurrentDataPath(), other);
  EXPECT_EQ(Subject(), "LEN");
  EXPECT_EQ(Model().Parameters.DaysPerWeek, 3);
  EXPECT_NE(form->MarcoDatos(), nullptr);
}

struct SaveStopsCase {
  const char* Name;
  void (TMainForm::*Command)();
};

// Each command that would lose the changes offers to save them first.
const SaveStopsCase kSaveStopsCases[] = {
    {"FileNew", &TMainForm::FileNew},
    {"FileOpen", &TMainForm::FileOpen},
    {"NuevaSolucClick", &TMainForm::NuevaSolucClick},
};

TEST_F(FilesTest, AFailedSaveStopsTheCommandThatAskedForIt) {
  OpenDataSet(1);
  services.WriteSucceeds = false;
  for (const SaveStopsCase& test : kSaveStopsCases) {
    SCOPED_TRACE(test.Name);
    host.Answers.push_back(MessageResult::Yes);
    services.Calls.clear();
    // No file dialog and no other question may follow: the scripted host would throw.
    (form.get()->*test.Command)();
    EXPECT_EQ(services.Calls, Calls{"WriteDataFile"});
    EXPECT_EQ(services.WrittenPaths.back(), Path("Actual.dat"));
    EXPECT_EQ(Model().Flags.DataModified, 1);
    ExpectDataSetUntouched();
  }
}

TEST_F(FilesTest, SavingClearsTheFlagsOnlyWhenTheFileWasWritten) {
  OpenDataSet(1);
  Model().Flags.SolutionModified = 1;
  services.RealWrites = true;

  EXPECT_TRUE(form->SaveDataSet());
  EXPECT_TRUE(fs::exists(Path("Actual.dat")));
  EXPECT_EQ(Model().Flags.DataModified, 0);
  EXPECT_EQ(Model().Flags.SolutionModified, 0);

  // Save-as into a folder that does not exist: reported, and nothing changes.
  Model().Flags.DataModified = 1;
  host.FileChoices.push_back(Path("falta/Nuevo.dat"));
  EXPECT_FALSE(form->SaveDataSetAs());
  // Which file, and the system's reason, in the program's language.
  EXPECT_EQ(host.Messages.back().Text,
            "No se ha podido guardar el archivo " + Path("falta/Nuevo.dat") + ": no existe.");
  // The program's settings, where a folder stands in their file's place.
  fs::remove(folder / kProgramConfigFileName);
  fs::create_directory(folder / kProgramConfigFileName);
  EXPECT_FALSE(form->SaveProgramSettings());
  EXPECT_EQ(host.Messages.back().Text, "No se ha podido guardar el archivo " +
                                           Path(kProgramConfigFileName) + ": es una carpeta.");
  fs::remove(folder / kProgramConfigFileName);
  EXPECT_EQ(form->CurrentDataPath(), Path("Actual.dat"));
  EXPECT_EQ(Model().Flags.DataModified, 1);

  // A data set never named goes through save-as; a name without ".dat" gets ".DAT".
  form->SetCurrentDataPath(Path("anonimo.dat"));
  host.FileChoices.push_back(Path("Centro"));
  EXPECT_TRUE(form->SaveDataSet());
  EXPECT_EQ(form->CurrentDataPath(), Path("Centro.DAT"));
  EXPECT_TRUE(fs::exists(Path("Centro.DAT")));
  EXPECT_EQ(Model().Flags.DataModified, 0);
  EXPECT_EQ(form->windowTitle().toStdString(), "Zuriplan  " + Path("centro"));

  // A cancelled save dialog writes nothing.
  Model().Flags.DataModified = 1;
  host.FileChoices.push_back(std::nullopt);
  EXPECT_FALSE(form->SaveDataSetAs());
  EXPECT_EQ(Model().Flags.DataModified, 1);
}

// A file its owner marked read-only is kept by each of the window's writers, whoever runs the
// program: one message names it and the system's reason, and it stays byte for byte.
TEST_F(FilesTest, EveryWriterKeepsAFileMarkedReadOnly) {
  OpenDataSet(1);
  services.RealWrites = true;
  const struct {
    const char* Command;
    const char* Target;
    std::function<bool()> Write;
  } cases[] = {
      {"Salvar datos", "Actual.dat", [this] { return form->SaveDataSet(); }},
      {"Salvar datos como", "Otro.dat",
       [this] {
         host.FileChoices.push_back(Path("Otro.dat"));
         return form->SaveDataSetAs();
       }},
      {"the program's settings", kProgramConfigFileName,
       [this] { return form->SaveProgramSettings(); }},
      {"the data set's settings", "Actual.CFG", [this] { return form->SaveDataFileSettings(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Command);
    const fs::path target = folder.Write(c.Target, "antes");
    fs::permissions(target, fs::perms(0444));
    host.Messages.clear();
    EXPECT_FALSE(c.Write());
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text,
              "No se ha podido guardar el archivo " + target.string() + ": permiso denegado.");
    EXPECT_EQ(ReadWholeFile(target), "antes");
    EXPECT_EQ(form->CurrentDataPath(), Path("Actual.dat"));
    EXPECT_EQ(Model().Flags.DataModified, 1);
    fs::remove(target);
  }
}

TEST_F(FilesTest, ANewDataSetIsEmptyUnnamedAndUnmodifiedWhateverTheDialogDid) {
  OpenDataSet(0);
  form->ProgramSettings().LastDataFolder = "";
  Model().Parameters.MidHourStarts = 1;
  Model().Parameters.DaysPerWeek = 3;
  QPointer<FakeDataFrame> oldFrame = services.DataFrames[0];
  services.OnDialog = [](QDialog& dialog) {
    dialog.findChild<QSpinBox*>("EdHoras")->setValue(8);
    dialog.findChild<QPushButton*>("BOK")->click();
    return dialog.result();
  };

  form->FileNew();

  EXPECT_TRUE(oldFrame.isNull());
  EXPECT_EQ(services.Calls,
            (Calls{"RecreateWorkTables", "ExecDialog FormParaGen", "AssignConnections",
                   "CreateDataFrame 0", "CreateSolutionFrame 0"}));
  EXPECT_EQ(form->CurrentDataPath(), (folder / "anonimo.dat").string());
  EXPECT_EQ(form->ProgramSettings().LastDataFolder, folder.Path().string());
  EXPECT_EQ(Subject(), "");
  const GeneralParameters& parameters = Model().Parameters;
  EXPECT_EQ(parameters.DaysPerWeek, 5);
  EXPECT_EQ(parameters.HoursPerDay, 8);
  EXPECT_EQ(parameters.MidHourStarts, 1);
  EXPECT_EQ(Model().Flags.DataModified, 0);
  EXPECT_EQ(Model().Flags.SolutionPresent, 1);
  EXPECT_EQ(form->FileState().DataLoaded, 1);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text,
            "Se ha habilitado espacio para un nuevo conjunto de datos. Su nombre es "
            "'ANONIMO.DAT'");
  EXPECT_TRUE(form->ProgramSettings().RecentFiles.empty());
}

// The layouts of the school open before (20 hours, the first two hidden) would hide hours of the
// new data set or show hours past its day, whether its dialog keeps the default week or not.
TEST_F(FilesTest, ANewDataSetShowsTheWholeDayOfItsWeek) {
  for (const int hours : {6, 7}) {
    SCOPED_TRACE(hours);
    OpenDataSet(0);
    for (CellLayout& layout : form->ProgramSettings().CellLayouts) {
      layout.FirstHour = 3;
      layout.LastHour = 20;
    }
    services.OnDialog = [hours](QDialog& dialog) {
      dialog.findChild<QSpinBox*>("EdHoras")->setValue(hours);
      dialog.findChild<QPushButton*>("BOK")->click();
      return dialog.result();
    };

    form->FileNew();

    ASSERT_EQ(Model().Parameters.HoursPerDay, hours);
    for (const CellLayout& layout : form->ProgramSettings().CellLayouts) {
      EXPECT_EQ(layout.FirstHour, 1);
      EXPECT_EQ(layout.LastHour, hours);
    }
  }
}

TEST_F(FilesTest, ANewSolutionIsOrganisedOnlyAfterTheConfirmationAndTheChecks) {
  OpenDataSet(0);

  host.Answers.push_back(MessageResult::No);
  form->NuevaSolucClick();
  EXPECT_EQ(host.Messages.back().Text, "La solución actual será eliminada. ¿Continuar?");
  EXPECT_EQ(services.Checks.Runs, 0);
  EXPECT_TRUE(form->SlotInUse(0));

  // The checks refuse: the solution frames are gone and the data-entry frame stays.
  services.Checks.Answer = 0;
  host.Answers.push_back(MessageResult::Yes);
  form->NuevaSolucClick();
  EXPECT_EQ(services.Checks.Runs, 1);
  EXPECT_FALSE(form->SlotInUse(0));
  EXPECT_NE(form->MarcoDatos(), nullptr);
  EXPECT_EQ(Model().Flags.OfferDataWarnings, 0);

  services.Checks.Answer = 1;
  Model().Flags.SolutionModified = 0;
  host.Answers.push_back(MessageResult::Yes);
  services.Calls.clear();
  const std::size_t framesMade = services.SolutionFrames.size();
  form->NuevaSolucClick();
  EXPECT_EQ(services.Calls, Calls{"CreateSolutionFrame 0"});
  // A new frame, which may stand at the freed one's address.
  EXPECT_EQ(services.SolutionFrames.size(), framesMade + 1);
  EXPECT_EQ(Model().LastSession, -1);  // nothing to stack
  EXPECT_EQ(Model().Flags.OfferDataWarnings, 1);
  EXPECT_EQ(Model().Flags.SolutionPresent, 1);
  EXPECT_EQ(Model().Flags.ConnectionsPending, 1);
  EXPECT_EQ(services.DataFrames.size(), 1u);
}

}  // namespace
}  // namespace zuriplan::testing
