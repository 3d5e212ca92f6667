// The list "Incidencias en la generación": the warnings a generation run wrote to "Inciden.dbf",
// by assignment line, with a button that prints them through the main window's print command.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace zuriplan {

class TDataMod;

// The "TEXTO" of every row of "Inciden.dbf" (database "Vemora") in "NASIG" order, as UTF-8.
// Throws dbf::DbfError when the table cannot be read.
std::vector<std::string> ReadIncidentTexts(TDataMod& dataMod);

// After a run: when "Inciden.dbf" has rows, shows them in the list, translated by translate and
// shown modally by exec, owned by owner. Throws dbf::DbfError when the table cannot be read.
void ShowIncidentsWhenAny(TDataMod& dataMod, QWidget* owner, std::function<void()> filePrint,
                          const std::function<void(QWidget&)>& translate,
                          const std::function<int(QDialog&)>& exec);

class TFormIncidencias : public QDialog {
  Q_OBJECT

 public:
  // filePrint is the main window's print command, which prints the incidents while this form is
  // the active window.
  TFormIncidencias(std::vector<std::string> texts, std::function<void()> filePrint,
                   QWidget* parent = nullptr);

  void BImprimirClick();

 private:
  void BuildComponents();
  void ShowTexts();

  std::vector<std::string> texts_;
  std::function<void()> filePrint_;

  // Components.
  QLabel* LNota = nullptr;
  QTableWidget* DBGridIncidencias = nullptr;
  QPushButton* BImprimir = nullptr;
  QPushButton* BCerrar = nullptr;
};

}  // namespace zuriplan
