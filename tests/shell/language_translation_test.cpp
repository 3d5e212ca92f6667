/*
 * Tests how a form's captions are translated from a language file. TranslationSection maps a
 * form's instance name to the section holding its texts, and IsFormInstanceName tells forms from
 * components. TranslateForm replaces the captions of some component kinds with the values keyed by
 * their object names, and TranslatableTexts lists the same name and text pairs that translation
 * would replace. SampleForm builds one form with a component of each kind plus a docked form, and
 * TranslateFormTest writes each language file into a temporary folder.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

#include "platform/ui/named_component.h"
#include "shell/translation.h"
#include "shell/translation_section.h"
#include "tests/shell/language_test_printing.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

// The cases show the rule: a trailing "_n" is dropped, a leading "Form" or "Marco" is stripped,
// and at most 20 characters are kept. MainForm and MarcoSoluc have sections of their own, and a
// lower-case "form" prefix is kept. For example, "FormUnNombreMuyLargoDeVeras" loses "Form",
// leaving 23 characters, which are cut to 20.
TEST(TranslationSectionTest, FollowsTheInstanceNameRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"MainForm", "Menu"},
      {"MarcoDatos", "Datos"},
      {"MarcoSoluc", "Soluciones"},
      {"MarcoSoluc_1", "Soluciones"},
      {"MarcoSoluc_12", "Soluciones"},
      {"MarcoPlanti", "Planti"},
      {"FormCambioIdioma2", "CambioIdioma2"},
      {"FormListas_3", "Listas"},
      {"FormUnNombreMuyLargoDeVeras", "UnNombreMuyLargoDeVe"},  // 20 characters kept
      {"Dialogo_2", "Dialogo"},
      {"formMinuscula", "formMinuscula"},
  };
  for (const auto& [name, section] : cases) EXPECT_EQ(TranslationSection(name), section) << name;
}

// Only a name in the form pattern counts: a name that merely starts with "Form", or the bare
// prefix "Marco", is taken as a component.
TEST(TranslationSectionTest, TellsFormsFromComponents) {
  EXPECT_TRUE(IsFormInstanceName("MainForm"));
  EXPECT_TRUE(IsFormInstanceName("MarcoSoluc_3"));
  EXPECT_TRUE(IsFormInstanceName("FormPref"));
  EXPECT_FALSE(IsFormInstanceName("Formato"));  // a component whose name merely starts so
  EXPECT_FALSE(IsFormInstanceName("Marco"));
  EXPECT_FALSE(IsFormInstanceName("BOK"));
}

// A form with one component of every kind translation handles or leaves alone, and a form docked
// inside it.
struct SampleForm {
  // Every component is parented to form, to radioGroup or to docked, so all of them die with form.
  // The page has no parent until addTab hands it to the tab widget.
  explicit SampleForm(const char* name) {
    form.setObjectName(name);
    form.setWindowTitle("Built-in caption");
    label = Named(new QLabel("label", &form), "Label1");
    image = Named(new QLabel(&form), "Image1");
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    image->setPixmap(pixmap);
    button = Named(new QPushButton("button", &form), "BOK");
    check = Named(new QCheckBox("check", &form), "CBSi");
    speed = Named(new QToolButton(&form), "SpeedButton1");
    speed->setText("speed");
    radioGroup = Named(new QGroupBox("radio group", &form), "RadioGroup1");
    // This button group is the only difference from GroupBox1, and the tests expect RadioGroup1's
    // title to be translated while GroupBox1's is kept.
    new QButtonGroup(radioGroup);
    radio = Named(new QRadioButton("item", radioGroup), "RadioButton1");
    groupBox = Named(new QGroupBox("group box", &form), "GroupBox1");
    edit = Named(new QLineEdit("edit", &form), "Edit1");
    menu = Named(new QMenu("menu", &form), "MArchivo");
    action = Named(menu->addAction("action"), "MSalir");
    tabs = Named(new QTabWidget(&form), "PageControl1");
    page = Named(new QWidget, "TabSheet1");
    tabs->addTab(page, "tab");
    // It has no object name, so there is no key to look it up by.
    unnamed = new QLabel("unnamed", &form);
    // It is named as a form, so its children belong to the "Datos" section rather than to the host
    // form's.
    docked = Named(new QWidget(&form), "MarcoDatos");
    dockedLabel = Named(new QLabel("docked", docked), "LabelDocked");
  }

  // Names the object and hands back the same pointer, so that creating and naming fit in one
  // expression.
  template <class T>
  static T* Named(T* object, const char* name) {
    object->setObjectName(name);
    return object;
  }

  // The owning parent of every other member; the pointers below do not own what they point to.
  QWidget form;
  QLabel* label;
  QLabel* image;
  QPushButton* button;
  QCheckBox* check;
  QToolButton* speed;
  QGroupBox* radioGroup;
  QRadioButton* radio;
  QGroupBox* groupBox;
  QLineEdit* edit;
  QMenu* menu;
  QAction* action;
  QTabWidget* tabs;
  QWidget* page;
  QLabel* unnamed;
  QWidget* docked;
  QLabel* dockedLabel;
};

// Each test gets its own temporary folder, and every language file in it is written as
// Castellano.IDI.
class TranslateFormTest : public ::testing::Test {
 protected:
  std::filesystem::path WriteLanguageFile(std::string_view bytes) {
    return dir_.Write("Castellano.IDI", bytes);
  }

  testing::TempDir dir_;
};

TEST_F(TranslateFormTest, ReplacesTheCaptionsOfTheKindsItHandles) {
  // The value "no" marks the kinds that must not be translated, so a "no" showing up in any
  // caption exposes a wrongly handled kind.
  const auto file = WriteLanguageFile(
      "[Prueba]\r\n"
      "FormPrueba=Traducci\xF3n\r\n"
      "Label1=etiqueta\r\n"
      "Image1=no image text\r\n"
      "BOK=&Aceptar\r\n"
      "CBSi=casilla\r\n"
      "SpeedButton1=no\r\n"
      "RadioGroup1=grupo de opciones\r\n"
      "RadioButton1=no\r\n"
      "GroupBox1=no\r\n"
      "Edit1=no\r\n"
      "MArchivo=&Archivo\r\n"
      "MSalir=Sal&ir\r\n"
      "TabSheet1=pesta\xF1\x61\r\n"
      "LabelDocked=no\r\n"
      "[Datos]\r\n"
      "LabelDocked=no either\r\n");
  // "FormPrueba" reads the [Prueba] section, and its own caption is keyed by the full instance
  // name.
  SampleForm sample("FormPrueba");
  TranslateForm(sample.form, file);

  EXPECT_EQ(sample.form.windowTitle(), QString::fromUtf8("Traducción"));
  EXPECT_EQ(sample.label->text(), "etiqueta");
  EXPECT_EQ(sample.button->text(), "&Aceptar");
  EXPECT_EQ(sample.check->text(), "casilla");
  EXPECT_EQ(sample.radioGroup->title(), "grupo de opciones");
  EXPECT_EQ(sample.menu->title(), "&Archivo");
  EXPECT_EQ(sample.action->text(), "Sal&ir");
  EXPECT_EQ(sample.tabs->tabText(0), QString::fromUtf8("pestaña"));

  EXPECT_FALSE(sample.image->pixmap().isNull());
  EXPECT_EQ(sample.speed->text(), "speed");
  EXPECT_EQ(sample.radio->text(), "item");
  EXPECT_EQ(sample.groupBox->title(), "group box");
  EXPECT_EQ(sample.edit->text(), "edit");
  EXPECT_EQ(sample.unnamed->text(), "unnamed");
  EXPECT_EQ(sample.dockedLabel->text(), "docked");  // the docked form has its own section

  // With a second file offering "otra", the label marked as made at run time keeps the text from
  // the first pass.
  MarkMadeAtRunTime(*sample.label);
  TranslateForm(sample.form, WriteLanguageFile("[Prueba]\r\nLabel1=otra\r\n"));
  EXPECT_EQ(sample.label->text(), "etiqueta") << "made at run time";
}

TEST_F(TranslateFormTest, AMissingKeyKeepsTheTextAndAnEmptyValueBlanksIt) {
  // The empty value blanks the label, BOK has no key and keeps its text, and with no FormPrueba
  // key the window title stays as built.
  const auto file = WriteLanguageFile("[prueba]\r\nlabel1=\r\n");  // names compare without case
  SampleForm sample("FormPrueba");
  TranslateForm(sample.form, file);
  EXPECT_EQ(sample.label->text(), "");
  EXPECT_EQ(sample.button->text(), "button");
  EXPECT_EQ(sample.form.windowTitle(), "Built-in caption");
}

TEST_F(TranslateFormTest, ACaptionOfSeveralLinesIsOneLineOfTheFile) {
  SampleForm sample("FormPrueba");
  sample.label->setText("one\ntwo");
  const std::vector<SectionLine> texts = TranslatableTexts(sample.form);
  EXPECT_EQ(texts.at(1).Value, "one\\ntwo");
  TranslateForm(sample.form, WriteLanguageFile("[Prueba]\r\nLabel1=uno\\ndos\r\n"));
  EXPECT_EQ(sample.label->text(), "uno\ndos");
}

TEST_F(TranslateFormTest, AMissingFileKeepsEveryText) {
  SampleForm sample("FormPrueba");
  // A file that does not exist raises nothing and changes nothing.
  TranslateForm(sample.form, dir_ / "Missing.IDI");
  EXPECT_EQ(sample.label->text(), "label");
  EXPECT_EQ(sample.form.windowTitle(), "Built-in caption");
}

// Both frames read the [Soluciones] section. Their own captions are keyed by the full name with
// its suffix, so MarcoSoluc_3, having no key, keeps its built-in caption while still sharing BOK.
TEST_F(TranslateFormTest, ASecondSolutionFrameSharesTheSectionButNotTheCaption) {
  const auto file = WriteLanguageFile(
      "[Soluciones]\r\n"
      "MarcoSoluc=Soluciones\r\n"
      "MarcoSoluc_2=Soluciones 2\r\n"
      "BOK=Vale\r\n");
  SampleForm second("MarcoSoluc_2");
  TranslateForm(second.form, file);
  EXPECT_EQ(second.form.windowTitle(), "Soluciones 2");
  EXPECT_EQ(second.button->text(), "Vale");

  SampleForm third("MarcoSoluc_3");
  TranslateForm(third.form, file);
  EXPECT_EQ(third.form.windowTitle(), "Built-in caption");
  EXPECT_EQ(third.button->text(), "Vale");
}

TEST_F(TranslateFormTest, TranslatableTextsListsWhatTranslationReplaces) {
  SampleForm sample("FormPrueba");
  const std::vector<SectionLine> expected{
      {"FormPrueba", "Built-in caption"},
      {"Label1", "label"},
      {"BOK", "button"},
      {"CBSi", "check"},
      {"RadioGroup1", "radio group"},
      {"MArchivo", "menu"},
      {"MSalir", "action"},
      {"TabSheet1", "tab"},
  };
  EXPECT_EQ(TranslatableTexts(sample.form), expected);
}

}  // namespace
}  // namespace zuriplan
