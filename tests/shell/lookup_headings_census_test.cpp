// Every look-up and search dialog of every form heads its columns, and names them in "Buscar
// por", with the labels the lists give their fields: the abbreviations and names of the list
// copies and of the template's subjects, the template's level and course; any other column
// with its field's name. No heading is cut. The dialogs are found in the forms as they start:
// the look-up boxes, the look-ups the grids open in their cells, and the navigators' searches.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "database/template_files.h"
#include "platform/text/ascii_case.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/lookup_combo.h"
#include "tools/language_catalog.h"

namespace zuriplan::testing {
namespace {

// A list's file, without folder or extension, in upper case, and one of its fields.
using ListField = std::pair<std::string, std::string>;

// The labels the lists give their fields as the program starts, its language file unread.
const std::map<ListField, QString>& Labels() {
  static const std::map<ListField, QString> labels = {
      {{"NOMASG", "ABREV"}, "Abrev"},   {{"NOMASG", "NOMBRE"}, "Nombre"},
      {{"PROF", "ABREV"}, "Abrev"},     {{"PROF", "NOMBRE"}, "Nombre"},
      {{"AULA", "ABREV"}, "Abrev"},     {{"AULA", "NOMBRE"}, "Nombre"},
      {{"GRUP", "ABREV"}, "Abrev"},     {{"NIVCURPL", "NIVCUR"}, "Nivel/Curso"},
      {{"NOMASGPL", "ABREV"}, "Abrev"}, {{"NOMASGPL", "NOMBRE"}, "Nombre"},
  };
  return labels;
}

std::string FileOf(const dbf::Table& list) {
  std::string name = AsciiUpper(list.TableName());
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string::npos)
    name.erase(0, slash + 1);
  return name;
}

class HeadingCensus {
 public:
  void Visit(QWidget& form) {
    for (LookupCombo* box : form.findChildren<LookupCombo*>())
      Check(Where(form, *box), box->SearchDialog());
    for (DataNavigator* navigator : form.findChildren<DataNavigator*>())
      if (std::unique_ptr<LookupSearchDialog> dialog = navigator->SearchDialog())
        Check(Where(form, *navigator), std::move(dialog));
    for (DataGrid* grid : form.findChildren<DataGrid*>()) VisitCellLookups(form, *grid);
  }

  std::set<ListField> Met;      // the labelled fields some dialog showed
  bool ConnectionsMet = false;  // the connections' search
  std::vector<std::string> Faults;

 private:
  static std::string Where(const QWidget& form, const QWidget& widget) {
    return form.objectName().toStdString() + "/" + widget.objectName().toStdString();
  }

  // The look-up a grid opens in a cell, made as the grid makes it.
  void VisitCellLookups(QWidget& form, DataGrid& grid) {
    for (const dbf::FieldDisplay& field : grid.Table().DisplayFields()) {
      const FieldEditor* editor = grid.EditorOf(field.Name);
      if (editor == nullptr || !editor->Make) continue;
      const std::unique_ptr<QWidget> made(editor->Make(grid.viewport()));
      if (made == nullptr) continue;
      auto* box = qobject_cast<LookupCombo*>(made.get());
      if (box == nullptr) box = made->findChild<LookupCombo*>();
      if (box != nullptr) Check(Where(form, grid) + "/" + field.Name, box->SearchDialog());
    }
  }

  void Check(const std::string& where, std::unique_ptr<LookupSearchDialog> dialog) {
    dialog->show();
    QApplication::processEvents();
    const std::string list = FileOf(dialog->List());
    const std::string at = where + " (" + list + ")";
    QTableWidget& rows = *dialog->Rows();
    const QComboBox& searchBy = *dialog->SearchBy();
    if (searchBy.count() != rows.columnCount())
      Faults.push_back(at + ": \"Buscar por\" offers " + std::to_string(searchBy.count()) + " of " +
                       std::to_string(rows.columnCount()) + " columns");
    for (int column = 0; column < std::min(searchBy.count(), rows.columnCount()); ++column) {
      const std::string field = AsciiUpper(searchBy.itemData(column).toString().toStdString());
      const auto label = Labels().find({list, field});
      const QString wanted =
          label != Labels().end() ? label->second : QString::fromStdString(field);
      if (label != Labels().end()) Met.insert(label->first);
      const QTableWidgetItem* heading = rows.horizontalHeaderItem(column);
      const QString shown = heading != nullptr ? heading->text() : QString();
      const std::string columnAt = at + " column " + field;
      if (field.empty() || shown != wanted)
        Faults.push_back(columnAt + " is headed \"" + shown.toStdString() + "\", not \"" +
                         wanted.toStdString() + "\"");
      if (searchBy.itemText(column) != wanted)
        Faults.push_back(columnAt + " is \"" + searchBy.itemText(column).toStdString() +
                         "\" in \"Buscar por\"");
      const QHeaderView& header = *rows.horizontalHeader();
      if (header.sectionSize(column) < header.sectionSizeHint(column))
        Faults.push_back(columnAt + ": its heading is cut, " +
                         std::to_string(header.sectionSize(column)) + " pixels for " +
                         std::to_string(header.sectionSizeHint(column)));
      if (dialog->objectName() == "wwSearchDialogConex" && shown == "ABREV") ConnectionsMet = true;
    }
  }
};

TEST(LookupHeadingsCensus, EveryDialogHeadsItsColumnsWithTheirLabelsWhole) {
  HeadingCensus census;
  // With a course template, without which the add-group dialog is never shown.
  ForEachCatalogForm([&census](QWidget& form) { census.Visit(form); },
                     [](const std::filesystem::path& folder) { WriteTemplateFiles(folder); });
  for (const std::string& fault : census.Faults) ADD_FAILURE() << fault;
  for (const auto& [field, label] : Labels())
    EXPECT_TRUE(census.Met.count(field) == 1)
        << "no dialog shows " << field.first << " " << field.second;
  EXPECT_TRUE(census.ConnectionsMet) << "the connections' search was not met";
}

}  // namespace
}  // namespace zuriplan::testing
