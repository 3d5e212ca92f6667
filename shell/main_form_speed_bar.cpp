// The tool bar: four groups of buttons, left to right; only the first shows until a data set is
// open, and the frames' activation switches the last two.
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QToolButton>

#include "platform/ui/speed_button.h"
#include "shell/main_form.h"

namespace zuriplan {
namespace {

constexpr int kSpeedBarHeight = 33;

struct SpeedButtonSpec {
  const char* Name;
  const char* Hint;
  const char* ThemeGlyph;
  const char* Letters;  // the glyph when the icon theme has none
  void (TMainForm::*Handler)();
};

constexpr SpeedButtonSpec kAbrirButtons[] = {
    {"SpeedButton4", "Datos nuevos|Datos nuevos", "document-new", "N", &TMainForm::FileNew},
    {"SpeedButton8", "Abrir datos|Abrir datos", "document-open", "A", &TMainForm::FileOpen},
};

constexpr SpeedButtonSpec kGuardarButtons[] = {
    {"SpeedButton3", "Salvar datos|Salvar datos", "document-save", "S",
     &TMainForm::MSalvarDatosClick},
    {"SpeedButton5", "Solución nueva|Solución nueva", "view-refresh", "SN",
     &TMainForm::NuevaSolucClick},
    {"SpeedButton9", "Imprimir|Imprimir", "document-print", "I", &TMainForm::FilePrint},
    {"SBLayout1", "Ver Datos y Solución|Ver Datos y Solución", "", "DS", &TMainForm::LayoutClick},
    {"SBLayout2", "Ver solo Datos|Ver solo Datos", "", "D", &TMainForm::LayoutClick},
    {"SBLayout3", "Ver solo Solución|Ver solo Solución", "", "So", &TMainForm::LayoutClick},
};

constexpr SpeedButtonSpec kDatosButtons[] = {
    {"SpeedButtonCorta", "Cortar|Cortar", "edit-cut", "X", &TMainForm::EditCut},
    {"SpeedButtonCopia", "Copiar|Copiar", "edit-copy", "C", &TMainForm::EditCopy},
    {"SpeedButtonPega", "Pegar|Pegar", "edit-paste", "V", &TMainForm::EditPaste},
    {"SpeedButtonBusca", "Buscar|Buscar y/o reemplazar", "edit-find", "B",
     &TMainForm::MBuscarClick},
    {"SpeedButtonFiltro", "Filtrar|Filtrar", "view-filter", "F", &TMainForm::MFiltroClick},
};

constexpr SpeedButtonSpec kSolucButtons[] = {
    {"SpeedButtonCopiar", "Copiar sesión|Copiar", "edit-copy", "C",
     &TMainForm::SpeedButtonCopiarClick},
    {"SpeedButtonQuitar", "Quitar sesión (cortar)|Quitar(cortar)|", "edit-cut", "X",
     &TMainForm::SpeedButtonQuitarClick},
    {"SpeedButtonPoner", "Poner sesión(Pegar)|Poner(Pegar)", "edit-paste", "V",
     &TMainForm::SpeedButtonPonerClick},
    {"SpeedButtonEditar", "Editar sesión|Editar", "document-properties", "E",
     &TMainForm::SpeedButtonEditarClick},
    {"SpeedButtonFijar", "Fijar sesión|Fijar sesión", "", "F", &TMainForm::SpeedButtonFijarClick},
    {"SpeedButtonfijartodo", "Fijar todo|Fijar todo", "", "FT",
     &TMainForm::SpeedButtonfijartodoClick},
    {"SpeedButtonFijarhorario", "Fijar horario completo|Fijar horario completo", "", "FH",
     &TMainForm::SpeedButtonFijarhorarioClick},
    {"SpeedButtonMarcar", "Marcar sesión|Marcar", "", "M", &TMainForm::SpeedButtonMarcarClick},
    {"SpeedButtonMarcartodo", "Marcar todo|Marcar todo", "", "MT",
     &TMainForm::SpeedButtonMarcartodoClick},
    {"SpeedButtonPermutar", "Permutar|Permutar", "", "P", &TMainForm::SpeedButtonPermutarClick},
    {"SpeedButtonIntercambiar", "Intercambiar|Intercambiar", "", "I",
     &TMainForm::SpeedButtonIntercambiarClick},
    {"SpeedButtonConfCelda", "Configurar celda|Configurar celda", "", "CC",
     &TMainForm::ConfigurarceldaClick},
    {"SpeedButtonCopiaClip", "Copiar|Copiar horarios en el prortapapeles de Windows", "", "PP",
     &TMainForm::SpeedButtonCopiaClipClick},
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

  const auto addButtons = [this](QWidget* group, const auto& buttons) {
    for (const SpeedButtonSpec& spec : buttons) {
      QToolButton* button =
          AddSpeedButton(group, spec.Name, spec.Hint, ThemeGlyph(spec.ThemeGlyph, spec.Letters));
      connect(button, &QToolButton::clicked, this, spec.Handler);
    }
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
  OvcFontComboBox->setFixedWidth(100);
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
  addButtons(PanelSBDatos, kDatosButtons);
  PanelSBSoluc = NewGroup("PanelSBSoluc", SpeedBarInicio, 0);
  addButtons(PanelSBSoluc, kSolucButtons);
  bar->addStretch(1);

  PanelSBGuardar->hide();
  PanelSBDatos->hide();
  PanelSBSoluc->hide();
}

}  // namespace zuriplan
