// Find and replace over the data-entry frame's grids, and the two filters of the all-lines
// assignment grid: the filter dialog's criteria and the five boxes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "database/table_search.h"
#include "dataentry/find_form.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/filter_dialog.h"
#include "tests/dataentry/data_entry_frame_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/text_refusals.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

// Each case runs TextMatches on one field text and one search text under both options. IgnoreCase
// also folds Windows-1252 accented letters such as Á and á, and an empty search matches any field.
TEST(TextMatchesTest, ComparesAsTheOptionsSay) {
  struct Case {
    const char* Field;  // Windows-1252
    const char* Search;
    bool IgnoreCase;
    bool WholeText;
    bool Matches;
  };
  // "Pe\xF1" and "a" are split because a hex escape takes every hex digit that follows, so "\xF1a"
  // would be read as a single byte.
  const Case cases[] = {
      {"AB1", "ab", true, false, true},
      {"xab", "ab", true, false, true},
      {"AB1", "ab", false, false, false},
      {"ab", "ab", true, true, true},
      {"AB", "ab", true, true, true},
      {"AB1", "ab", true, true, false},
      {"xab", "ab", true, true, false},
      {"AB", "Ab", false, true, false},
      {"\xC1rbol", "\xE1", true, false, true},    // Árbol, á
      {"\xE1rbol", "\xC1RB", true, false, true},  // árbol, ÁRB
      {"\xC1rbol", "\xE1", false, false, false},
      {"Pe\xF1"
       "a",
       "PE\xD1"
       "A",
       true, true, true},  // Peña, PEÑA
      {"anything", "", true, false, true},
  };
  // Options are built afresh per case, and a failure prints both texts and both flags so the
  // failing row can be found.
  for (const Case& c : cases) {
    SearchOptions options;
    options.IgnoreCase = c.IgnoreCase;
    options.WholeText = c.WholeText;
    EXPECT_EQ(TextMatches(c.Field, c.Search, options), c.Matches)
        << c.Field << " / " << c.Search << " ignore " << c.IgnoreCase << " whole " << c.WholeText;
  }
}

// Makes a frame on the all-lines assignment tab with flexible connections switched on; the
// box-filter test depends on that setting to choose between NCON and NCONFLEX.
class FindAndFilterTest : public DataEntryFrameTest {
 protected:
  void SetUp() override {
    DataEntryFrameTest::SetUp();
    model.Parameters.FlexibleConnections = 1;
    frame = &MakeFrame(0);
    frame->ChangePage(DataEntryPage::TabAsig);
  }

  // Rewrites a field of the line of slot id as an import would, the hooks standing aside.
  void Write(int id, const char* field, const std::string& text) {
    // The filter is lifted so that Locate can reach a line the current filter hides, and it is put
    // back afterwards; BulkWriting stays set only around the Post.
    dbf::Table& table = dataMod.TablaAsig;
    const bool filtered = table.Filtered();
    table.SetFiltered(false);
    dataMod.BulkWriting = true;
    // Locate compares against a numeric dbf::Value, so the slot id is passed as a double.
    ASSERT_TRUE(table.Locate("ID", dbf::Value(static_cast<double>(id))));
    table.Edit();
    table.FieldByName(field).SetString(text);
    ASSERT_TRUE(table.Post());
    dataMod.BulkWriting = false;
    table.SetFiltered(filtered);
  }

  // The grid column is set first because the find window takes its field and caption from it, as
  // "Buscar Prof." shows in the next test.
  TFormBuscar& OpenFind(const char* field) {
    frame->Grid(DataEntryGrid::DBGridAsig)->SetCurrentField(field);
    frame->MBuscarClick();
    auto* find = frame->findChild<TFormBuscar*>("FormBuscar");
    EXPECT_NE(find, nullptr);
    return *find;
  }

  // Sets the whole text in one go rather than key by key, which lets the refusal test put in texts
  // the field cannot hold.
  static void Type(TFormBuscar& find, const char* name, const char* text) {
    find.findChild<QLineEdit*>(name)->setText(QString::fromUtf8(text));
  }

  // N is the line's number in the grid order, so it shows which row a search has moved to.
  int CurrentN() { return static_cast<int>(dataMod.TablaAsig.FieldByName("N").AsInteger()); }

  QComboBox* Box(const char* name) { return frame->findChild<QComboBox*>(name); }

  TMarcoDatos* frame = nullptr;
};

TEST_F(FindAndFilterTest, TheFindWindowIsOneToolWindowThatClosingOnlyHides) {
  TFormBuscar& find = OpenFind("PROF");
  EXPECT_TRUE(find.isVisible());
  EXPECT_TRUE(find.windowFlags() & Qt::Tool);
  EXPECT_EQ(find.windowTitle(), QStringLiteral("Buscar Prof."));
  EXPECT_TRUE(find.findChild<QCheckBox*>("CBMayoMin")->isChecked());
  EXPECT_FALSE(find.findChild<QCheckBox*>("CBPalabraCompleta")->isChecked());
  EXPECT_TRUE(find.findChild<QRadioButton*>("RBAdelante")->isChecked());

  find.close();
  EXPECT_FALSE(find.isVisible());
  frame->MBuscarClick();
  // Reopening reuses the hidden window instead of creating a second one, so the reference obtained
  // above is still the live window.
  EXPECT_EQ(frame->findChildren<TFormBuscar*>().size(), 1u);
  EXPECT_TRUE(find.isVisible());
  // A tab change hides it; the caption follows the column.
  frame->Grid(DataEntryGrid::DBGridAsig)->SetCurrentField("NALUM");
  // UpdateFindCaption is called directly after the column changes, and the caption then names the
  // new column.
  frame->UpdateFindCaption();
  EXPECT_EQ(find.windowTitle(), QStringLiteral("Buscar Nº Alum"));
  frame->ChangePage(DataEntryPage::TabNomAsg);
  EXPECT_FALSE(find.isVisible());
  // A tab without a grid gives its commands nothing to do.
  frame->ChangePage(DataEntryPage::TabPGA);
  Type(find, "TextoBuscar", "zzz");
  find.BBuscaClick();
  find.ReemplazaTodo0Click();
  EXPECT_TRUE(host.Messages.empty());
}

// Line 3's "Prof." clicked, then the window's Ctrl+U: the find window is active with the keys in
// "Buscar:", so that MAT2 typed and Return search for it and change no line; Esc closes it and
// gives the keys back to the grid.
TEST_F(FindAndFilterTest, TheFindWindowTakesTheKeysAndEscGivesThemBack) {
  // The frame is released to the layout, but the raw pointer frame stays valid because the window
  // now owns the frame.
  QWidget top;
  (new QVBoxLayout(&top))->addWidget(frame_.release());  // the window owns the frame from here
  // Ctrl+U is bound on the top window, so it reaches MBuscarClick the way a menu shortcut would.
  auto* find = new QAction(&top);
  find->setShortcut(Qt::CTRL | Qt::Key_U);
  top.addAction(find);
  QObject::connect(find, &QAction::triggered, frame, [this] { frame->MBuscarClick(); });
  top.resize(1000, 700);
  top.show();
  top.activateWindow();
  // The window must be active before any key is sent, because press sends each key to whatever
  // holds the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
  DataGrid* lines = frame->Grid(DataEntryGrid::DBGridAsig);
  const std::vector<std::string> before = Column(dataMod.TablaAsig, "PROF");
  ClickAt(CellSpot(*lines, 2, lines->Model().ColumnOf("PROF")));
  ASSERT_EQ(QApplication::focusWidget(), lines);
  // Events are processed after each key so that a focus change caused by one key has happened
  // before the next key is sent.
  const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
  };
  // The second pass checks that the window, once hidden by Esc, again takes the focus when it is
  // reopened.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    press(Qt::Key_U, Qt::ControlModifier);
    auto* window = top.findChild<TFormBuscar*>("FormBuscar");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    auto* search = window->findChild<QLineEdit*>("TextoBuscar");
    ASSERT_EQ(QApplication::focusWidget(), search);
    // Letters go one at a time to the current focus, so if the focus moved mid-word the text would
    // end up split.
    for (const QChar letter : QStringLiteral("MAT2"))
      QTest::keyClicks(QApplication::focusWidget(), QString(letter));
    press(Qt::Key_Return);
    EXPECT_EQ(search->text(), "MAT2");
    // No PROF holds MAT2, so Return runs one search that ends the list and shows one message; it
    // replaces nothing and leaves no edit open.
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, "Se ha llegado al final de la lista");
    host.Messages.clear();
    EXPECT_EQ(Column(dataMod.TablaAsig, "PROF"), before);
    EXPECT_EQ(dataMod.TablaAsig.State(), dbf::TableState::Browse);
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), lines);
  }
}

TEST_F(FindAndFilterTest, TheFindWindowBelongsToTheMainWindowAndGoesWithTheFrame) {
  QWidget mainWindow;
  // The frame is parented before the first MBuscarClick, so the find window is created under the
  // main window.
  frame->setParent(&mainWindow);
  frame->MBuscarClick();
  QPointer<TFormBuscar> find = mainWindow.findChild<TFormBuscar*>("FormBuscar");
  ASSERT_FALSE(find.isNull());
  EXPECT_EQ(find->parentWidget(), &mainWindow);
  // The find window's parent is the main window, yet destroying the frame deletes it; QPointer
  // clears itself when its object is deleted.
  frame_.reset();
  EXPECT_TRUE(find.isNull());
}

TEST_F(FindAndFilterTest, FindGoesEitherWayAndSaysWhenTheListEnds) {
  // In the order of N: LUIS, ANA, ANA, ANA.
  AddRawRow(dataMod.TablaAsig, {{"N", "4"}, {"ID", "3"}, {"ASIG", "MAT"}, {"PROF", "ANA"}});
  // After the write, the order by N is 1 LUIS, 2 ANA, 3 ANA, 4 Juana, and the search "an" with
  // case ignored matches N 2, 3 and 4.
  Write(3, "PROF", "Juana");
  struct Case {
    bool Backward;
    int Start;
    std::vector<int> Reached;  // the N of each row found in turn
    int End;                   // where the table is when nothing more matches
  };
  // A search starts past the current row: backward from N 4 it first reaches N 3, although N 4
  // itself matches. A search that finds nothing leaves the table at the end it reached, which is N
  // 4 going forward and N 1 going back.
  const Case cases[] = {{false, 1, {2, 3, 4}, 4}, {true, 4, {3, 2}, 1}, {true, 2, {}, 1}};
  TFormBuscar& find = OpenFind("PROF");
  Type(find, "TextoBuscar", "an");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Start);
    find.findChild<QRadioButton*>(c.Backward ? "RBAtras" : "RBAdelante")->setChecked(true);
    ASSERT_TRUE(dataMod.TablaAsig.Locate("N", dbf::Value(static_cast<double>(c.Start))));
    for (int n : c.Reached) {
      find.BBuscaClick();
      EXPECT_EQ(CurrentN(), n);
    }
    host.Messages.clear();
    find.BBuscaClick();
    EXPECT_EQ(CurrentN(), c.End);
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, "Se ha llegado al final de la lista");
    EXPECT_EQ(host.Messages[0].Icon, MessageIcon::None);
  }
  // The whole text only, with its letter case.
  find.findChild<QCheckBox*>("CBPalabraCompleta")->setChecked(true);
  find.findChild<QCheckBox*>("CBMayoMin")->setChecked(false);
  find.findChild<QRadioButton*>("RBAdelante")->setChecked(true);
  Type(find, "TextoBuscar", "Juana");
  dataMod.TablaAsig.First();
  find.BBuscaClick();
  EXPECT_EQ(dataMod.TablaAsig.FieldByName("ID").AsInteger(), 3);
}

// The current row LUIS does not contain ANA, yet Replace writes EVA into it, and only that row
// changes.
TEST_F(FindAndFilterTest, ReplaceWritesTheCurrentRowMatchingOrNot) {
  TFormBuscar& find = OpenFind("PROF");
  Type(find, "TextoBuscar", "ANA");
  Type(find, "TextoReemplazar", "EVA");
  dataMod.TablaAsig.First();  // LUIS
  model.Flags.DataModified = 0;
  find.BReemplazarClick();
  dataMod.TablaAsig.Next();
  EXPECT_EQ(Column(dataMod.TablaAsig, "PROF"), (std::vector<std::string>{"EVA", "ANA", "ANA"}));
  EXPECT_EQ(model.Flags.DataModified, 1);

  // A number field takes no text: it says so and keeps its value.
  frame->Grid(DataEntryGrid::DBGridAsig)->SetCurrentField("N");
  dataMod.TablaAsig.First();
  find.BReemplazarClick();
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "'EVA' no es un valor válido para N");
  // Takes back any edit the refused write left open.
  dataMod.TablaAsig.Cancel();
}

// In PROF order the rows are ANA, BEA, CAR. Replace-all starts after the current row and writes
// the whole field, so BEA becomes ZA rather than BEZA, and CAR becomes ZA as well.
TEST_F(FindAndFilterTest, ReplaceAllChangesEachLaterMatchOnceWhenTheOrderIsTheReplacedField) {
  Write(0, "PROF", "BEA");
  Write(1, "PROF", "ANA");
  Write(2, "PROF", "CAR");
  dbf::Table& lines = dataMod.TablaAsig;
  lines.SetIndexName("PROF");
  lines.First();  // ANA: before the rows replaced, so it stays
  TFormBuscar& find = OpenFind("PROF");
  Type(find, "TextoBuscar", "a");
  // Each replaced row moves to the end of the order and would match again.
  Type(find, "TextoReemplazar", "ZA");
  model.Flags.DataModified = 0;
  find.ReemplazaTodo0Click();
  // Both ZA rows move past CAR in the order and still contain "a", yet each is written once, and
  // no end-of-list message is shown.
  EXPECT_EQ(Column(lines, "PROF"), (std::vector<std::string>{"ANA", "ZA", "ZA"}));
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(model.Flags.DataModified, 1);
}

// A replacement the field cannot hold as it stands is refused whole, with the beep and a
// message, by either button and before any row is written: a letter that would be stored as
// "?", and a text longer than the field, which would be cut.
TEST_F(FindAndFilterTest, AReplacementTheFieldCannotHoldIsRefusedWritingNothing) {
  // Each case is tried with one button only. The tab character and the non-Latin letters fail the
  // value check, and EVARISTO is longer than PROF's 4 characters.
  const struct {
    const char* Replacement;
    bool All;
    const char* Message;
  } cases[] = {
      {"Łódź Ωmega", false, "'Łódź Ωmega' no es un valor válido para PROF"},
      {"Łódź Ωmega", true, "'Łódź Ωmega' no es un valor válido para PROF"},
      {"EVA\tX", false, "'EVA\tX' no es un valor válido para PROF"},
      {"EVARISTO", true,
       "«PROF» admite 4 caracteres como mucho: el texto no cabe entero y no se ha cambiado."},
  };
  // OpenFind reuses the same window on every pass, so each pass sets both boxes again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Replacement);
    TFormBuscar& find = OpenFind("PROF");
    Type(find, "TextoBuscar", "A");
    // As a text the box held when another field was searched.
    Type(find, "TextoReemplazar", c.Replacement);
    dataMod.TablaAsig.First();
    model.Flags.DataModified = 0;
    host.Messages.clear();
    const int beeps = host.Beeps;
    if (c.All)
      find.ReemplazaTodo0Click();
    else
      find.BReemplazarClick();
    // Exactly one beep and one message per refusal, with the column and the DataModified flag as
    // they were.
    EXPECT_EQ(host.Beeps, beeps + 1);
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, c.Message);
    EXPECT_EQ(Column(dataMod.TablaAsig, "PROF"), (std::vector<std::string>{"LUIS", "ANA", "ANA"}));
    EXPECT_EQ(model.Flags.DataModified, 0);
  }
}

// The two boxes take the width of the field searched, and follow it to another column.
TEST_F(FindAndFilterTest, TheFindBoxesTakeTheWidthOfTheFieldSearched) {
  // Keys typed past PROF's 4 characters are dropped: EVARISTO keeps EVAR, and I, S, T, O are the 4
  // refusals.
  TFormBuscar& find = OpenFind("PROF");
  auto* replacement = find.findChild<QLineEdit*>("TextoReemplazar");
  TextRefusals refusals;
  QTest::keyClicks(replacement, "EVARISTO");
  EXPECT_EQ(replacement->text(), "EVAR");
  EXPECT_EQ(refusals.Seen.size(), 4u);
  // Reopening on SESI widens the same replacement box, so all eight letters are kept.
  OpenFind("SESI");
  replacement->clear();
  QTest::keyClicks(replacement, "EVARISTO");
  EXPECT_EQ(replacement->text(), "EVARISTO");
}

TEST_F(FindAndFilterTest, TheBoxesFilterByTheTextsAsTypedAndNumberTheLinesShown) {
  // Slot 0 gets connection 5 in NCON and slot 2 gets it in NCONFLEX, so which of them the
  // connection box finds shows which field it reads.
  Write(0, "NCON", "005");
  Write(2, "NCONFLEX", "005");
  struct Case {
    const char* Subject;
    const char* Connection;
    bool Flexible;
    std::vector<std::string> Ids;  // in the order of N
  };
  // The ids are listed in N order; an empty subject with a blank connection shows every line, as
  // 1, 0, 2.
  const Case cases[] = {
      {"MAT", "005", true, {"2"}},                                // NCONFLEX
      {"MAT", "005", false, {"0"}},                               // NCON
      {"MAT", "000", true, {"0", "2"}},                           // adds nothing
      {"MAT", "", true, {"0", "2"}},     {" MAT", "", true, {}},  // the blank is kept
      {"", "  ", true, {"1", "0", "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Subject) + "/" + c.Connection);
    // Flexible on connection 5 makes the box match NCONFLEX instead of NCON.
    model.Connections[5].Flexible = c.Flexible ? 1 : 0;
    Box("CBConexFiltro")->setCurrentText(c.Connection);
    Box("CBAsigFiltro")->setCurrentText(c.Subject);
    frame->CBFiltroChange();
    EXPECT_EQ(Column(dataMod.TablaAsig, "ID"), c.Ids);
    std::vector<std::string> numbers;
    // The lines shown are renumbered from 1; for MAT with no connection, ids 0 and 2 get N 1 and
    // 2.
    for (std::size_t n = 1; n <= c.Ids.size(); ++n) numbers.push_back(std::to_string(n));
    EXPECT_EQ(Column(dataMod.TablaAsig, "N"), numbers);
  }
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(FindAndFilterTest, AConnectionTextThatIsNoWholeNumberKeepsTheFilterInForce) {
  // Setting the box text filters by itself here, with no CBFiltroChange call.
  Box("CBAsigFiltro")->setCurrentText("LEN");
  ASSERT_EQ(Column(dataMod.TablaAsig, "ID"), (std::vector<std::string>{"1"}));
  Box("CBConexFiltro")->setCurrentText("x");
  ASSERT_EQ(host.Messages.size(), 1u);
  // The text "x" is refused with a message, and the LEN filter that was already in force stays.
  EXPECT_EQ(host.Messages[0].Text, "'x' no es un número entero válido");
  EXPECT_EQ(Column(dataMod.TablaAsig, "ID"), (std::vector<std::string>{"1"}));
}

TEST_F(FindAndFilterTest, TheFilterDialogLeftEmptyNumbersEveryLineFromOne) {
  dbf::FilterCriterion subject;
  subject.Field = "ASIG";
  subject.Text = "MAT";
  frame->ApplyAssignmentFilter({subject});
  ASSERT_EQ(dataMod.TablaAsig.RecordCount(), 2);
  // Write lifts the filter, so slot 1, which the MAT filter hides, also gets N 11.
  for (int id : {0, 1, 2}) Write(id, "N", std::to_string(10 + id));

  auto* button = frame->findChild<QToolButton*>("DBGridAsigIButton");
  // execDialog runs the dialog without showing it: NewSearch clears its criteria before it is
  // accepted.
  execDialog = [](QDialog& dialog) {
    static_cast<FilterDialog&>(dialog).NewSearch();
    return static_cast<int>(QDialog::Accepted);
  };
  frame->ShowAssignmentFilterDialog();
  EXPECT_TRUE(frame->AssignmentFilterCriteria().empty());
  // With the criteria cleared, every line is shown and numbered again from 1 in the N index,
  // replacing 10, 11, 12.
  EXPECT_EQ(Column(dataMod.TablaAsig, "N"), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(dataMod.TablaAsig.IndexName(), "N");
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Filtro desactivado");
  EXPECT_EQ(host.Messages[0].Icon, MessageIcon::Exclamation);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(button->toolTip(), QStringLiteral("Filtro desactivado"));

  // Criteria chosen in the dialog filter the lines and enable the button.
  execDialog = [](QDialog& dialog) {
    auto& filter = static_cast<FilterDialog&>(dialog);
    filter.SelectField("PROF");
    filter.ValueEdit()->setText("LUIS");
    return static_cast<int>(QDialog::Accepted);
  };
  frame->ShowAssignmentFilterDialog();
  EXPECT_EQ(Column(dataMod.TablaAsig, "PROF"), (std::vector<std::string>{"LUIS"}));
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(host.Messages.back().Text, "Filtro activado");

  // Only over the all-lines grid.
  frame->ChangePage(DataEntryPage::TabProfes);
  host.Messages.clear();
  frame->ShowAssignmentFilterDialog();
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(FindAndFilterTest, FiltersSurviveReadingTheLinesWithNoLineLost) {
  dbf::FilterCriterion teacher;
  teacher.Field = "PROF";
  teacher.Text = "ANA";
  struct Case {
    const char* Subject;
    std::vector<dbf::FilterCriterion> Criteria;
    std::vector<std::string> Ids;
  };
  // The last case filters out every line, and all three lines must still be read.
  const Case cases[] = {{"LEN", {}, {"1"}}, {"MAT", {teacher}, {"0", "2"}}, {"LEN", {teacher}, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Subject);
    frame->ChangePage(DataEntryPage::TabAsig);
    frame->ApplyAssignmentFilter(c.Criteria);
    Box("CBAsigFiltro")->setCurrentText(c.Subject);
    ASSERT_EQ(Column(dataMod.TablaAsig, "ID"), c.Ids);
    // The model gets all three lines in slot order whatever the filter shows, and afterwards the
    // grid's rows and criteria are as they were before.
    frame->ChangePage(DataEntryPage::TabNomAsg);  // reads every line into the model
    EXPECT_EQ(model.AssignmentCount, 3);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(model.Assignments[slot].Id, slot);
    EXPECT_EQ(Column(dataMod.TablaAsig, "ID"), c.Ids);
    EXPECT_EQ(frame->AssignmentFilterCriteria(), c.Criteria);
  }
}

TEST_F(FindAndFilterTest, AnEmptyLinesTabStillOffersARowToTypeInto) {
  // With no lines left, leaving the tab and coming back puts the table in Insert, so a row is
  // ready to type into.
  DeleteEveryRow(dataMod.TablaAsig);
  frame->ChangePage(DataEntryPage::TabNomAsg);
  frame->ChangePage(DataEntryPage::TabAsig);
  EXPECT_EQ(dataMod.TablaAsig.State(), dbf::TableState::Insert);
}

TEST_F(FindAndFilterTest, Screenshot) {
  // Both boxes hold text so that the screenshot and the clipping check cover filled boxes.
  TFormBuscar& find = OpenFind("PROF");
  Type(find, "TextoBuscar", "ANA");
  Type(find, "TextoReemplazar", "EVA");
  ShowAsOpened(find);
  ExpectNothingCut(find);
  SaveScreenshot(find, "find_form");
}

}  // namespace
}  // namespace zuriplan::testing
