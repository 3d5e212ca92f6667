// Qt's own windows that the program opens through its host: they speak Spanish beside the
// program's menus.
#include "platform/ui/qt_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <fstream>
#include <set>
#include <tuple>

#include "tests/support/file_chooser.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

// Non-native dialogs make Qt build its own QFileDialog widgets, so their texts can be read from
// the widget tree.
TEST(QtHostTest, TheOpenFileChooserShowsItsButtonsAndCaptionsInSpanish) {
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  TempDir folder;
  QWidget window;
  QtHost host(&window, nullptr);
  QStringList buttons;
  QStringList captions;
  // The zero timer fires inside the modal loop that ChooseOpenFile starts, so the chooser is the
  // active modal widget by then; rejecting it ends the loop and makes ChooseOpenFile return false.
  QTimer::singleShot(0, [&] {
    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr);
    SaveScreenshot(*chooser, "abrir_datos");
    // Only children visible within the chooser count, so hidden widgets' texts are left out.
    for (const QPushButton* button : chooser->findChildren<QPushButton*>())
      if (button->isVisibleTo(chooser)) buttons << button->text();
    for (const QLabel* label : chooser->findChildren<QLabel*>())
      if (label->isVisibleTo(chooser)) captions << label->text();
    chooser->reject();
  });
  EXPECT_FALSE(host.ChooseOpenFile("Abrir datos", folder.Path().string(),
                                   FileFilter{"Archivos de datos", "*.dat"}));
  EXPECT_TRUE(buttons.contains("&Abrir")) << buttons.join(", ").toStdString();
  EXPECT_TRUE(buttons.contains("Cancelar")) << buttons.join(", ").toStdString();
  // Ampersands are dropped so that mnemonic markers do not keep the captions from matching.
  const QString shown = captions.join(", ").remove('&');
  EXPECT_TRUE(shown.contains("Ver en:")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("Nombre de fichero:")) << shown.toStdString();
}

// Notes every text Qt asks for and answers none, so that the translators installed before it
// answer as they would without it.
class AskedTexts : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int) const override {
    // Each context, source and disambiguation triple is kept, with a missing disambiguation stored
    // as empty so it can be passed back to translate later.
    if (context != nullptr && source != nullptr)
      asked.emplace(context, source, disambiguation != nullptr ? disambiguation : "");
    return {};
  }
  bool isEmpty() const override { return false; }

  // The set is mutable because translate is const.
  mutable std::set<std::tuple<std::string, std::string, std::string>> asked;
};

// The open chooser over a folder holding a folder and a data file, with every row painted.
void PaintChooserOver(const std::filesystem::path& folder) {
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  // A subfolder and a data file make the list show one row of each kind, so the type and size
  // columns get painted.
  std::filesystem::create_directory(folder / "Plantillas");
  std::ofstream(folder / "EJEMPLO.DAT") << std::string(268458, 'x');
  QWidget window;
  QtHost host(&window, nullptr);
  QTimer::singleShot(0, [&] {
    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr);
    ListAndPaintChooser(*chooser, 2);
    SaveScreenshot(*chooser, "abrir_datos_columnas");
    chooser->reject();
  });
  // The result is not checked here; what matters is the texts Qt asked for while painting.
  host.ChooseOpenFile("Abrir datos", folder.string(), FileFilter{"Archivos de datos", "*.dat"});
}

// Texts that read the same in Spanish.
bool SameInSpanish(const std::string& source) {
  // These sources may come back unchanged from translation without counting as English.
  static const std::set<std::string> same{"Alias", "Alt", "Meta", "%1 bytes", "%1 byte(s)", "&No"};
  return same.contains(source);
}

TEST(QtHostTest, EveryTextTheFileChooserAsksOfQtIsSpanish) {
  TempDir folder;
  AskedTexts asked;
  QCoreApplication::installTranslator(&asked);  // asked before the program's translators
  PaintChooserOver(folder.Path());
  // The recorder is removed once the chooser has closed, so texts asked later are not recorded.
  QCoreApplication::removeTranslator(&asked);

  // The folder's type text shows that the rows were really painted before the texts are judged.
  EXPECT_TRUE(asked.asked.contains({"QAbstractFileIconProvider", "Folder", "All other platforms"}))
      << "the type column was not painted";
  // Each recorded text is translated again with the recorder gone and must differ from its English
  // source unless it reads the same in Spanish.
  for (const auto& [context, source, disambiguation] : asked.asked) {
    const QString spanish =
        QCoreApplication::translate(context.c_str(), source.c_str(), disambiguation.c_str());
    EXPECT_TRUE(spanish != QString::fromStdString(source) || SameInSpanish(source))
        << context << " \"" << source << "\" stays in English";
  }
  // Two texts are checked against their exact Spanish wording, beyond merely being changed.
  EXPECT_EQ(
      QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
      "Carpeta");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Go to the parent directory"),
            "Ir al directorio superior");
}

}  // namespace
}  // namespace zuriplan::testing
