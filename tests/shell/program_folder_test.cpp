/*
 * Tests how the program folder is chosen, filled and held against a second running program.
 * ChooseProgramFolder picks a path from three environment-like arguments. PrepareProgramFolder
 * then creates that folder and copies in the files it lacks from a list of source folders,
 * reporting any failure as Spanish text through its error argument. A FolderLock is built on a
 * folder and then handed, with the same path, to FolderLockRefusal, which yields the refusal text
 * or "" when the start may go on. The lock is also handed to TellFolderLockNotice, which tells the
 * host when the folder gives no locks.
 */
#include "shell/program_folder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <cerrno>
#include <optional>

#include "platform/host/scripted_host.h"
#include "platform/text/atomic_file.h"
#include "platform/ui/qt_host.h"
#include "tests/support/file_chooser.h"
#include "tests/support/other_program.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

TEST(ProgramFolderTest, IsChosenFromTheEnvironmentAndNeverTheCurrentFolder) {
  // A non-empty first argument wins as given; an empty one falls through to the second plus
  // "zuriplan".
  EXPECT_EQ(ChooseProgramFolder("/opt/zp", "/home/ana/.data", "/home/ana"), "/opt/zp");
  EXPECT_EQ(ChooseProgramFolder("", "/home/ana/.data", "/home/ana"), "/home/ana/.data/zuriplan");
  // A relative second argument is passed over like a null one, so the third is used with
  // ".local/share/zuriplan".
  EXPECT_EQ(ChooseProgramFolder(nullptr, "relative", "/home/ana"),
            "/home/ana/.local/share/zuriplan");
  EXPECT_EQ(ChooseProgramFolder(nullptr, nullptr, "/home/ana"), "/home/ana/.local/share/zuriplan");
  EXPECT_TRUE(ChooseProgramFolder(nullptr, nullptr, nullptr).empty());
  // Even a relative first argument comes back as an absolute path.
  EXPECT_TRUE(ChooseProgramFolder("zp", nullptr, nullptr).is_absolute());
}

TEST(ProgramFolderTest, IsSeededWithWhatItLacksAndKeepsWhatItHas) {
  TempDir shipped, beside, home;
  shipped.Write("Castellano.IDI", "shipped");
  shipped.Write("ESCUELA.DAT", "sample");
  std::filesystem::create_directories(shipped / "Plantillas" / "general");
  shipped.Write("Plantillas/general/ASIG.DBF", "template");
  beside.Write("Castellano.IDI", "beside");
  beside.Write("Extra.IDI", "extra");
  const std::filesystem::path folder = home / "zuriplan";
  std::filesystem::create_directories(folder);
  // The lowercase "escuela.dat" already in the folder counts as the sample "ESCUELA.DAT", as the
  // checks below show.
  home.Write("zuriplan/escuela.dat", "the user's own");

  std::string error;
  // The source folders are given in order, and for Castellano.IDI the first one's copy is the one
  // that lands.
  ASSERT_TRUE(PrepareProgramFolder(folder, {shipped.Path(), beside.Path()}, error)) << error;

  // A missing file reads as "<missing>", so a wrong result fails with text to compare rather than
  // stopping the test.
  const auto read = [&](const std::filesystem::path& path) {
    return ReadWholeFile(path).value_or("<missing>");
  };
  EXPECT_EQ(read(folder / "Castellano.IDI"), "shipped");
  EXPECT_EQ(read(folder / "Extra.IDI"), "extra");
  EXPECT_EQ(read(folder / "escuela.dat"), "the user's own");
  // The user's file is kept and no second copy under the shipped spelling is added.
  EXPECT_FALSE(std::filesystem::exists(folder / "ESCUELA.DAT"));
  EXPECT_EQ(read(folder / "Plantillas" / "general" / "ASIG.DBF"), "template");
}

TEST(ProgramFolderTest, AFolderThatCannotBeMadeIsReported) {
  TempDir home;
  home.Write("zuriplan", "a file in the way");
  std::string error;
  EXPECT_FALSE(PrepareProgramFolder(home / "zuriplan", {}, error));
  // rfind with position 0 checks that the error begins with this text, whatever reason follows the
  // colon.
  EXPECT_EQ(
      error.rfind(
          "No se puede preparar la carpeta del programa " + (home / "zuriplan").string() + ": ", 0),
      0u)
      << error;
  // With no folder at all, the message names the two variables that would give one.
  EXPECT_FALSE(PrepareProgramFolder({}, {}, error));
  EXPECT_EQ(error, "No hay carpeta del programa: defina la variable ZURIPLAN_HOME o HOME.");
}

// The language file is not read yet: the reason is the program's own Spanish, naming the file.
TEST(ProgramFolderTest, AFileThatCannotBeCopiedIsNamedWithItsReason) {
  TempDir home;
  TempDir shipped;
  // A dangling link makes the copy fail; the error names the source file and says it does not
  // exist.
  std::filesystem::create_symlink(shipped / "falta.dbf", shipped / "Roto.IDI");
  std::string error;
  EXPECT_FALSE(PrepareProgramFolder(home / "zuriplan", {shipped.Path()}, error));
  EXPECT_EQ(error, "No se puede preparar la carpeta del programa " + (home / "zuriplan").string() +
                       ": " + (shipped / "Roto.IDI").string() + ": no existe");
}

// A second program on the folder is told who holds it and starts nothing; the first, once ended,
// leaves nothing that blocks.
TEST(ProgramFolderTest, ASecondProgramOnTheFolderIsRefusedWhileTheFirstLives) {
  TempDir home;
  // Held in an optional so the other program can be ended partway through with reset.
  std::optional<OtherProgram> first(std::in_place, home.Path());
  {
    const FolderLock second(home.Path());
    const std::string refusal = FolderLockRefusal(home.Path(), second);
    // The refusal names the other program's process id as well as the folder.
    EXPECT_NE(refusal.find("está en uso por otro Zuriplan (proceso " +
                           std::to_string(first->Pid()) + ")"),
              std::string::npos)
        << refusal;
    EXPECT_NE(refusal.find(home.Path().string()), std::string::npos);
  }
  // Once the first program has ended, a new lock on the folder meets no refusal.
  first.reset();
  const FolderLock after(home.Path());
  EXPECT_EQ(FolderLockRefusal(home.Path(), after), "");

  // A folder that does not exist cannot hold a lock file, which gives a refusal of its own.
  const FolderLock nowhere(home / "missing");
  EXPECT_NE(FolderLockRefusal(home / "missing", nowhere).find("No se puede reservar"),
            std::string::npos);
}

// A lock file planted as a link to the sample stops the start with a message naming it.
TEST(ProgramFolderTest, ALinkedLockFileStopsTheStartNamingIt) {
  TempDir home;
  const std::filesystem::path data = home.Write("EJEMPLO.DAT", "datos de la escuela");
  // The lock file's name is taken by a link to the school's data file.
  std::filesystem::create_symlink(data, home / FolderLock::kFileName);
  const FolderLock lock(home.Path());
  const std::string refusal = FolderLockRefusal(home.Path(), lock);
  EXPECT_EQ(refusal.rfind("El archivo de bloqueo " + (home / FolderLock::kFileName).string() +
                              " no es un archivo propio del programa",
                          0),
            0u)
      << refusal;
}

// "Abrir datos" shows the chooser on the program folder, which opens and closes the files it
// lists to tell their types: the folder stays held all the same.
TEST(ProgramFolderTest, TheFolderStaysHeldWhileAndAfterAChooserListsIt) {
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  TempDir home;
  home.Write("EJEMPLO.DAT", "datos");
  const FolderLock lock(home.Path());
  // On failure, the error number of the attempt is printed.
  ASSERT_EQ(lock.Result(), FolderLock::Outcome::Held) << lock.Failure().ErrorNumber;
  QWidget window;
  QtHost host(&window, nullptr);
  bool listed = false;
  // ChooseOpenFile blocks in the dialog's own loop, so this zero-delay timer runs only once the
  // chooser is shown and modal.
  QTimer::singleShot(0, [&] {
    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr);
    // One listed entry is expected, the single data file, with its type column painted.
    listed = ListAndPaintChooser(*chooser, 1) == 1;  // the data file, its type column too
    EXPECT_TRUE(HeldAgainstAnotherProgram(home.Path())) << "while the chooser is shown";
    chooser->reject();
  });
  host.ChooseOpenFile("Abrir datos", home.Path().string(),
                      FileFilter{"Archivos de datos", "*.dat"});
  EXPECT_TRUE(listed);
  EXPECT_TRUE(HeldAgainstAnotherProgram(home.Path())) << "after the chooser closed";
}

// Some network mounts give no locks at all: the program starts there, and says once that a
// second program on the folder would go unnoticed.
TEST(ProgramFolderTest, AFolderWithoutLocksStartsAndSaysSoOnce) {
  TempDir home;
  // The injected lock call fails with ENOLCK, as on a file system without locks.
  const FolderLock unlocked(home.Path(), [](int) {
    errno = ENOLCK;
    return -1;
  });
  // A folder without locks is not refused; the start goes on.
  EXPECT_EQ(FolderLockRefusal(home.Path(), unlocked), "");
  ScriptedHost host;
  TellFolderLockNotice(host, home.Path(), unlocked);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(
      host.Messages[0].Text.rfind("La carpeta del programa " + home.Path().string() +
                                      " no admite bloqueos (" + (home / "zuriplan.lock").string() +
                                      ": el sistema de archivos no admite bloqueos)",
                                  0),
      0u)
      << host.Messages[0].Text;

  const FolderLock held(home.Path());
  ASSERT_EQ(held.Result(), FolderLock::Outcome::Held);
  // A lock that is held gives no notice, so the count of messages stays at one.
  TellFolderLockNotice(host, home.Path(), held);
  EXPECT_EQ(host.Messages.size(), 1u);
}

}  // namespace
}  // namespace zuriplan::testing
