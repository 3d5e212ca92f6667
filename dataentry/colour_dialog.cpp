/*
 * Builds the colour dialog from two swatch lists, a fill-style box, a button for the standard
 * chooser and a sample. Each list item carries its 0x00BBGGRR colour under Qt::UserRole.
 * Double-clicking a swatch, choosing a style or confirming the chooser stores the choice in
 * BackColour, TextColour or FillStyle and redraws the sample. Each show runs FormActivate, which
 * puts the fields back into the widgets. OK and Cancel only close the dialog, and the fields have
 * already changed by then.
 */
#include "dataentry/colour_dialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/messages.h"
#include "platform/ui/named_component.h"
#include "platform/ui/windows_colour.h"

namespace zuriplan {
namespace {

QListWidget* ColourList(const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setViewMode(QListView::IconMode);
  list->setMovement(QListView::Static);
  list->setIconSize(QSize(18, 18));
  list->setGridSize(QSize(24, 24));
  list->setResizeMode(QListView::Adjust);
  // Nine colours a row, all three rows in view.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setSpacing(0);
  list->setStyleSheet(QStringLiteral("QListWidget::item:selected { border: 2px solid black; }"));
  // Nine 24-pixel grid cells across and three down, plus 12 pixels of margin on each axis.
  list->setFixedSize(9 * 24 + 12, 3 * 24 + 12);
  for (int32_t colour : kColourListColours) {
    QPixmap swatch(18, 18);
    swatch.fill(WindowsColour(static_cast<uint32_t>(colour)));
    QPainter frame(&swatch);
    frame.setPen(Qt::gray);
    // A gray frame around the 18-pixel swatch keeps a white swatch visible.
    frame.drawRect(0, 0, 17, 17);
    auto* item = new QListWidgetItem(QIcon(swatch), QString(), list);
    item->setData(Qt::UserRole, colour);
  }
  return list;
}

// Selects the entry of a colour, or none when the list does not offer it.
void SelectColour(QListWidget* list, int32_t colour) {
  // Clearing the current row first leaves nothing selected when no item matches. If a value
  // appears twice, the last matching row wins.
  list->clearSelection();
  list->setCurrentRow(-1);
  for (int row = 0; row < list->count(); ++row)
    if (list->item(row)->data(Qt::UserRole).toInt() == colour) list->setCurrentRow(row);
}

std::optional<int32_t> SelectedColour(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  // With no current item the handlers leave their field unchanged.
  if (item == nullptr) return std::nullopt;
  return item->data(Qt::UserRole).toInt();
}

int32_t ToWindowsColour(const QColor& colour) {
  // Red goes in the low byte. For example, QColor(0x12, 0x34, 0x56) gives 0x563412, and alpha is
  // dropped.
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

}  // namespace

TFormColor::TFormColor(const Messages& texts, ColourChooser chooser, QWidget* parent)
    : QDialog(parent), texts_(texts), chooser_(std::move(chooser)) {
  setObjectName("FormColor");
  setWindowTitle(QStringLiteral("Color de la asignatura en el horario"));
  auto* layout = new QGridLayout(this);

  auto* backLabel = new QLabel(QStringLiteral("Fondo"), this);
  backLabel->setObjectName("LabelFondo");
  fcColorListFondo = ColourList("fcColorListFondo", this);
  auto* textLabel = new QLabel(QStringLiteral("Letra"), this);
  textLabel->setObjectName("LabelLetra");
  fcColorListLetra = ColourList("fcColorListLetra", this);
  layout->addWidget(backLabel, 0, 0);
  layout->addWidget(fcColorListFondo, 1, 0);
  layout->addWidget(textLabel, 0, 1);
  layout->addWidget(fcColorListLetra, 1, 1);

  auto* styleLabel = new QLabel(QStringLiteral("Estilo (Sólo al imprimir)"), this);
  styleLabel->setObjectName("LabelEstilo");
  ComboBoxEstilo = NamedComponent<QComboBox>(this, "ComboBoxEstilo");
  BOtrosColores =
      NamedComponent<QPushButton>(this, "BOtrosColores", QStringLiteral("Otros Colores"));
  layout->addWidget(styleLabel, 2, 0);
  layout->addWidget(ComboBoxEstilo, 3, 0);
  layout->addWidget(BOtrosColores, 3, 1);

  auto* sampleBox = new QGroupBox(QStringLiteral("Muestra"), this);
  sampleBox->setObjectName("GroupBoxMuestra");
  Sample = MakeColourSample(*sampleBox);
  layout->addWidget(sampleBox, 4, 0, 1, 2);

  auto* buttons = new QHBoxLayout;
  BOK = NamedComponent<QPushButton>(this, "BOK", QStringLiteral("OK"));
  BOK->setDefault(true);
  BCancelar = NamedComponent<QPushButton>(this, "BCancelar", QStringLiteral("Cancelar"));
  buttons->addStretch();
  buttons->addWidget(BOK);
  buttons->addWidget(BCancelar);
  layout->addLayout(buttons, 5, 0, 1, 2);

  connect(fcColorListFondo, &QListWidget::itemDoubleClicked, this,
          [this] { fcColorListFondoDblClick(); });
  connect(fcColorListLetra, &QListWidget::itemDoubleClicked, this,
          [this] { fcColorListLetraDblClick(); });
  connect(ComboBoxEstilo, &QComboBox::activated, this, [this] { ComboBoxEstiloChange(); });
  connect(BOtrosColores, &QPushButton::clicked, this, [this] { BOtrosColoresClick(); });
  connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormColor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Running on every show means a dialog reused with new field values displays them each time.
  FormActivate();
}

void TFormColor::FormActivate() {
  Sample.Show({BackColour, FillStyle, TextColour});
  SelectColour(fcColorListFondo, BackColour);
  SelectColour(fcColorListLetra, TextColour);
  // Signals from the box are blocked while it is cleared, refilled and set.
  const QSignalBlocker blocker(ComboBoxEstilo);
  ComboBoxEstilo->clear();
  for (const FillStyleText& style : kFillStyleTexts)
    ComboBoxEstilo->addItem(QString::fromStdString(texts_.LoadMessage(style.Key, style.Builtin)));
  // A stored style outside the list selects none and is kept.
  ComboBoxEstilo->setCurrentIndex(FillStyle >= 0 && FillStyle < ComboBoxEstilo->count() ? FillStyle
                                                                                        : -1);
}

void TFormColor::fcColorListFondoDblClick() {
  if (const std::optional<int32_t> colour = SelectedColour(fcColorListFondo)) {
    BackColour = *colour;
    Sample.Show({BackColour, FillStyle, TextColour});
  }
}

void TFormColor::fcColorListLetraDblClick() {
  if (const std::optional<int32_t> colour = SelectedColour(fcColorListLetra)) {
    TextColour = *colour;
    Sample.Show({BackColour, FillStyle, TextColour});
  }
}

void TFormColor::ComboBoxEstiloChange() {
  // An index of -1 means no style is chosen, and it must not overwrite FillStyle.
  if (ComboBoxEstilo->currentIndex() < 0) return;
  FillStyle = ComboBoxEstilo->currentIndex();
  Sample.Show({BackColour, FillStyle, TextColour});
}

void TFormColor::BOtrosColoresClick() {
  // With an empty chooser the button does nothing.
  if (!chooser_) return;
  if (const std::optional<int32_t> colour = chooser_(BackColour)) {
    BackColour = *colour;
    Sample.Show({BackColour, FillStyle, TextColour});
  }
}

ColourChooser StandardColourChooser(std::function<int(QDialog&)> exec) {
  return [exec = std::move(exec)](int32_t initial) -> std::optional<int32_t> {
    QColorDialog dialog(WindowsColour(static_cast<uint32_t>(initial)));
    dialog.setObjectName("ColorDialog");
    // The dialog runs through the injected exec; only an accepted dialog yields a colour, read
    // with selectedColor.
    if (exec(dialog) != QDialog::Accepted) return std::nullopt;
    return ToWindowsColour(dialog.selectedColor());
  };
}

}  // namespace zuriplan
