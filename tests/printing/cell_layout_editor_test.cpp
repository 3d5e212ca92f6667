// The cell layout editor on a layout of its own, driven offscreen through its handlers and the
// mouse.
#include "printing/cell_layout_editor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWindow>
#include <cstring>
#include <memory>

#include "model/messages.h"
#include "platform/ui/size_control.h"
#include "platform/ui/sizing_rules.h"
#include "platform/ui/tag.h"
#include "printing/cell_layout_editing.h"
#include "shell/translation.h"
#include "tests/support/screenshot.h"

namespace zuriplan::testing {
namespace {

// The hour count given to the editor and the defaults. It also bounds SpinDesde.
constexpr int kHours = 6;

// The whole buffer is zeroed and at most size − 1 characters are copied. The code therefore always
// ends in a terminator and no tail of a longer earlier code remains.
void SetItem(CellLayout& layout, int slot, const char* code, ItemRect rect) {
  std::memset(layout.ItemCodes[slot], 0, kCellItemCodeSize);
  std::strncpy(layout.ItemCodes[slot], code, kCellItemCodeSize - 1);
  layout.ItemRects[slot] = rect;
}

// Defaults first, then every slot blanked so that no item is shown.
CellLayout EmptyLayout() {
  CellLayout layout;
  DefaultCellLayout(layout, kHours);
  for (int slot = 0; slot < kCellItemSlots; ++slot) SetItem(layout, slot, "", {});
  return layout;
}

// Three items side by side in a 140 × 30 band. Item 0 spans x 4 to 44 and y 4 to 20, which the
// drag test relies on.
CellLayout ThreeItems() {
  CellLayout layout = EmptyLayout();
  layout.LineWidth = 140;
  layout.LineHeight = 30;
  SetItem(layout, 0, "As4", {4, 4, 44, 20});
  SetItem(layout, 1, "Pr4", {48, 4, 88, 20});
  SetItem(layout, 2, "Gr", {92, 4, 132, 20});
  return layout;
}

// Three items with the controls away from their defaults, which are two lines in colour.
CellLayout ThreeItemsInFiveLinesWithoutColour() {
  CellLayout layout = ThreeItems();
  layout.LineCount = 5;
  layout.InColour = 0;
  return layout;
}

std::vector<std::string> Codes(const CellLayout& layout) {
  std::vector<std::string> codes;
  // Each code is read up to its terminator, so a blank slot gives "".
  for (const auto& code : layout.ItemCodes) codes.emplace_back(code);
  return codes;
}

// A hidden label stands for an empty slot or an unknown code.
int ShownItems(const TFormConfCelda& editor) {
  int shown = 0;
  for (int slot = 0; slot < kCellItemSlots; ++slot)
    shown += editor.ItemLabel(slot)->isHidden() ? 0 : 1;
  return shown;
}

class CellLayoutEditorTest : public ::testing::Test {
 protected:
  // The context takes the edited layout, the view, the hour count, the texts and a modal runner.
  // The runner records each dialog's object name, gives a font dialog chosenFont and accepts it.
  // It casts every dialog to QFontDialog, so it serves only tests whose modal dialogs are font
  // dialogs. Assigning a new editor destroys the previous one.
  TFormConfCelda& Open(CellLayout& edited, SolutionView view = SolutionView::Teacher) {
    editor = std::make_unique<TFormConfCelda>(
        CellLayoutEditorContext{edited, view, kHours, texts, [this](QDialog& dialog) {
                                  shownModal.push_back(dialog.objectName().toStdString());
                                  qobject_cast<QFontDialog*>(&dialog)->setCurrentFont(chosenFont);
                                  return static_cast<int>(QDialog::Accepted);
                                }});
    editor->show();
    QApplication::processEvents();
    return *editor;
  }
  void Select(int slot) {
    // Setting the size control's target is how the editor is told what is selected. BBorrar and
    // BFuente follow it.
    editor->SizeControl1->SetTarget(editor->ItemLabel(slot));
    QApplication::processEvents();
  }
  // A click at a point of the band, through the editor's window.
  void ClickBand(QPoint at) {
    // The click goes to the editor's window, so the band point is mapped into editor coordinates
    // first.
    QTest::mouseClick(editor->windowHandle(), Qt::LeftButton, {},
                      editor->PanelCelda->mapTo(editor.get(), at));
    QApplication::processEvents();
  }

  Messages texts;
  QFont chosenFont{"DejaVu Serif", 14};
  std::vector<std::string> shownModal;
  std::unique_ptr<TFormConfCelda> editor;
};

TEST_F(CellLayoutEditorTest, AnItemArmedAndPlacedLandsInSlotZeroWithItsRectangle) {
  CellLayout layout = EmptyLayout();
  TFormConfCelda& form = Open(layout);
  EXPECT_EQ(ShownItems(form), 0);
  form.ItemButtons[1]->click();  // "Asignatura (Abrev)"
  // Arming clears the selection and sets an override cursor until the item is placed.
  EXPECT_EQ(form.PendingItem(), 0);
  EXPECT_EQ(Tag(*form.PanelCelda), 0);
  EXPECT_EQ(form.SizeControl1->Target(), nullptr);
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "the drag cursor while armed";
  ClickBand({20, 6});
  EXPECT_EQ(form.PendingItem(), TFormConfCelda::kNoItem);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(form.ItemButtons[1]->isChecked());
  const QLabel* placed = form.ItemLabel(0);
  EXPECT_FALSE(placed->isHidden());
  EXPECT_EQ(placed->text(), "ASIG");
  // The label's top-left corner lands at the click point.
  EXPECT_EQ(placed->pos(), QPoint(20, 6));
  form.BOKClick();
  EXPECT_EQ(Codes(layout)[0], "As4");
  // On OK the rectangle comes from the label's position and its own size.
  EXPECT_EQ(layout.ItemRects[0], (ItemRect{20, 6, 20 + placed->width(), 6 + placed->height()}));
  EXPECT_EQ(Codes(layout)[1], "");
}

TEST_F(CellLayoutEditorTest, WithTenItemsShownArmingDoesNothing) {
  CellLayout layout = EmptyLayout();
  // Ten slots are filled, the editor's full count.
  for (int slot = 0; slot < kCellItemSlots; ++slot)
    SetItem(layout, slot, "Gr", {slot * 8, 2, slot * 8 + 8, 12});
  TFormConfCelda& form = Open(layout);
  EXPECT_EQ(ShownItems(form), 10);
  form.ItemButtons[0]->click();
  // With all slots shown, arming is refused: nothing pending and no cursor.
  EXPECT_EQ(form.PendingItem(), TFormConfCelda::kNoItem);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  for (int slot = 0; slot < kCellItemSlots; ++slot)
    EXPECT_EQ(form.ItemLabel(slot)->text(), "GRUPO");
}

TEST_F(CellLayoutEditorTest, DeletingTheSecondOfThreeAndOkPacksTheRest) {
  CellLayout layout = ThreeItems();
  TFormConfCelda& form = Open(layout);
  Select(1);
  EXPECT_TRUE(form.BBorrar->isEnabled());
  form.BBorrar->click();
  // A deletion is written into the layout at once, before OK.
  EXPECT_EQ(Codes(layout)[1], "") << "at once";
  EXPECT_EQ(form.SizeControl1->Target(), form.PanelCelda);
  EXPECT_FALSE(form.BBorrar->isEnabled());
  form.BOKClick();
  std::vector<std::string> expected(kCellItemSlots, "");
  expected[0] = "As4";
  expected[1] = "Gr";
  // OK moves the remaining codes into the leading slots. Gr moves from slot 2 to slot 1 with its
  // rectangle.
  EXPECT_EQ(Codes(layout), expected);
  EXPECT_EQ(layout.ItemRects[1], (ItemRect{92, 4, 132, 20}));
  EXPECT_EQ(layout.ItemRects[2], (ItemRect{92, 4, 132, 20})) << "later slots keep their rectangle";
  // A freed slot's font goes back to the other-texts font.
  EXPECT_EQ(layout.ItemFonts[2], layout.OtherTextsFont);
  editor.reset();
  TFormConfCelda& again = Open(layout);
  EXPECT_EQ(ShownItems(again), 2);
  EXPECT_EQ(again.ItemLabel(0)->text(), "ASIG");
  EXPECT_EQ(again.ItemLabel(1)->text(), "GRUPO");
}

// A band smaller than the minimum is shown at 150 × 25 and stored at that size on OK.
TEST_F(CellLayoutEditorTest, ATinyBandIsShownAndStoredAtTheDefaultSize) {
  CellLayout layout = EmptyLayout();
  layout.LineWidth = 9;
  layout.LineHeight = 3;
  TFormConfCelda& form = Open(layout);
  EXPECT_EQ(form.PanelCelda->size(), QSize(150, 25));
  EXPECT_EQ(form.SizeControl1->Target(), form.PanelCelda);
  form.BOKClick();
  EXPECT_EQ(layout.LineWidth, 150);
  EXPECT_EQ(layout.LineHeight, 25);
}

// Deletions and defaults are both written to the layout when made, so Cancel keeps them. The
// defaults also reset the line count to 2 and turn colour on.
TEST_F(CellLayoutEditorTest, DefaultsAndDeletionsStayAfterCancel) {
  CellLayout layout = ThreeItemsInFiveLinesWithoutColour();
  TFormConfCelda& form = Open(layout, SolutionView::AllRooms);
  Select(0);
  form.BBorrarClick();
  form.reject();
  EXPECT_EQ(Codes(layout)[0], "") << "a deleted item stays deleted";

  TFormConfCelda& defaults = Open(layout, SolutionView::AllRooms);
  defaults.BDefecto->click();
  defaults.reject();
  CellLayout expected = layout;
  DefaultViewCellLayout(expected, CellLayoutView::AllRooms, kHours);
  EXPECT_EQ(layout, expected);
  EXPECT_EQ(layout.LineCount, 2);
  EXPECT_EQ(layout.InColour, 1);
}

// OK reads the line count and colour from the controls, which still hold 5 and no colour from
// opening. Those values win over the defaults the button just applied, while the band width and
// items come from the all-teachers defaults.
TEST_F(CellLayoutEditorTest, DefaultsThenOkKeepTheControlsSettings) {
  CellLayout layout = ThreeItemsInFiveLinesWithoutColour();
  TFormConfCelda& form = Open(layout, SolutionView::AllTeachers);
  form.BDefectoClick();
  EXPECT_EQ(ShownItems(form), 2);
  EXPECT_EQ(form.PanelCelda->width(), 92);
  form.BOKClick();
  EXPECT_EQ(layout.LineCount, 5);
  EXPECT_EQ(layout.InColour, 0);
  EXPECT_EQ(layout.LineWidth, 92);
  EXPECT_EQ(Codes(layout)[0], "As4");
  EXPECT_EQ(Codes(layout)[1], "Gr");
  EXPECT_EQ(layout.ItemRects[1], (ItemRect{48, 4, 88, 20}));
}

// Unlike CellItemText, the editor matches codes with their case. "pr4" is hidden, dropped on OK,
// and Gr moves up into slot 1.
TEST_F(CellLayoutEditorTest, ACodeInAnotherCaseIsNotShownAndOkDropsIt) {
  CellLayout layout = ThreeItems();
  SetItem(layout, 1, "pr4", {48, 4, 88, 20});
  TFormConfCelda& form = Open(layout);
  EXPECT_EQ(ShownItems(form), 2);
  EXPECT_TRUE(form.ItemLabel(1)->isHidden());
  form.BOKClick();
  EXPECT_EQ(Codes(layout)[0], "As4");
  EXPECT_EQ(Codes(layout)[1], "Gr");
  EXPECT_EQ(Codes(layout)[2], "");
}

TEST_F(CellLayoutEditorTest, TheCaptionTakesTheViewsWordOnceAndJoinGroupsOnlyForTeachers) {
  struct Case {
    SolutionView View;
    const char* Caption;
    bool JoinGroups;
  };
  for (const Case& c : std::initializer_list<Case>{
           {SolutionView::Teacher, "Configuración de celda de Profesor", true},
           {SolutionView::Group, "Configuración de celda de Grupo", false},
           {SolutionView::Room, "Configuración de celda de Aula", false},
           {SolutionView::AllTeachers, "Configuración de celda de Profesores", true},
           {SolutionView::AllGroups, "Configuración de celda de Grupos", false},
           {SolutionView::AllRooms, "Configuración de celda de Aulas", false},
       }) {
    CellLayout layout = EmptyLayout();
    TFormConfCelda& form = Open(layout, c.View);
    // Activating again must not add the view's word a second time.
    form.FormActivate();  // activated again, as after a font dialog
    EXPECT_EQ(form.windowTitle().toStdString(), c.Caption);
    // The join-groups box is visible only in the teacher and all-teachers views.
    EXPECT_EQ(form.CBAcumularGrupos->isVisibleTo(&form), c.JoinGroups) << c.Caption;
  }
  // With an empty second argument the view's word appears in lower case.
  EXPECT_EQ(EditorCaption("Configuración de celda de", "", SolutionView::AllGroups),
            "Configuración de celda de grupos");
}

TEST_F(CellLayoutEditorTest, FontsOfTheSelectedItemAndTheOtherTexts) {
  CellLayout layout = ThreeItems();
  layout.ItemFonts[2].Colour = 0x0000FF;
  TFormConfCelda& form = Open(layout);
  // BFuente is disabled while the band, not an item, is selected.
  EXPECT_FALSE(form.BFuente->isEnabled()) << "the band is selected";
  Select(2);
  EXPECT_TRUE(form.BFuente->isEnabled());
  form.BFuente->click();
  EXPECT_EQ(shownModal, std::vector<std::string>{"FontDialog1"});
  EXPECT_EQ(form.FontSizeCombo->currentText(), "14");
  // Text that is not a number, and a size of 0, leave the label's size unchanged. Only a size
  // above 0 applies, as with 20 below.
  form.FontSizeCombo->setCurrentText("abc");
  form.FontSizeCombo->setCurrentText("0");
  EXPECT_EQ(form.ItemLabel(2)->font().pointSize(), 14) << "not a size above 0";
  form.FontSizeCombo->setCurrentText("20");
  // The other-texts font takes the dialog's font too. Unused slots then carry that font, as slot 3
  // shows.
  form.BFuenteTextos->click();
  form.BOKClick();
  EXPECT_EQ(layout.ItemFonts[2].Name, "DejaVu Serif");
  EXPECT_EQ(layout.ItemFonts[2].Size, 20);
  EXPECT_EQ(layout.ItemFonts[2].Colour, 0x0000FF) << "a font dialog has no colour";
  EXPECT_EQ(layout.OtherTextsFont.Name, "DejaVu Serif");
  EXPECT_EQ(layout.ItemFonts[3], layout.OtherTextsFont);
}

TEST_F(CellLayoutEditorTest, HoursAndOptionsGoIntoTheLayoutOnOk) {
  CellLayout layout = ThreeItems();
  layout.FirstHour = 2;
  layout.LastHour = 5;
  layout.Draft = 1;
  TFormConfCelda& form = Open(layout);
  EXPECT_EQ(form.SpinDesde->maximum(), kHours);
  form.SpinDesde->setValue(4);
  form.SpinHasta->setValue(1);
  // SpinHasta is raised to SpinDesde, so asking for 1 after a first hour of 4 gives 4.
  EXPECT_EQ(form.SpinHasta->value(), 4) << "the last hour is never before the first";
  form.SpinNLin->setValue(3);
  form.CBRepEnCadaCelda->setChecked(true);
  form.BOKClick();
  EXPECT_EQ(layout.FirstHour, 4);
  EXPECT_EQ(layout.LastHour, 4);
  EXPECT_EQ(layout.LineCount, 3);
  EXPECT_EQ(layout.RepeatInEveryCell, 1);
  // Draft has no control here and passes through OK unchanged.
  EXPECT_EQ(layout.Draft, 1) << "carried through";
}

TEST_F(CellLayoutEditorTest, AnItemDraggedOffTheSelectedBandSnapsInTheDialogsGrid) {
  CellLayout layout = ThreeItems();
  TFormConfCelda& form = Open(layout);
  ASSERT_EQ(form.SizeControl1->Target(), form.PanelCelda);
  QWindow* window = form.windowHandle();
  const QPoint band = form.PanelCelda->mapTo(&form, QPoint(0, 0));
  // A press on an item inside the selected band picks the item and drags it.
  QTest::mousePress(window, Qt::LeftButton, {}, band + QPoint(24, 12));
  QApplication::processEvents();
  EXPECT_EQ(form.SizeControl1->Target(), form.ItemLabel(0));
  QTest::mouseMove(window, band + QPoint(30, 16));
  QTest::mouseMove(window, band + QPoint(35, 19));
  QTest::mouseRelease(window, Qt::LeftButton, {}, band + QPoint(35, 19));
  QApplication::processEvents();
  // Moved by (11, 7) to (15, 11): the edges go to even columns and rows of the dialog.
  const int left = SnapToGrid(band.x() + 15, 2) - band.x();
  const int top = SnapToGrid(band.y() + 11, 2) - band.y();
  EXPECT_EQ(form.ItemLabel(0)->pos(), QPoint(left, top));
  EXPECT_EQ((band.x() + form.ItemLabel(0)->x()) % 2, 0);
  EXPECT_TRUE(form.BFuente->isEnabled()) << "an item is selected";
  form.BOKClick();
  EXPECT_EQ(layout.ItemRects[0].Left, left);
  EXPECT_EQ(layout.ItemRects[0].Top, top);
}

TEST_F(CellLayoutEditorTest, TheItemLabelsAreNoCaptionsOfTheLanguageFile) {
  CellLayout layout = ThreeItems();
  TFormConfCelda& form = Open(layout);
  // The item labels' texts must not be offered for translation.
  for (const SectionLine& line : TranslatableTexts(form)) EXPECT_NE(line.Value, "ASIG") << line.Key;
}

// The shown controls lie whole inside the dialog and none covers another; the handles are
// meant to lie over the items.
void ExpectNoneCutOrCovered(const TFormConfCelda& form) {
  // Only direct children are checked, skipping hidden ones and the size control, whose handles lie
  // over items. Each child must fit inside the dialog. Labels and check boxes must be no smaller
  // than their size hint. No child may overlap any earlier one, checked pair by pair.
  std::vector<const QWidget*> shown;
  for (const QObject* child : form.children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget == nullptr || widget->isHidden() || widget == form.SizeControl1) continue;
    const QRect bounds = widget->geometry();
    EXPECT_TRUE(form.rect().contains(bounds)) << widget->objectName().toStdString();
    if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QCheckBox*>(widget)) {
      EXPECT_GE(bounds.width(), widget->sizeHint().width()) << widget->objectName().toStdString();
      EXPECT_GE(bounds.height(), widget->sizeHint().height()) << widget->objectName().toStdString();
    }
    for (const QWidget* earlier : shown)
      EXPECT_FALSE(bounds.intersects(earlier->geometry()))
          << widget->objectName().toStdString() << " over " << earlier->objectName().toStdString();
    shown.push_back(widget);
  }
}

TEST_F(CellLayoutEditorTest, NoControlIsCutOrCoveredInAnyView) {
  // Teacher shows the join-groups box and AllRooms hides it, so both layouts of the controls are
  // checked.
  for (const SolutionView view : {SolutionView::Teacher, SolutionView::AllRooms}) {
    CellLayout layout = ThreeItems();
    ExpectNoneCutOrCovered(Open(layout, view));
  }
}

TEST_F(CellLayoutEditorTest, ScreenshotWithThreeItemsAndOneSelected) {
  CellLayout layout = ThreeItems();
  TFormConfCelda& form = Open(layout, SolutionView::AllRooms);
  Select(1);
  ExpectShownWhole(form, "cell_layout_editor");
  // A band pixel expected to be the grey of the grid dots.
  EXPECT_EQ(form.grab().toImage().pixelColor(2, 428), QColor(0x80, 0x80, 0x80)) << "grid dots";
}

}  // namespace
}  // namespace zuriplan::testing
