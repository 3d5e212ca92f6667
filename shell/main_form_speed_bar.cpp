// The tool bar: four groups of buttons, left to right; only the first shows until a data set is
// open, and the frames' activation switches the last two.
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QToolButton>

#include "platform/ui/speed_button.h"
#include "shell/window_commands.h"
#include "shell/main_form.h"

namespace zuriplan {
namespace {

constexpr int kSpeedBarHeight = 33;

struct SpeedButtonSpec {
  const char* Name;
  const char* Hint;
  const char* Glyph;    // one of our own pictures
  const char* Letters;  // the button's text, never shown
  void (TMainForm::*Handler)();
};

constexpr SpeedButtonSpec kAbrirButtons[] = {
    {"SpeedButton4", "Datos nuevos|Datos nuevos", ":/speed_bar/new.svg", "N", &TMainForm::FileNew},
    {"SpeedButton8", "Abrir datos|Abrir datos", ":/speed_bar/open.svg", "A", &TMainForm::FileOpen},
};

constexpr SpeedButtonSpec kGuardarButtons[] = {
    {"SpeedButton3", "Salvar datos|Salvar datos", ":/speed_bar/save.svg", "S",
     &TMainForm::MSalvarDatosClick},
    {"SpeedButton5", "Solución nueva|Solución nueva", ":/speed_bar/new_solution.svg", "SN",
     &TMainForm::NuevaSolucClick},
    {"SpeedButton9", "Imprimir|Imprimir", ":/speed_bar/print.svg", "I", &TMainForm::FilePrint},
    {"SBLayout1", "Ver Datos y Solución|Ver Datos y Solución", ":/speed_bar/layout_both.svg", "DS",
     &TMainForm::LayoutClick},
    {"SBLayout2", "Ver solo Datos|Ver solo Datos", ":/speed_bar/layout_data.svg", "D",
     &TMainForm::LayoutClick},
    {"SBLayout3", "Ver solo Solución|Ver solo Solución", ":/speed_bar/layout_solution.svg", "So",
     &TMainForm::LayoutClick},
};

// The buttons of the command table, in the order of the data-entry frame's group.
constexpr const char* kDatosButtons[] = {"SpeedButtonCorta", "SpeedButtonCopia", "SpeedButtonPega",
                                         "SpeedButtonBusca", "SpeedButtonFiltro"};

// The solution frame's group: the window's own buttons and those of the command table (a name
// alone), in their order.
struct SolucButton {
  const char* Command;  // a button of the command table, or null for the window's own
  SpeedButtonSpec Own;
};

constexpr SolucButton kSolucButtons[] = {
    {nullptr,
     {"SpeedButtonCopiar", "Copiar sesión|Copiar", ":/speed_bar/copy.svg", "C",
      &TMainForm::SpeedButtonCopiarClick}},
    {"SpeedButtonQuitar", {}},
    {"SpeedButtonPoner", {}},
    {nullptr,
     {"SpeedButtonEditar", "Editar sesión|Editar", ":/speed_bar/edit.svg", "E",
      &TMainForm::SpeedButtonEditarClick}},
    {"SpeedButtonFijar", {}},
    {"SpeedButtonfijartodo", {}},
    {"SpeedButtonFijarhorario", {}},
    {"SpeedButtonMarcar", {}},
    {"SpeedButtonMarcartodo", {}},
    {"SpeedButtonPermutar", {}},
    {"SpeedButtonIntercambiar", {}},
    {nullptr,
     {"SpeedButtonConfCelda", "Configurar celda|Configurar celda", ":/speed_bar/cell_layout.svg",
      "CC", &TMainForm::ConfigurarceldaClick}},
    {nullptr,
     {"SpeedButtonCopiaClip", "Copiar|Copiar horarios en el prortapapeles de Windows",
      ":/speed_bar/copy_timetables.svg", "PP", &TMainForm::SpeedButtonCopiaClipClick}},
};

constexpr const char* kFontSizes[] = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                      "20", "22", "24", "26", "28", "36", "48", "72"};

QWidget* NewGroup(const char* name, QWidget* bar, int width) {
  auto* group = new QWidget(bar);
  group->setObjectName(name);
  auto* layout = new QHBoxLayout(group);
  layout->setContentsMargins(1, 0, 1, 0);
  layout->setSpacing(0);
  group->setMinimumWidth(width);
  bar->layout()->addWidget(group);
  return group;
}

}  // namespace

void TMainForm::BuildSpeedBar() {
  SpeedBarInicio->setFixedHeight(kSpeedBarHeight);
  SpeedBarInicio->setAutoFillBackground(true);
  QPalette colours = SpeedBarInicio->palette();
  colours.setColor(QPalette::Window, QColor(188, 207, 218));
  SpeedBarInicio->setPalette(colours);
  auto* bar = new QHBoxLayout(SpeedBarInicio);
  bar->setContentsMargins(2, 2, 2, 2);
  bar->setSpacing(4);

  const auto addButton = [this](QWidget* group, const SpeedButtonSpec& spec) {
    QToolButton* button = AddSpeedButton(group, spec.Name, spec.Hint, spec.Glyph, spec.Letters);
    connect(button, &QToolButton::clicked, this, spec.Handler);
  };
  const auto addButtons = [&](QWidget* group, const auto& buttons) {
    for (const SpeedButtonSpec& spec : buttons) addButton(group, spec);
  };
  const auto addCommandButton = [this](QWidget* group, const char* name) {
    const WindowCommand& command = WindowCommandNamed(name);
    QToolButton* button =
        AddSpeedButton(group, command.Button, command.Hint, command.Glyph, command.Letters);
    connect(button, &QToolButton::clicked, this, [this, &command] { RunWindowCommand(command); });
  };
  PanelSBAbrir = NewGroup("PanelSBAbrir", SpeedBarInicio, 52);
  addButtons(PanelSBAbrir, kAbrirButtons);

  PanelSBGuardar = NewGroup("PanelSBGuardar", SpeedBarInicio, 342);
  addButtons(PanelSBGuardar, kGuardarButtons);
  CBSincro = new QCheckBox("Sincro", PanelSBGuardar);
  CBSincro->setObjectName("CBSincro");
  CBSincro->setFont(QFont("Arial", -1, QFont::Bold));
  CBSincro->setFocusPolicy(Qt::NoFocus);
  PanelSBGuardar->layout()->addWidget(CBSincro);
  connect(CBSincro, &QCheckBox::clicked, this, &TMainForm::CBSincroClick);
  OvcFontComboBox = new QFontComboBox(PanelSBGuardar);
  OvcFontComboBox->setObjectName("OvcFontComboBox");
  SetHint(OvcFontComboBox, "Fuentes|Seleccionar fuente");
  PanelSBGuardar->layout()->addWidget(OvcFontComboBox);
  connect(OvcFontComboBox, &QFontComboBox::currentFontChanged, this,
          &TMainForm::OvcFontComboBoxChange);
  OvcComboSizeFontBox = new QComboBox(PanelSBGuardar);
  OvcComboSizeFontBox->setObjectName("OvcComboSizeFontBox");
  OvcComboSizeFontBox->setEditable(true);
  OvcComboSizeFontBox->setInsertPolicy(QComboBox::NoInsert);
  OvcComboSizeFontBox->setFixedWidth(48);
  for (const char* size : kFontSizes) OvcComboSizeFontBox->addItem(size);
  SetHint(OvcComboSizeFontBox, QString::fromUtf8("Tamaño|Seleccionar tamaño de fuente"));
  PanelSBGuardar->layout()->addWidget(OvcComboSizeFontBox);
  connect(OvcComboSizeFontBox, &QComboBox::currentTextChanged, this,
          &TMainForm::OvcComboSizeFontBoxChange);

  PanelSBDatos = NewGroup("PanelSBDatos", SpeedBarInicio, 130);
  for (const char* name : kDatosButtons) addCommandButton(PanelSBDatos, name);
  PanelSBSoluc = NewGroup("PanelSBSoluc", SpeedBarInicio, 0);
  for (const SolucButton& entry : kSolucButtons) {
    if (entry.Command != nullptr)
      addCommandButton(PanelSBSoluc, entry.Command);
    else
      addButton(PanelSBSoluc, entry.Own);
  }
  bar->addStretch(1);

  PanelSBGuardar->hide();
  PanelSBDatos->hide();
  PanelSBSoluc->hide();
}

}  // namespace zuriplan
