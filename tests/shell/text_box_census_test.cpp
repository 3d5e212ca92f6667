// Every text box the program shows keeps to what its field holds: each form and dialog is
// opened, and every box a user can type into (line edits, editable
// combo boxes, memos, the editors of grid cells) is sent a letter Windows-1252 has no byte for,
// typed and pasted, a zero character, a control character and a text one character too long. Each
// must refuse them with the beep, and tell a paste that does not fit or brings such a character,
// naming its field. A form class of the sources that the census did not open fails it, and so does
// a dialog a function builds for itself (a name input) that it did not reach, so that a new dialog
// comes with its limits.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTest>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "database/data_module.h"
#include "database/recreate_work_tables.h"
#include "database/template_files.h"
#include "dataentry/template_frame.h"
#include "model/messages.h"
#include "platform/host/scripted_host.h"
#include "platform/ui/dialog_texts.h"
#include "platform/ui/filter_dialog.h"
#include "platform/ui/lookup_search_dialog.h"
#include "platform/ui/text_limit.h"
#include "shell/main_form.h"
#include "shell/program_services.h"
#include "tests/support/temp_dir.h"
#include "tests/support/text_refusals.h"
#include "tools/language_catalog.h"

namespace zuriplan::testing {
namespace {

// The class of a widget as the sources name it, without namespaces.
std::string ClassName(const QWidget& widget) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(widget).name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 ? demangled.get() : typeid(widget).name();
  const std::size_t last = name.rfind("::");
  return last == std::string::npos ? name : name.substr(last + 2);
}

// Where a box sits, for a fault's report: its name and those of its named ancestors.
std::string BoxPath(const QWidget& box) {
  std::string path;
  for (const QWidget* widget = &box; widget != nullptr; widget = widget->parentWidget()) {
    const std::string name =
        widget->objectName().isEmpty() ? ClassName(*widget) : widget->objectName().toStdString();
    path = path.empty() ? name : name + "/" + path;
  }
  return path;
}

// What the user sends a box: keys that carry one character each, or a paste.
void Type(QWidget& box, const QString& text) {
  for (const QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(&box, &press);
  }
}

// Ctrl+V as the display sends it, its text the control character it stands for.
void Paste(QWidget& box, const QString& text) {
  QApplication::clipboard()->setText(text);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
  QApplication::sendEvent(&box, &press);
}

// One box under the census: its text as the program sets it, and what the user does to it.
struct Box {
  QWidget& Widget;
  std::function<QString()> Text;
  std::function<void(const QString&)> SetText;
  bool OneLine;
};

class Census {
 public:
  // Every box of form, on every page (the forms are built whole as they start), and the class
  // of every widget it holds.
  void Visit(QWidget& form) {
    Forms.insert(form.objectName().toStdString());
    try {
      VisitShown(form);
    } catch (const std::exception& failure) {
      Faults.push_back(form.objectName().toStdString() + ": " + failure.what());
    }
    form.hide();
  }

  std::set<std::string> Classes;
  std::set<std::string> Forms;  // the object names of the forms visited
  std::vector<std::string> Faults;

 private:
  void VisitShown(QWidget& form) {
    form.show();
    QApplication::processEvents();
    QList<QWidget*> widgets = form.findChildren<QWidget*>();
    widgets.push_back(&form);
    for (QWidget* widget : widgets) {
      Classes.insert(ClassName(*widget));
      // A form made on a form of ours is that form too.
      for (const QMetaObject* meta = widget->metaObject(); meta != nullptr;
           meta = meta->superClass()) {
        const std::string name = meta->className();
        Classes.insert(name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1));
      }
    }
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) CheckLine(*edit);
    for (QPlainTextEdit* memo : form.findChildren<QPlainTextEdit*>()) {
      if (memo->isReadOnly()) continue;
      Check({*memo, [memo] { return memo->toPlainText(); },
             [memo](const QString& text) { memo->setPlainText(text); }, false});
    }
    for (QAbstractItemView* view : form.findChildren<QAbstractItemView*>()) CheckCellEditors(*view);
  }

  void CheckLine(QLineEdit& edit) {
    // A spin box's own box takes its numbers only; a box the user cannot change takes nothing.
    if (qobject_cast<QAbstractSpinBox*>(edit.parentWidget()) != nullptr || edit.isReadOnly())
      return;
    Check({edit, [&edit] { return edit.text(); },
           [&edit](const QString& text) { edit.setText(text); }, true});
  }

  // The editor of the first row's cells, opened as a user opens it, for each column that edits.
  void CheckCellEditors(QAbstractItemView& view) {
    QAbstractItemModel* model = view.model();
    if (model == nullptr || view.editTriggers() == QAbstractItemView::NoEditTriggers ||
        model->rowCount() == 0)
      return;
    for (int column = 0; column < model->columnCount(); ++column) {
      const QModelIndex cell = model->index(0, column);
      if (!(model->flags(cell) & Qt::ItemIsEditable)) continue;
      view.setCurrentIndex(cell);
      view.edit(cell);
      for (QLineEdit* editor : view.viewport()->findChildren<QLineEdit*>()) {
        if (!editor->isVisible()) continue;  // one closed before, not yet freed
        CheckLine(*editor);
        QMetaObject::invokeMethod(
            &view, "closeEditor", Q_ARG(QWidget*, editor),
            Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::RevertModelCache));
      }
    }
  }

  void Check(const Box& box) {
    // A box the form keeps disabled for now may be enabled later.
    for (QWidget* widget = &box.Widget; widget != nullptr; widget = widget->parentWidget())
      widget->setEnabled(true);
    const std::string path = BoxPath(box.Widget);
    const std::optional<TextLimit> limit = DeclaredTextLimit(box.Widget);
    if (!limit || limit->Capacity <= 0 || limit->Field.empty()) {
      Faults.push_back(path + ": no declared width and field");
      return;
    }
    // What the forms around the box do with its text is not under the census, and the
    // catalogue's forms have no data to do it with (no course template, for one).
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QWidget* widget = box.Widget.parentWidget(); widget != nullptr;
         widget = widget->parentWidget())
      quiet.push_back(std::make_unique<QSignalBlocker>(widget));
    const QString filler(limit->Capacity, QLatin1Char('1'));
    struct Attempt {
      const char* What;
      QString Start;
      std::function<void(QWidget&)> Do;
      QString Told;  // beside the field, what a message names with the beep; empty: no message
    };
    const QString width = QString::number(limit->Capacity);
    std::vector<Attempt> attempts = {
        {"a letter with no Windows-1252 byte",
         "",
         [](QWidget& w) { Type(w, QStringLiteral("Ł")); },
         {}},
        {"a zero character", "", [](QWidget& w) { Paste(w, QString::fromUtf16(u"ab\0cd", 5)); },
         "el carácter nulo"},
        {"a pasted letter with no Windows-1252 byte", "",
         [](QWidget& w) { Paste(w, QStringLiteral("Ł")); }, QStringLiteral("«Ł» (U+0141)")},
        {"a key past the width", filler, [](QWidget& w) { Type(w, QStringLiteral("1")); }, {}},
        {"a paste past the width", filler.chopped(1),
         [](QWidget& w) { Paste(w, QStringLiteral("11")); }, width},
    };
    if (box.OneLine) {
      for (const auto& [control, named] :
           {std::pair{"a\tb", "el tabulador"}, std::pair{"a\nb", "el salto de línea"},
            std::pair{"a\rb", "el retorno de carro"}})
        attempts.push_back({"a control character", "",
                            [control](QWidget& w) { Paste(w, QString::fromUtf8(control)); },
                            QString::fromUtf8(named)});
    }
    for (const Attempt& attempt : attempts) {
      box.SetText(attempt.Start);
      TextRefusals refusals;
      attempt.Do(box.Widget);
      const bool kept = box.Text() == attempt.Start;
      const bool refused = refusals.Seen.size() == 1 && refusals.Seen[0].Box == &box.Widget;
      const QString told = refused ? refusals.Seen[0].Message : QString();
      const bool toldRight =
          attempt.Told.isEmpty()
              ? told.isEmpty()
              : told.contains(QString::fromStdString(limit->Field)) && told.contains(attempt.Told);
      if (!kept || !refused || !toldRight)
        Faults.push_back(path + ": " + attempt.What +
                         (kept ? "" : " changed the text to \"" + box.Text().toStdString() + "\"") +
                         (refused ? "" : " was not refused with the beep") +
                         (toldRight ? "" : " told \"" + told.toStdString() + "\""));
    }
    box.SetText(QString());
  }
};

// The text of every source file of the program.
std::vector<std::string> ProgramSources() {
  std::vector<std::string> sources;
  for (const char* folder : {"platform", "model", "database", "frames", "generation", "printing",
                             "exchange", "dataentry", "solution", "shell"}) {
    QDirIterator files(QStringLiteral(ZURIPLAN_SOURCE_DIR "/") + folder, {"*.h", "*.cpp"},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      std::ifstream file(files.next().toStdString());
      std::stringstream text;
      text << file.rdbuf();
      sources.push_back(text.str());
    }
  }
  return sources;
}

// The form classes of the sources: every class made on a dialog, a widget, a frame or a main
// window, and every class made on such a class of ours.
std::set<std::string> FormClassesInSources() {
  static const QRegularExpression declaration(
      QStringLiteral(R"(class\s+(\w+)\s*(?:final\s*)?:([^{;]+)\{)"));
  static const QRegularExpression base(
      QStringLiteral(R"((?:public|protected|private)\s+(?:\w+::)*(\w+))"));
  static const QRegularExpression qtForm(
      QStringLiteral(R"(^Q(?:Dialog|Widget|Frame|MainWindow)$)"));
  std::map<std::string, std::vector<std::string>> bases;
  for (const std::string& source : ProgramSources()) {
    auto classes = declaration.globalMatch(QString::fromStdString(source));
    while (classes.hasNext()) {
      const QRegularExpressionMatch found = classes.next();
      auto names = base.globalMatch(found.captured(2));
      while (names.hasNext())
        bases[found.captured(1).toStdString()].push_back(names.next().captured(1).toStdString());
    }
  }
  std::set<std::string> forms;
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [name, its] : bases)
      for (const std::string& one : its)
        if (!forms.contains(name) &&
            (qtForm.match(QString::fromStdString(one)).hasMatch() || forms.contains(one)))
          grew = forms.insert(name).second;
  }
  return forms;
}

// The dialogs a function builds for itself, by the object name it gives them.
std::set<std::string> InlineDialogsInSources() {
  static const QRegularExpression inlineDialog(QStringLiteral(
      R"re(\bQ(?:Input)?Dialog\s+(\w+)\s*\([^;]*;\s*\1\.setObjectName\(\s*"(\w+)"\s*\))re"));
  std::set<std::string> names;
  for (const std::string& source : ProgramSources()) {
    auto dialogs = inlineDialog.globalMatch(QString::fromStdString(source));
    while (dialogs.hasNext()) names.insert(dialogs.next().captured(2).toStdString());
  }
  return names;
}

// The dialogs the boxes and grids open themselves, over the work tables of a fresh folder.
void VisitSearchDialogs(Census& census) {
  TempDir folder;
  TDataMod dataMod(folder.Path());
  ScriptedHost host;
  ASSERT_TRUE(RecreateWorkTables(dataMod, host, Messages{}));
  const DialogTexts texts;
  LookupSearchDialog search(dataMod.TablaProfList, LookupSettings{}, texts);
  census.Visit(search);
  FilterDialog filter(dataMod.TablaAsig, {}, {}, texts);
  census.Visit(filter);
}

// The program's services, each dialog they show put through the census; the templates window
// asks for a new template's name, which shows the name input built on the spot.
class CensusServices : public ProgramServices {
 public:
  CensusServices(TDataMod& dataMod, Census& census) : ProgramServices(dataMod), census_(census) {}
  int ExecDialog(QDialog& dialog) override {
    census_.Visit(dialog);
    if (auto* templates = dynamic_cast<TMarcoPlanti*>(&dialog)) templates->BCrearPlantillaClick();
    return QDialog::Rejected;
  }

 private:
  Census& census_;
};

void VisitInlineDialogs(Census& census) {
  TempDir folder;
  WriteTemplateFiles(folder.Path());
  TDataMod dataMod(folder.Path());
  CensusServices services(dataMod, census);
  ScriptedHost host;
  TMainForm window(services, folder.Path(), &host);
  services.ConfigureTemplates(window);
}

TEST(TextBoxCensus, EveryBoxOfEveryFormKeepsToItsField) {
  Census census;
  // With a course template, without which the add-group dialog is never shown.
  ForEachCatalogForm([&census](QWidget& form) { census.Visit(form); },
                     [](const std::filesystem::path& folder) { WriteTemplateFiles(folder); });
  VisitSearchDialogs(census);
  VisitInlineDialogs(census);
  for (const std::string& fault : census.Faults) ADD_FAILURE() << fault;

  std::vector<std::string> unopened;
  for (const std::string& form : FormClassesInSources())
    if (census.Classes.count(form) == 0) unopened.push_back(form);
  EXPECT_EQ(unopened, std::vector<std::string>{}) << "form classes the census did not open";
  std::vector<std::string> unreached;
  for (const std::string& dialog : InlineDialogsInSources())
    if (!census.Forms.contains(dialog)) unreached.push_back(dialog);
  EXPECT_EQ(unreached, std::vector<std::string>{})
      << "dialogs built on the spot that the census did not reach";
}

}  // namespace
}  // namespace zuriplan::testing
