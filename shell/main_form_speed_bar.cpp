// The tool bar: four groups of buttons, left to right; only the first shows until a data set is
// open, and the frames' activation switches the last two.
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QToolButton>

#include "model/config_codec.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/text_limit.h"
#include "platform/ui/user_placed_focus.h"
#include "shell/main_form.h"
#include "shell/window_commands.h"

namespace zuriplan {
namespace {

// Fixed height of the tool bar, in pixels.
constexpr int kSpeedBarHeight = 33;

// The buttons of each group, rows of the command table, left to right.
constexpr const char* kAbrirButtons[] = {"SpeedButton4", "SpeedButton8"};
constexpr const char* kGuardarButtons[] = {"SpeedButton3", "SpeedButton5", "SpeedButton9",
                                           "SBLayout1",    "SBLayout2",    "SBLayout3"};
constexpr const char* kDatosButtons[] = {"SpeedButtonCorta", "SpeedButtonCopia", "SpeedButtonPega",
                                         "SpeedButtonBusca", "SpeedButtonFiltro"};
constexpr const char* kSolucButtons[] = {
    "SpeedButtonCopiar",       "SpeedButtonQuitar",       "SpeedButtonPoner",
    "SpeedButtonEditar",       "SpeedButtonFijar",        "SpeedButtonfijartodo",
    "SpeedButtonFijarhorario", "SpeedButtonMarcar",       "SpeedButtonMarcartodo",
    "SpeedButtonPermutar",     "SpeedButtonIntercambiar", "SpeedButtonConfCelda",
    "SpeedButtonCopiaClip"};

// Sizes offered in the editable size box, in list order. Typed text is limited to three digits by
// the limit declared at its creation.
constexpr const char* kFontSizes[] = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                      "20", "22", "24", "26", "28", "36", "48", "72"};

// Adds a named sub-panel with a tight horizontal layout to the bar's layout. The bar must already
// have a layout, which BuildSpeedBar creates before its first call. The minimum width reserves
// room for the group's buttons.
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

// Groups appear left to right in the order of the NewGroup calls.
void TMainForm::BuildSpeedBar() {
  SpeedBarInicio->setFixedHeight(kSpeedBarHeight);
  SpeedBarInicio->setAutoFillBackground(true);
  QPalette colours = SpeedBarInicio->palette();
  colours.setColor(QPalette::Window, QColor(188, 207, 218));
  SpeedBarInicio->setPalette(colours);
  auto* bar = new QHBoxLayout(SpeedBarInicio);
  bar->setContentsMargins(2, 2, 2, 2);
  bar->setSpacing(4);

  // Each name is looked up in the command table. The click handler keeps a reference to the
  // command, so the table entry must outlive the button. Placed records the button against its
  // command.
  const auto addButtons = [this](QWidget* group, const auto& names) {
    for (const char* name : names) {
      const WindowCommand& command = WindowCommandNamed(name);
      const ToolButtonLook& look = command.Button;
      QToolButton* button = AddSpeedButton(group, look.Name, look.Hint, look.Glyph, look.Letters);
      connect(button, &QToolButton::clicked, this, [this, &command] { RunWindowCommand(command); });
      Placed(command).Button = button;
    }
  };
  PanelSBAbrir = NewGroup("PanelSBAbrir", SpeedBarInicio, 52);
  addButtons(PanelSBAbrir, kAbrirButtons);

  PanelSBGuardar = NewGroup("PanelSBGuardar", SpeedBarInicio, 342);
  addButtons(PanelSBGuardar, kGuardarButtons);
  CBSincro = new QCheckBox("Sincro", PanelSBGuardar);
  CBSincro->setObjectName("CBSincro");
  // A point size of -1 keeps the default size and sets only the family and weight.
  CBSincro->setFont(QFont("Arial", -1, QFont::Bold));
  CBSincro->setFocusPolicy(Qt::NoFocus);
  PanelSBGuardar->layout()->addWidget(CBSincro);
  connect(CBSincro, &QCheckBox::clicked, this, &TMainForm::CBSincroClick);
  OvcFontComboBox = new QFontComboBox(PanelSBGuardar);
  // The capacity is one below kFontFaceBytes.
  DeclareTextLimit(*OvcFontComboBox,
                   {.Capacity = static_cast<int>(kFontFaceBytes) - 1, .Field = "Fuente"});
  OvcFontComboBox->setObjectName("OvcFontComboBox");
  SetHint(OvcFontComboBox, "Fuentes|Seleccionar fuente");
  PanelSBGuardar->layout()->addWidget(OvcFontComboBox);
  connect(OvcFontComboBox, &QFontComboBox::currentFontChanged, this,
          &TMainForm::OvcFontComboBoxChange);
  OvcComboSizeFontBox = new QComboBox(PanelSBGuardar);
  OvcComboSizeFontBox->setObjectName("OvcComboSizeFontBox");
  OvcComboSizeFontBox->setEditable(true);
  // Typed sizes are not added to the list.
  OvcComboSizeFontBox->setInsertPolicy(QComboBox::NoInsert);
  DeclareTextLimit(*OvcComboSizeFontBox, {.Capacity = 3, .Number = true, .Field = "Tamaño"});
  OvcComboSizeFontBox->setFixedWidth(48);
  for (const char* size : kFontSizes) OvcComboSizeFontBox->addItem(size);
  SetHint(OvcComboSizeFontBox, QString::fromUtf8("Tamaño|Seleccionar tamaño de fuente"));
  PanelSBGuardar->layout()->addWidget(OvcComboSizeFontBox);
  connect(OvcComboSizeFontBox, &QComboBox::currentTextChanged, this,
          &TMainForm::OvcComboSizeFontBoxChange);
  // Both combos are passed with a callback that returns KeyboardHome().
  TakeFocusOnlyFromTheUser({OvcFontComboBox, OvcComboSizeFontBox},
                           [this] { return KeyboardHome(); });

  PanelSBDatos = NewGroup("PanelSBDatos", SpeedBarInicio, 130);
  addButtons(PanelSBDatos, kDatosButtons);
  // A minimum width of 0 reserves no room for this group.
  PanelSBSoluc = NewGroup("PanelSBSoluc", SpeedBarInicio, 0);
  addButtons(PanelSBSoluc, kSolucButtons);
  // The stretch keeps the groups packed to the left.
  bar->addStretch(1);

  // Only PanelSBAbrir is left showing when the bar is built.
  PanelSBGuardar->hide();
  PanelSBDatos->hide();
  PanelSBSoluc->hide();
}

}  // namespace zuriplan
