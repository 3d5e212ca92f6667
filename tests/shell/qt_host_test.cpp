// Qt's own windows that the program opens through its host: they speak Spanish beside the
// program's menus.
#include "platform/ui/qt_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

TEST(QtHostTest, TheOpenFileChooserShowsItsButtonsAndCaptionsInSpanish) {
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  TempDir folder;
  QWidget window;
  QtHost host(&window, nullptr);
  QStringList buttons;
  QStringList captions;
  QTimer::singleShot(0, [&] {
    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr);
    SaveScreenshot(*chooser, "abrir_datos");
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
  const QString shown = captions.join(", ").remove('&');
  EXPECT_TRUE(shown.contains("Ver en:")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("Nombre de fichero:")) << shown.toStdString();
}

}  // namespace
}  // namespace zuriplan::testing
