// The cell layout editor "ConfCelda": one line band of a timetable cell at its real size, on
// which the user places up to ten items with the item buttons and moves and sizes them and the
// band with the sizing handles; fonts per item and for the other texts, the line count, the
// hour range and the view's options beside it. It edits the layout in place: deleting an item
// and going back to the defaults take effect at once, OK writes the rest.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

#include "model/numbered_kinds.h"
#include "model/settings.h"
#include "printing/cell_item_text.h"
#include "printing/print_option_boxes.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace zuriplan {

class Messages;
class TSizeControl;

// What the editor works on; every reference must outlive it.
struct CellLayoutEditorContext {
  CellLayout& Layout;  // the layout of View, edited in place
  SolutionView View;
  int32_t HoursPerDay;
  const Messages& Texts;
  // Shows the font dialog modally; empty: none is shown.
  std::function<int(QDialog&)> ShowModal;
};

class TFormConfCelda : public QDialog, public PrintOptionBoxes {
  Q_OBJECT

 public:
  static constexpr int kNoItem = -1;

  explicit TFormConfCelda(CellLayoutEditorContext context, QWidget* parent = nullptr);
  ~TFormConfCelda() override;

  void FormCreate();
  // The view's word joins the caption once, however often the window is activated.
  void FormActivate();
  void LoadCellLayout(bool createLabels);
  // An item button: the kind is armed, and the next click on the band places it.
  void ItemButtonClick(CellItemKind kind);
  void fcButtonGroup1fcShapeBtn20Click() { FormClick(); }
  void FormClick();
  void PanelCeldaMouseDown(Qt::MouseButton button, int x, int y);
  void SizeControl1TargetChanging(QWidget* newTarget, bool& isValidTarget);
  void SizeControl1TargetChanged(QWidget* newTarget);
  void BFuente0Click();
  void FontComboChange();
  void FontSizeComboChange();
  void BFuenteTextosClick();
  void BBorrarClick();
  void BDefectoClick();
  void BOKClick();

  int PendingItem() const { return pendingItem_; }
  QLabel* ItemLabel(int slot) const { return itemLabels_.at(slot); }

  // --- Components.
  QScrollArea* ScrollBox1 = nullptr;
  QFrame* PanelCelda = nullptr;
  TSizeControl* SizeControl1 = nullptr;
  QWidget* fcButtonGroup1 = nullptr;
  std::array<QPushButton*, kCellItems.size()> ItemButtons{};  // BPreferencias .. BNumAlum
  QPushButton* fcButtonGroup1fcShapeBtn20 = nullptr;
  QLabel* LExplicacion = nullptr;
  QPushButton* BFuente = nullptr;
  QFontComboBox* FontCombo = nullptr;
  QComboBox* FontSizeCombo = nullptr;
  QPushButton* BBorrar = nullptr;
  QPushButton* BDefecto = nullptr;
  QLabel* LNumLineas = nullptr;
  QSpinBox* SpinNLin = nullptr;
  QLabel* LMostrar = nullptr;
  QSpinBox* SpinDesde = nullptr;
  QLabel* LHasta = nullptr;
  QSpinBox* SpinHasta = nullptr;
  QCheckBox* CBAcumularGrupos = nullptr;
  QCheckBox* CBRepEnCadaCelda = nullptr;
  QPushButton* BFuenteTextos = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void BuildComponents();
  void BuildItemButtons();
  void BuildControls();
  // The slot of an item label that is the handles' target; none otherwise.
  int SelectedSlot() const;
  void EnableFontControls(bool enabled);
  void ShowFontInBoxes(const FontSpec& font);
  void ApplyItemFont(int slot, const FontSpec& font);
  // The font dialog on font; the chosen font in font's colour, or font when cancelled.
  FontSpec ChooseFont(const FontSpec& font);
  void FitScrollArea();
  void SetDragCursor(bool on);

  CellLayoutEditorContext context_;
  std::array<QLabel*, kCellItemSlots> itemLabels_{};
  std::array<FontSpec, kCellItemSlots> itemFonts_;  // the labels' fonts with their colours
  FontSpec otherTextsFont_;                         // BFuenteTextos's font
  QButtonGroup* itemGroup_ = nullptr;
  int pendingItem_ = kNoItem;
  bool captionDone_ = false;
  bool dragCursor_ = false;
};

}  // namespace zuriplan
