/*
 * A dialog that edits a view's CellLayout. A blue band stands for one line of a cell, and labels
 * placed on it stand for the items. FormCreate fills the spin boxes and labels from the layout. An
 * item button arms the first hidden label, a press on the band drops that label there, and the
 * size control moves, resizes and selects the labels or the band. Tags tie this together: a
 * label's tag is its item kind, or 0 when unused, and a target with tag 0 cannot be selected. OK
 * writes the controls and the shown labels back through PackCellItems, while Delete and Defaults
 * change the layout at once.
 */
#include "printing/cell_layout_editor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <charconv>
#include <cstring>

#include "model/config_codec.h"
#include "model/messages.h"
#include "platform/report/qt_font.h"
#include "platform/ui/named_component.h"
#include "platform/ui/size_control.h"
#include "platform/ui/tag.h"
#include "platform/ui/text_limit.h"
#include "platform/ui/windows_colour.h"
#include "printing/cell_layout_editing.h"

namespace zuriplan {
namespace {

// The band's tag starts at 100 and becomes 1 on every FormClick. ItemButtonClick sets it to 0, so
// the size control refuses the band while an item is armed.
constexpr int kBandTag = 100;     // the band as designed
constexpr int kBandInUse = 1;     // the band once the dialog has been used
// A stored line width or height under 10, such as an empty layout's 0, shows the band at 150 by
// 25.
constexpr int kMinBandSide = 10;  // a smaller stored band is shown at the default size
constexpr int kDefaultBandWidth = 150;
constexpr int kDefaultBandHeight = 25;
constexpr std::uint32_t kHighlight = 0x8000000D;
constexpr std::uint32_t kBandColour = 0xFF9966;  // light blue

// The item buttons' names, in the order of the kinds.
constexpr std::array<const char*, kCellItems.size()> kItemButtonNames{
    "BPreferencias", "BAsigAbrev",    "BAsigAbrevLarga", "BAsigNombre", "BProfAbrev",
    "BProfNombre",   "BDepartamento", "BGrupoInterno",   "BTurno",      "BNivel",
    "BCurso",        "BGrupo",        "BAulaAbrev",      "BAulaNombre", "BEdificio",
    "BConexion",     "BHoraInicio",   "BDuracion",       "BNumAlum"};

constexpr const char* kExplanation =
    "Pulsar en los botones para seleccionar un elemento.\n"
    "A continuación hacer click en la banda azul para situar el elemento.\n"
    "Los elementos se pueden cambiar de posición y redimensionar.\n"
    "Se pueden usar un máximo de 10.\n"
    "La banda azul indica el tamaño de cada línea de una celda.\n"
    "También se puede redimensionar.";

// The sizes offered in the list; a typed size from 1 to kMaxLayoutFontSize is also taken.
constexpr std::array<int, 15> kFontSizes{8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

QPushButton* Button(QWidget* parent, const char* name, const char* caption, QRect bounds) {
  auto* button = NamedComponent<QPushButton>(parent, name, QString::fromUtf8(caption));
  button->setGeometry(bounds);
  return button;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption, QPoint at) {
  auto* box = NamedComponent<QCheckBox>(parent, name, QString::fromUtf8(caption));
  box->move(at);
  box->resize(box->sizeHint());
  return box;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, QPoint at) {
  auto* label = NamedComponent<QLabel>(parent, name, QString::fromUtf8(caption));
  label->move(at);
  label->resize(label->sizeHint());
  return label;
}

QSpinBox* SpinBox(QWidget* parent, const char* name, QRect bounds) {
  auto* spin = NamedComponent<QSpinBox>(parent, name);
  spin->setGeometry(bounds);
  return spin;
}

// Tags 1..19 are the CellItemKind values; 0 and the band's tags are not item kinds.
bool IsItemKind(int tag) { return tag >= 1 && tag <= static_cast<int>(kCellItems.size()); }

ItemRect RectOf(const QWidget& label) {
  const QRect r = label.geometry();
  // Right and bottom are stored as left plus width and top plus height: a label at 10,4 of 40 by
  // 12 stores 10,4,50,16, and LoadCellLayout subtracts them back.
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

TFormConfCelda::TFormConfCelda(CellLayoutEditorContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
  setObjectName("FormConfCelda");
  setWindowTitle(QString::fromUtf8("Configuración de celda de"));
  setFixedSize(654, 430);
  // BuildComponents must come first, because FormCreate reads and fills the controls it creates.
  BuildComponents();
  FormCreate();
}

// Restores the application cursor when an item was still armed as the dialog goes away.
TFormConfCelda::~TFormConfCelda() { SetDragCursor(false); }

void TFormConfCelda::BuildComponents() {
  ScrollBox1 = NamedComponent<QScrollArea>(this, "ScrollBox1");
  ScrollBox1->setGeometry(8, 8, 321, 198);
  // The content widget keeps the size it is given; FitScrollArea grows it around the band, so the
  // scroll bars follow the band.
  ScrollBox1->setWidgetResizable(false);
  auto* content = new QWidget;
  ScrollBox1->setWidget(content);
  PanelCelda = NamedComponent<QFrame>(content, "PanelCelda");
  PanelCelda->setAutoFillBackground(true);
  QPalette band = PanelCelda->palette();
  band.setColor(QPalette::Window, WindowsColour(kBandColour));
  PanelCelda->setPalette(band);
  SetTag(*PanelCelda, kBandTag);
  // Presses on the band reach PanelCeldaMouseDown through eventFilter.
  PanelCelda->installEventFilter(this);

  SizeControl1 = new TSizeControl(this);
  SizeControl1->setObjectName("SizeControl1");
  SizeControl1->SetGridSize(2);
  SizeControl1->SnapToGrid = true;
  SizeControl1->MinWidth = 5;
  SizeControl1->MinHeight = 5;
  SizeControl1->MouseButtons = Qt::LeftButton | Qt::RightButton;
  SizeControl1->AllowTab = true;
  SizeControl1->SetColor(kHighlight);
  // Target changes go to the two handlers below, which decide what may be selected and when the
  // font controls are usable.
  SizeControl1->OnTargetChanging = [this](TSizeControl&, QWidget* target, bool& valid) {
    SizeControl1TargetChanging(target, valid);
  };
  SizeControl1->OnTargetChanged = [this](TSizeControl&, QWidget* target) {
    SizeControl1TargetChanged(target);
  };

  BuildItemButtons();
  BuildControls();
}

void TFormConfCelda::BuildItemButtons() {
  fcButtonGroup1 = NamedComponent<QWidget>(this, "fcButtonGroup1");
  fcButtonGroup1->setGeometry(330, 8, 316, 250);
  itemGroup_ = new QButtonGroup(this);
  constexpr int kRows = 10;
  const auto place = [](int index) {
    // Fills a column of ten rows before moving 158 pixels right, so index 12 lands at 158,50 and
    // the dashed button (index 19) takes the last row of the second column.
    return QRect(index / kRows * 158, index % kRows * 25, 158, 24);
  };
  for (std::size_t i = 0; i < kCellItems.size(); ++i) {
    const CellItem& item = kCellItems[i];
    QPushButton* button =
        Button(fcButtonGroup1, kItemButtonNames[i], item.EditorButton, place(static_cast<int>(i)));
    button->setCheckable(true);
    // The group keeps the checkable buttons exclusive, so only one item is armed at a time.
    itemGroup_->addButton(button);
    connect(button, &QPushButton::clicked, this,
            [this, kind = item.Kind] { ItemButtonClick(kind); });
    ItemButtons[i] = button;
  }
  fcButtonGroup1fcShapeBtn20 = Button(fcButtonGroup1, "fcButtonGroup1fcShapeBtn20", "- - - -",
                                      place(static_cast<int>(kCellItems.size())));
  connect(fcButtonGroup1fcShapeBtn20, &QPushButton::clicked, this,
          &TFormConfCelda::fcButtonGroup1fcShapeBtn20Click);
}

void TFormConfCelda::BuildControls() {
  LNumLineas = Label(this, "LNumLineas", "Número de líneas:", {8, 216});
  SpinNLin = SpinBox(this, "SpinNLin", {140, 212, 60, 24});
  LMostrar = Label(this, "LMostrar", "Mostrar desde hora:", {8, 244});
  SpinDesde = SpinBox(this, "SpinDesde", {140, 240, 60, 24});
  LHasta = Label(this, "LHasta", "hasta hora:", {208, 244});
  SpinHasta = SpinBox(this, "SpinHasta", {284, 240, 45, 24});
  // The last hour is never before the first.
  connect(SpinDesde, &QSpinBox::valueChanged, SpinHasta, &QSpinBox::setMinimum);
  CBColor = CheckBox(this, "CBColor", "Ver en color", {8, 268});
  CBAcumularGrupos =
      CheckBox(this, "CBAcumularGrupos", "Acumular grupos en una sola línea", {8, 288});
  CBRepEnCadaCelda = CheckBox(this, "CBRepEnCadaCelda",
                              "Escribir en todas las celdas (en sesiones múltiples)", {8, 308});
  CBLineas = CheckBox(this, "CBLineas", "Dibujar líneas", {8, 340});
  CBBorrador = CheckBox(this, "CBBorrador", "Borrador", {8, 340});
  CBComentarios = CheckBox(this, "CBComentarios", "Añadir comentarios", {8, 340});
  CBListaProf = CheckBox(this, "CBListaProf", "Añadir lista de profesores", {8, 340});
  CBUnoSolo = CheckBox(this, "CBUnoSolo", "Un solo horario en cada hoja", {8, 340});
  // These five print options are never shown here; FormCreate loads them through ShowPrintOptions
  // and BOKClick reads them back through TakePrintOptions.
  for (QCheckBox* carried : {CBLineas, CBBorrador, CBComentarios, CBListaProf, CBUnoSolo})
    carried->hide();

  LExplicacion = Label(this, "LExplicacion", kExplanation, {8, 332});

  BFuente = Button(this, "BFuente", "&Fuente", {330, 266, 84, 26});
  FontCombo = NamedComponent<QFontComboBox>(this, "FontCombo");
  DeclareTextLimit(*FontCombo,
                   {.Capacity = static_cast<int>(kFontFaceBytes) - 1, .Field = "Fuente"});
  FontCombo->setGeometry(420, 266, 163, 26);
  FontSizeCombo = NamedComponent<QComboBox>(this, "FontSizeCombo");
  FontSizeCombo->setGeometry(589, 266, 57, 26);
  FontSizeCombo->setEditable(true);
  // The size box takes at most three characters, marked as a number.
  DeclareTextLimit(*FontSizeCombo, {.Capacity = 3, .Number = true, .Field = "Tamaño"});
  for (int size : kFontSizes) FontSizeCombo->addItem(QString::number(size));
  // Beside the longest option and the explanation's lines, which reach past the band.
  BBorrar = Button(this, "BBorrar", "&Borrar elemento", {346, 298, 116, 26});
  BDefecto = Button(this, "BDefecto", "&Volver a valores por defecto", {466, 298, 180, 26});
  BFuenteTextos = Button(this, "BFuenteTextos", "&Fuente de los demás textos", {420, 330, 226, 26});
  BOK = Button(this, "BOK", "&OK", {466, 396, 85, 26});
  BCancelar = Button(this, "BCancelar", "&Cancelar", {561, 396, 85, 26});
  BOK->setDefault(true);

  connect(BFuente, &QPushButton::clicked, this, &TFormConfCelda::BFuente0Click);
  connect(FontCombo, &QFontComboBox::currentFontChanged, this, &TFormConfCelda::FontComboChange);
  connect(FontSizeCombo, &QComboBox::currentTextChanged, this,
          &TFormConfCelda::FontSizeComboChange);
  connect(BBorrar, &QPushButton::clicked, this, &TFormConfCelda::BBorrarClick);
  connect(BDefecto, &QPushButton::clicked, this, &TFormConfCelda::BDefectoClick);
  connect(BFuenteTextos, &QPushButton::clicked, this, &TFormConfCelda::BFuenteTextosClick);
  connect(BOK, &QPushButton::clicked, this, [this] {
    // The layout is written before accept closes the dialog; Cancel writes no control back, though
    // Delete and Defaults have already changed the layout.
    BOKClick();
    accept();
  });
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormConfCelda::FormCreate() {
  pendingItem_ = kNoItem;
  // True creates the labels; Defaults reloads with false and reuses them.
  LoadCellLayout(true);
  // FormActivate shows it again, but only for a teacher view.
  CBAcumularGrupos->hide();
  const CellLayout& layout = context_.Layout;
  // At least one hour, so that the spin ranges stay valid when HoursPerDay is 0 or negative.
  const int hours = std::max(1, context_.HoursPerDay);
  SpinNLin->setRange(1, kMaxCellLines);
  SpinNLin->setValue(layout.LineCount);
  SpinDesde->setRange(1, hours);
  SpinHasta->setRange(1, hours);
  // Setting the first hour raises SpinHasta's minimum through the connection above, so a stored
  // first hour of 3 with a last hour of 2 shows 3 to 3.
  SpinDesde->setValue(layout.FirstHour);
  SpinHasta->setValue(layout.LastHour);
  ShowPrintOptions(layout);
  CBAcumularGrupos->setChecked(layout.JoinGroups != 0);
  CBRepEnCadaCelda->setChecked(layout.RepeatInEveryCell != 0);
  // Signals are blocked so that the font handlers do not run while the boxes take the button's
  // font.
  const QSignalBlocker blockName(FontCombo);
  const QSignalBlocker blockSize(FontSizeCombo);
  FontCombo->setCurrentFont(BFuente->font());
  FontSizeCombo->setCurrentText(QString::number(BFuente->font().pointSize()));
  // The font controls stay off until an item label is selected.
  EnableFontControls(false);
}

void TFormConfCelda::FormActivate() {
  const bool teacherView = KindOf(context_.View) == ResourceKind::Teacher;
  CBAcumularGrupos->setVisible(teacherView);
  // Activation happens again each time the window is activated; the view's word is added to the
  // caption only once.
  if (captionDone_) return;
  captionDone_ = true;
  const ViewWord& word = ViewWordOf(context_.View);
  // EditorCaption uses the view's full caption instead when the loaded word is empty.
  setWindowTitle(QString::fromStdString(
      EditorCaption(windowTitle().toStdString(), context_.Texts.LoadMessage(word.Key, word.Word),
                    context_.View)));
}

void TFormConfCelda::LoadCellLayout(bool createLabels) {
  const CellLayout& layout = context_.Layout;
  PanelCelda->setGeometry(
      2, 2, layout.LineWidth < kMinBandSide ? kDefaultBandWidth : layout.LineWidth,
      layout.LineHeight < kMinBandSide ? kDefaultBandHeight : layout.LineHeight);
  // Must follow the band's new geometry, because FitScrollArea sizes the content from it.
  FitScrollArea();
  SizeControl1->SetTarget(PanelCelda);
  SizeControl1->UpdateTargetCoords(TMouseOp::moNone);
  if (createLabels) {
    // Only the first load takes the stored font for other texts; after Defaults the font chosen in
    // the dialog stays.
    otherTextsFont_ = layout.OtherTextsFont;
    BFuenteTextos->setFont(ToQFont(otherTextsFont_));
  }
  for (int slot = 0; slot < kCellItemSlots; ++slot) {
    if (createLabels) {
      QLabel* label =
          NamedComponent<QLabel>(PanelCelda, ("ItemLabel" + std::to_string(slot)).c_str());
      MarkMadeAtRunTime(*label);
      label->setFrameShape(QFrame::Box);
      label->setAutoFillBackground(true);
      itemLabels_[slot] = label;
    }
    QLabel* label = itemLabels_[slot];
    // Each label is first reset to tag 0, hidden, empty and the other texts' font, so a slot
    // without an exact code stays unused.
    SetTag(*label, 0);
    label->hide();
    label->setText({});
    ApplyItemFont(slot, layout.OtherTextsFont);
    label->adjustSize();
    // A code that matches only when case is ignored still prints, but here it is left hidden; OK
    // packs only the shown labels.
    const std::optional<CellItemKind> kind = ExactCellItemKind(layout.ItemCodes[slot]);
    if (!kind) continue;
    SetTag(*label, static_cast<int>(*kind));
    label->setText(QString::fromUtf8(CellItemOf(*kind).EditorLabel));
    ApplyItemFont(slot, layout.ItemFonts[slot]);
    const ItemRect& r = layout.ItemRects[slot];
    label->setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    label->show();
  }
  PanelCelda->update();
}

void TFormConfCelda::FitScrollArea() {
  const QRect band = PanelCelda->geometry();
  const QSize view = ScrollBox1->viewport()->size();
  // At least the viewport, and at least the band's right and bottom edges plus 3: a band at 2 that
  // is 150 wide has right 151 and gets 154.
  ScrollBox1->widget()->resize(std::max(view.width(), band.right() + 3),
                               std::max(view.height(), band.bottom() + 3));
}

// --- Arming and placing an item.

void TFormConfCelda::ItemButtonClick(CellItemKind kind) {
  int slot = 0;
  while (slot < kCellItemSlots && !itemLabels_[slot]->isHidden()) ++slot;
  if (slot == kCellItemSlots) {
    FormClick();
    return;
  }
  QLabel* label = itemLabels_[slot];
  // The label gets its kind and text now but stays hidden until the band is pressed; the band's
  // tag 0 and the cleared target keep the handles off meanwhile.
  SetTag(*label, static_cast<int>(kind));
  label->setText(QString::fromUtf8(CellItemOf(kind).EditorLabel));
  pendingItem_ = slot;
  SetTag(*PanelCelda, 0);
  SizeControl1->SetTarget(nullptr);
  SetDragCursor(true);
}

void TFormConfCelda::PanelCeldaMouseDown(Qt::MouseButton, int x, int y) {
  // A press on the band with nothing armed does nothing here.
  if (pendingItem_ < 0 || pendingItem_ >= kCellItemSlots) return;
  QLabel* label = itemLabels_[pendingItem_];
  label->move(x, y);
  label->show();
  // The label is placed at the press point and sized to its text, replacing any earlier geometry.
  label->adjustSize();
  // Disarms the item and gives the band back its selectable tag.
  FormClick();
}

void TFormConfCelda::FormClick() {
  pendingItem_ = kNoItem;
  SetTag(*PanelCelda, kBandInUse);
  SetDragCursor(false);
  // An exclusive group never lets its checked button uncheck, so exclusivity is lifted while every
  // button is cleared.
  itemGroup_->setExclusive(false);
  for (QPushButton* button : ItemButtons) button->setChecked(false);
  itemGroup_->setExclusive(true);
}

void TFormConfCelda::SetDragCursor(bool on) {
  // Qt keeps a stack of override cursors, so the flag pairs each set with exactly one restore.
  if (on == dragCursor_) return;
  dragCursor_ = on;
  if (on)
    QGuiApplication::setOverrideCursor(Qt::DragMoveCursor);
  else
    QGuiApplication::restoreOverrideCursor();
}

// --- The selection of the handles.

void TFormConfCelda::SizeControl1TargetChanging(QWidget* newTarget, bool& isValidTarget) {
  // Selecting the band turns the font controls off.
  if (newTarget == PanelCelda) EnableFontControls(false);
  // A target with tag 0, meaning an unused label or an armed band, is refused; a null target is
  // allowed.
  if (newTarget != nullptr && Tag(*newTarget) == 0) isValidTarget = false;
}

void TFormConfCelda::SizeControl1TargetChanged(QWidget* newTarget) {
  const int slot = SelectedSlot();
  // Only a selected item label turns the font controls on and shows its font.
  if (slot != kNoItem && newTarget == itemLabels_[slot]) {
    EnableFontControls(true);
    ShowFontInBoxes(itemFonts_[slot]);
  } else if (newTarget == PanelCelda) {
    EnableFontControls(false);
  }
}

int TFormConfCelda::SelectedSlot() const {
  for (int slot = 0; slot < kCellItemSlots; ++slot) {
    QLabel* label = itemLabels_[slot];
    // The slot whose label is the size control's target and carries an item tag; kNoItem
    // otherwise.
    if (label == SizeControl1->Target() && IsItemKind(Tag(*label))) return slot;
  }
  return kNoItem;
}

void TFormConfCelda::EnableFontControls(bool enabled) {
  for (QWidget* control : {static_cast<QWidget*>(BFuente), static_cast<QWidget*>(FontCombo),
                           static_cast<QWidget*>(FontSizeCombo), static_cast<QWidget*>(BBorrar)})
    control->setEnabled(enabled);
}

void TFormConfCelda::ShowFontInBoxes(const FontSpec& font) {
  const QSignalBlocker blockName(FontCombo);
  const QSignalBlocker blockSize(FontSizeCombo);
  FontCombo->setCurrentFont(ToQFont(font));
  FontSizeCombo->setCurrentText(QString::number(font.Size));
}

void TFormConfCelda::ApplyItemFont(int slot, const FontSpec& font) {
  // itemFonts_ keeps each slot's FontSpec, which BOKClick writes back and the font boxes show.
  itemFonts_[slot] = font;
  itemLabels_[slot]->setFont(ToQFont(font));
}

// --- Fonts.

FontSpec TFormConfCelda::ChooseFont(const FontSpec& font) {
  QFontDialog FontDialog1(ToQFont(font), this);
  FontDialog1.setObjectName("FontDialog1");
  FontDialog1.setOption(QFontDialog::DontUseNativeDialog);
  // Without a ShowModal callback, or on cancel, the font is kept; the colour always comes from the
  // old spec.
  if (!context_.ShowModal || context_.ShowModal(FontDialog1) != QDialog::Accepted) return font;
  return ToFontSpec(FontDialog1.currentFont(), font.Colour);
}

void TFormConfCelda::BFuente0Click() {
  const int slot = SelectedSlot();
  if (slot == kNoItem) return;
  ApplyItemFont(slot, ChooseFont(itemFonts_[slot]));
  // Moves the handles to the label after its font has changed.
  SizeControl1->UpdateTargetCoords(TMouseOp::moNone);
  ShowFontInBoxes(itemFonts_[slot]);
}

void TFormConfCelda::FontComboChange() {
  const int slot = SelectedSlot();
  if (slot == kNoItem) return;
  FontSpec font = itemFonts_[slot];
  // Only the family is taken from the combo; size and colour stay.
  font.Name = FontCombo->currentFont().family().toStdString();
  ApplyItemFont(slot, font);
  SizeControl1->UpdateTargetCoords(TMouseOp::moNone);
}

void TFormConfCelda::FontSizeComboChange() {
  const int slot = SelectedSlot();
  if (slot == kNoItem) return;
  const std::string text = FontSizeCombo->currentText().trimmed().toStdString();
  int size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  // The trimmed text must be a whole integer from 1 to kMaxLayoutFontSize; "12a" or "0" changes
  // nothing.
  if (error != std::errc() || end != text.data() + text.size() || size <= 0 ||
      size > kMaxLayoutFontSize)
    return;
  FontSpec font = itemFonts_[slot];
  font.Size = size;
  ApplyItemFont(slot, font);
  SizeControl1->UpdateTargetCoords(TMouseOp::moNone);
}

void TFormConfCelda::BFuenteTextosClick() {
  otherTextsFont_ = ChooseFont(otherTextsFont_);
  BFuenteTextos->setFont(ToQFont(otherTextsFont_));
}

// --- Delete, defaults and OK.

// The slot's code goes at once, and stays gone after Cancel; the handles go back to the band.
void TFormConfCelda::BBorrarClick() {
  const int slot = SelectedSlot();
  if (slot == kNoItem) return;
  itemLabels_[slot]->hide();
  std::memset(context_.Layout.ItemCodes[slot], 0, kCellItemCodeSize);
  SizeControl1->SetTarget(PanelCelda);
}

void TFormConfCelda::BDefectoClick() {
  // The defaults are written into the layout at once; the reload reuses the existing labels.
  DefaultViewCellLayout(context_.Layout, LayoutOf(context_.View), context_.HoursPerDay);
  LoadCellLayout(false);
}

void TFormConfCelda::BOKClick() {
  CellLayout& layout = context_.Layout;
  layout.LineCount = SpinNLin->value();
  // The band's size becomes the size of one line of a cell.
  layout.LineHeight = PanelCelda->height();
  layout.LineWidth = PanelCelda->width();
  layout.FirstHour = SpinDesde->value();
  layout.LastHour = SpinHasta->value();
  TakePrintOptions(layout);
  layout.RepeatInEveryCell = CBRepEnCadaCelda->isChecked() ? 1 : 0;
  layout.JoinGroups = CBAcumularGrupos->isChecked() ? 1 : 0;
  layout.OtherTextsFont = otherTextsFont_;
  std::vector<PlacedCellItem> shown;
  for (int slot = 0; slot < kCellItemSlots; ++slot) {
    const QLabel& label = *itemLabels_[slot];
    // Shown labels with an item tag keep their slot order but close the gaps, so labels in slots 0
    // and 3 become slots 0 and 1.
    if (!label.isHidden() && IsItemKind(Tag(label)))
      shown.push_back({static_cast<CellItemKind>(Tag(label)), RectOf(label), itemFonts_[slot]});
  }
  PackCellItems(layout, shown);
}

// --- Events.

bool TFormConfCelda::event(QEvent* event) {
  // FormActivate runs both on activation and on show; captionDone_ keeps the caption from growing.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

void TFormConfCelda::showEvent(QShowEvent* event) {
  FormActivate();
  QDialog::showEvent(event);
}

bool TFormConfCelda::eventFilter(QObject* watched, QEvent* event) {
  // Only presses on the band are handled, and every event still goes on to QDialog.
  if (watched == PanelCelda && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    PanelCeldaMouseDown(mouse->button(), at.x(), at.y());
  }
  return QDialog::eventFilter(watched, event);
}

void TFormConfCelda::mousePressEvent(QMouseEvent* event) {
  // A press on the dialog itself cancels an armed item.
  FormClick();
  QDialog::mousePressEvent(event);
}

void TFormConfCelda::done(int result) {
  // Every way of closing restores the cursor before the dialog finishes.
  SetDragCursor(false);
  QDialog::done(result);
}

}  // namespace zuriplan
