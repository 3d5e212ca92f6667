// The about box "Acerca de Zuriplan-5": the program's name and version and the name of the
// school that uses it.
#pragma once

#include <QDialog>
#include <filesystem>
#include <string>

class QLabel;
class QPushButton;

namespace zuriplan {

class TFormAcercade : public QDialog {
  Q_OBJECT

 public:
  explicit TFormAcercade(QWidget* parent = nullptr);

  // The centre name is data, not a caption: set after translation, so that the language file
  // never replaces it. An empty name keeps the label's own text.
  void ShowCentreName(const std::string& centreName);

  void BOKClick();

 private:
  // Components.
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* LabGenerador = nullptr;
  QLabel* LabVersion = nullptr;
  QLabel* OvcLabelNombre = nullptr;
  QPushButton* BOK = nullptr;
};

// Creates the about box with the main window as parent, translates it, shows the centre name and
// shows the box modally.
void ShowAboutBox(QWidget* mainWindow, const std::filesystem::path& languageFilePath,
                  const std::string& centreName);

}  // namespace zuriplan
