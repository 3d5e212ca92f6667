// The connections tab of the data-entry frame on the solved sample, as its user works it: the
// navigator and its search "Conexiones" move to a later connection, the tab shows that
// connection's lines, and "Color" colours them there and in the timetable.
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <set>

#include "database/connection_rows.h"
#include "dataentry/colour_choices.h"
#include "dataentry/colour_dialog.h"
#include "dataentry/connection_panel.h"
#include "dataentry/data_entry_frame.h"
#include "model/colours.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_grid_model.h"
#include "tests/solution/answering_services.h"
#include "tests/solution/solution_frame_fixture.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

QColor ColourOf(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// How many pixels of an image are of exactly that colour.
int PixelsOf(const QImage& image, int32_t bgr) {
  const QRgb wanted = ColourOf(bgr).rgb();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == wanted ? 1 : 0;
  return count;
}

class ConnectionTabTest : public SolutionFrameTest {
 protected:
  std::unique_ptr<ProgramServices> MakeServices(TDataMod& data) override {
    return std::make_unique<AnsweringServices>(data);
  }
  AnsweringServices& Answering() { return static_cast<AnsweringServices&>(*services); }
  void SetUp() override {
    SolutionFrameTest::SetUp();
    frame = dynamic_cast<TMarcoDatos*>(form->MarcoDatos());
    ASSERT_NE(frame, nullptr);
    auto* tabs = frame->findChild<QTabWidget*>("PageControl");
    ClickAt(TabSpot(*tabs, static_cast<int>(DataEntryPage::TabConex)));
    ASSERT_EQ(frame->ActivePage(), DataEntryPage::TabConex);
    navigator = frame->findChild<DataNavigator*>(kConnectionNavigator);
    ASSERT_NE(navigator, nullptr);
  }
  std::string Shown() { return dataMod->TablaConex.FieldByName("ABREV").AsString(); }
  std::string NumberAt(int row) {
    dbf::Table& conex = dataMod->TablaConex;
    return dbf::ValueToText(conex.ValueAt(row, conex.FieldIndex("ABREV")));
  }
  // The connection numbers the tab's lines hold in the field that shows a connection's lines.
  std::set<std::string> LineConnections(int number) {
    const char* field = ConnectionFieldOf(form->Model(), number);
    DataGrid& grid = *frame->Grid(DataEntryGrid::DBGridConex);
    const int column = grid.Model().ColumnOf(field);
    std::set<std::string> numbers;
    for (int row = 0; row < grid.Model().rowCount(); ++row)
      numbers.insert(grid.Model().CellText(row, column).trimmed().toStdString());
    return numbers;
  }
  // The N of the tab's lines, in the order shown.
  std::vector<std::string> LineNumbers() {
    DataGrid& grid = *frame->Grid(DataEntryGrid::DBGridConex);
    std::vector<std::string> numbers;
    for (int row = 0; row < grid.Model().rowCount(); ++row)
      numbers.push_back(
          grid.Model().CellText(row, grid.Model().ColumnOf("N")).trimmed().toStdString());
    return numbers;
  }
  void Press(NavigatorButton button) {
    QTest::mouseClick(navigator->Button(button), Qt::LeftButton);
  }

  TMarcoDatos* frame = nullptr;
  DataNavigator* navigator = nullptr;
};

TEST_F(ConnectionTabTest, TheNavigatorAndItsSearchShowEveryConnectionsLines) {
  for (NavigatorButton button :
       {NavigatorButton::Insert, NavigatorButton::Delete, NavigatorButton::Post})
    EXPECT_FALSE(navigator->IsShown(button)) << "only the rebuild writes conex.dbf";
  dbf::Table& conex = dataMod->TablaConex;
  const int count = conex.RecordCount();
  ASSERT_GE(count, 3);
  const std::string second = NumberAt(1);
  const std::string last = NumberAt(count - 1);
  const std::string middle = NumberAt(count / 2);

  struct Step {
    const char* Name;
    std::function<void()> Move;
    std::string Shows;
  };
  const Step steps[] = {
      {"next", [&] { Press(NavigatorButton::Next); }, second},
      {"last", [&] { Press(NavigatorButton::Last); }, last},
      {"search",
       [&] {
         Answering().Answer = [&](QDialog& dialog) {
           EXPECT_EQ(dialog.windowTitle(), "Conexiones");
           auto* text = dialog.findChild<QLineEdit*>();
           TypeInto(text, QString::fromStdString(middle + "9"));  // the fourth digit is refused
           EXPECT_EQ(text->text().toStdString(), middle);
           QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                             Qt::LeftButton);
         };
         Press(NavigatorButton::Search);
       },
       middle},
      {"first", [&] { Press(NavigatorButton::First); }, NumberAt(0)},
  };
  for (const Step& step : steps) {
    step.Move();
    EXPECT_EQ(Shown(), step.Shows) << step.Name;
    const std::optional<int> number = ConnectionNumberIn(step.Shows);
    ASSERT_TRUE(number) << step.Name;
    EXPECT_EQ(LineConnections(*number), std::set<std::string>{step.Shows}) << step.Name;
    // Numbered from 1 as shown, and the distribution panel on the same connection.
    std::vector<std::string> numbered;
    for (std::size_t n = 1; n <= LineNumbers().size(); ++n) numbered.push_back(std::to_string(n));
    EXPECT_EQ(LineNumbers(), numbered) << step.Name;
    EXPECT_EQ(frame->ConnectionPanel()->DGConex->RowCount(),
              form->Model().Connections[*number].Rows + 1)
        << step.Name;
  }
  EXPECT_EQ(Answering().Shown, std::vector<std::string>{"wwSearchDialogConex"});
}

TEST_F(ConnectionTabTest, ALaterConnectionColouredShowsItsColourOnTheTabAndInTheTimetable) {
  Press(NavigatorButton::Last);
  Press(NavigatorButton::Prior);
  const std::optional<int> number = ConnectionNumberIn(Shown());
  ASSERT_TRUE(number);
  ASSERT_GT(*number, 1);
  const TimetableModel& model = form->Model();
  // A teacher with a placed session of the connection, shown alone in the timetable.
  int teacher = kNone;
  for (int s = 0; s <= model.LastSession && teacher == kNone; ++s)
    if (model.Sessions[s].ConnectionNumber == *number && model.Sessions[s].StartCell >= 0)
      teacher = model.Sessions[s].Teacher;
  ASSERT_NE(teacher, kNone);
  TMarcoSoluc& timetable = Frame(0);
  Show(timetable, timetable.TabProfe);
  ASSERT_TRUE(timetable.wwDBNavigatorProf->Table()->Locate(
      "ABREV", dbf::Value(Abbrev(ResourceKind::Teacher, teacher))));
  auto timetableImage = [&] {
    timetable.DrawGridProf->viewport()->update();
    QApplication::processEvents();
    return timetable.DrawGridProf->viewport()->grab().toImage();
  };
  // A colour of the dialog's list that the teacher's week does not show yet.
  const QImage before = timetableImage();
  int32_t chosen = -1;
  int item = 2;  // past white and black
  for (; item < static_cast<int>(kColourListColours.size()) && chosen < 0; ++item)
    if (kColourListColours[item] != model.Connections[*number].BackgroundColour &&
        PixelsOf(before, kColourListColours[item]) == 0)
      chosen = kColourListColours[item];
  ASSERT_GE(chosen, 0);
  --item;

  Answering().Answer = [&](QDialog& dialog) {
    auto& colours = dynamic_cast<TFormColor&>(dialog);
    DoubleClickAt(CellSpot(*colours.fcColorListFondo, item, 0));
    QTest::mouseClick(colours.BOK, Qt::LeftButton);
  };
  QTest::mouseClick(frame->ConnectionPanel()->BColorConex, Qt::LeftButton);

  EXPECT_EQ(model.Connections[*number].BackgroundColour, chosen);
  EXPECT_EQ(dataMod->TablaConex.FieldByName("COLORFONDO").AsString(), std::to_string(chosen));
  // The connection's column of its lines on the tab.
  DataGrid& lines = *frame->Grid(DataEntryGrid::DBGridConex);
  QApplication::processEvents();
  const QImage tab = lines.viewport()->grab().toImage();
  const int column = lines.Model().ColumnOf(ConnectionFieldOf(model, *number));
  ASSERT_GT(lines.Model().rowCount(), 0);
  const QRect cell = lines.visualRect(lines.Model().index(0, column));
  EXPECT_GT(PixelsOf(tab.copy(cell), chosen), cell.width() * cell.height() / 2);
  // Its sessions' strips in the teacher's week.
  EXPECT_GT(PixelsOf(timetableImage(), chosen), 0);
}

}  // namespace
}  // namespace zuriplan::testing
