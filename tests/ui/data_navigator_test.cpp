// The navigator: buttons enabled by the table's state, moves by one and by ten, bookmarks,
// delete after a question, search through a list table, and its signal after each action done.
#include "platform/ui/data_navigator.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "tests/ui/ui_tables.h"

namespace zuriplan::dbf::testing {
namespace {

using B = NavigatorButton;

// Binds the navigator to asig, with each dialog run through exec, which a test replaces to script
// the dialog. exec is declared before navigator, so it is built first.
class DataNavigatorTest : public UiTableTest {
 protected:
  DataNavigatorTest() : navigator(host, texts, [this](QDialog& dialog) { return exec(dialog); }) {
    // Twenty-four rows, so that ten at a time has somewhere to go.
    for (int n = 5; n <= 24; ++n) {
      // asig's four rows plus these twenty make 24 rows, at positions 0 to 23.
      EXPECT_TRUE(asig->Append());
      asig->FieldByName("N").SetInteger(n);
      asig->FieldByName("ASIG").SetString("X" + std::to_string(n));
      EXPECT_TRUE(asig->Post());
    }
    // The navigator is bound with the table on its first row, so each test starts from position 0.
    asig->First();
    navigator.SetTable(asig.get());
  }
  // Gives the buttons' enabled states in the order asked for, so they compare directly with the
  // expected vectors.
  std::vector<bool> Enabled(const std::vector<B>& buttons) {
    std::vector<bool> enabled;
    for (B button : buttons) enabled.push_back(navigator.Button(button)->isEnabled());
    return enabled;
  }
  std::function<int(QDialog&)> exec = [](QDialog&) { return 0; };
  // Tables a test binds besides asig: made before the navigator, so that they outlive it.
  std::unique_ptr<Table> subjects, list;
  DataNavigator navigator;
};

TEST_F(DataNavigatorTest, ButtonsFollowTheTablesState) {
  // This order is the order of every Expected vector below.
  const std::vector<B> moves = {B::First, B::Prior,  B::Next,   B::Last,
                                B::Post,  B::Cancel, B::Delete, B::GotoBookmark};
  const struct {
    const char* Where;
    std::function<void()> Go;
    std::vector<bool> Expected;
  } cases[] = {
      {"first", [&] { asig->First(); }, {false, false, true, true, false, false, true, false}},
      {"last", [&] { asig->Last(); }, {true, true, false, false, false, false, true, false}},
      {"editing",
       [&] {
         asig->Edit();
         asig->FieldByName("PROF").SetString("P9");
       },
       {true, true, true, true, true, true, true, false}},
      {"inserting",
       [&] {
         // The cases run in order and each builds on the table the previous one left, so the edit
         // is cancelled before the insert.
         asig->Cancel();
         ASSERT_TRUE(asig->Insert());
       },
       {true, true, true, true, true, true, true, false}},
      {"empty",
       [&] {
         // Cancel drops the inserted row; the filter then leaves no rows, and every button goes
         // off.
         asig->Cancel();
         asig->SetFilter(RowFilter::Equals("ASIG", std::string("NONE")));
         asig->SetFiltered(true);
       },
       {false, false, false, false, false, false, false, false}},
  };
  for (const auto& c : cases) {
    c.Go();
    EXPECT_EQ(Enabled(moves), c.Expected) << c.Where;
  }
  // With no table bound, even Insert is off.
  navigator.SetTable(nullptr);
  EXPECT_EQ(Enabled({B::First, B::Insert}), (std::vector<bool>{false, false}));
}

TEST_F(DataNavigatorTest, MovesByTenBookmarksAndTheSignalAfterTheAction) {
  std::vector<std::pair<B, int>> clicks;  // the button and where the table stood by then
  QObject::connect(&navigator, &DataNavigator::Clicked, [&](B button) {
    clicks.push_back({button, asig->Position()});
  });
  // Ten rows at a time: 0 to 10 to 20, then from 20 only to the last row, 23. PriorPage goes from
  // 23 to 13, the bookmark returns to 20, and Prior reaches 19. Each signal records where the
  // table stands after the move.
  navigator.Click(B::NextPage);
  navigator.Click(B::NextPage);
  navigator.Click(B::SetBookmark);
  navigator.Click(B::NextPage);  // only three rows left
  navigator.Click(B::PriorPage);
  navigator.Click(B::Last);
  navigator.Click(B::GotoBookmark);
  navigator.Click(B::Prior);
  navigator.Click(B::First);
  navigator.Click(B::Prior);  // disabled on the first row: nothing happens, nothing is sent
  EXPECT_EQ(clicks, (std::vector<std::pair<B, int>>{{B::NextPage, 10},
                                                    {B::NextPage, 20},
                                                    {B::SetBookmark, 20},
                                                    {B::NextPage, 23},
                                                    {B::PriorPage, 13},
                                                    {B::Last, 23},
                                                    {B::GotoBookmark, 20},
                                                    {B::Prior, 19},
                                                    {B::First, 0}}));
  EXPECT_EQ(navigator.Button(B::First)->toolTip(), "Primer registro");
  navigator.SetHint(B::First, "Primer profesor");
  EXPECT_EQ(navigator.Button(B::First)->toolTip(), "Primer profesor");
  EXPECT_TRUE(navigator.Button(B::First)->objectName().isEmpty());
}

TEST_F(DataNavigatorTest, DeleteAsksAndBeforeActionMayRefuse) {
  // The answers are used in order: the first delete is refused by No, and the second is accepted.
  host.Answers = {MessageResult::No, MessageResult::Yes};
  navigator.Click(B::Delete);
  EXPECT_EQ(asig->RecordCount(), 24);
  texts.ConfirmDeleteMessage = "¿Borrar profesor?";  // re-texted: read at the next question
  navigator.Click(B::Delete);
  EXPECT_EQ(asig->RecordCount(), 23);
  // Deleting MAT, the first row, leaves the row after it, LEN, current.
  EXPECT_EQ(Cp1252ToUtf8(asig->FieldByName("ASIG").AsString()), "LEN");
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[0].Text, "¿Borrar registro actual?");
  EXPECT_EQ(host.Messages[1].Text, "¿Borrar profesor?");
  EXPECT_EQ(host.Messages[1].Buttons, MessageButtons::YesNo);

  // When BeforeAction refuses, the delete stops before any question is asked, so the message count
  // stays at two.
  navigator.BeforeAction = [](B button) { return button != B::Delete; };
  navigator.Click(B::Delete);
  EXPECT_EQ(asig->RecordCount(), 23);
  EXPECT_EQ(host.Messages.size(), 2u);
}

TEST_F(DataNavigatorTest, ARowItsHookRefusesSendsNoSignal) {
  std::vector<B> sent;
  QObject::connect(&navigator, &DataNavigator::Clicked, [&](B button) { sent.push_back(button); });
  // With both hooks refusing, the delete answered Yes and the post change nothing, and no signal
  // is sent for either.
  asig->Events().BeforeDelete = [](Table&) { return false; };
  asig->Events().BeforePost = [](Table&) { return false; };
  host.Answers = {MessageResult::Yes};
  QTest::mouseClick(navigator.Button(B::Delete), Qt::LeftButton);
  EXPECT_EQ(asig->RecordCount(), 24);
  ASSERT_TRUE(asig->Edit());
  asig->FieldByName("PROF").SetString("P9");
  QTest::mouseClick(navigator.Button(B::Post), Qt::LeftButton);
  EXPECT_EQ(asig->State(), TableState::Edit);  // kept as the hook left it
  EXPECT_TRUE(sent.empty());

  // With the hooks cleared, the post goes through, and only then is its signal sent.
  asig->Events() = {};
  QTest::mouseClick(navigator.Button(B::Post), Qt::LeftButton);
  EXPECT_EQ(asig->State(), TableState::Browse);
  EXPECT_EQ(sent, std::vector<B>{B::Post});
}

TEST_F(DataNavigatorTest, SearchMovesTheTableToTheChosenKey) {
  // As in a solution frame: the frame's cursor on the subjects, searched through the list cursor.
  subjects = OpenTable("nomasg");
  list = OpenTable("nomasg");
  navigator.SetTable(subjects.get());
  // Buttons left out of the set are hidden, and clicking the hidden Insert leaves the table in
  // Browse.
  navigator.SetButtons({B::First, B::Prior, B::Next, B::Last, B::Search});
  EXPECT_FALSE(navigator.IsShown(B::Insert));
  navigator.Click(B::Insert);
  EXPECT_EQ(subjects->State(), TableState::Browse);
  EXPECT_FALSE(navigator.Button(B::Search)->isEnabled());  // no list yet

  navigator.SetSearch(*list, {.Caption = "Lista de nombres de asignaturas"});
  std::vector<B> sent;
  QObject::connect(&navigator, &DataNavigator::Clicked, [&](B button) { sent.push_back(button); });
  std::string caption;
  // Plays the user: picks the NOMBRE field, types "ingl" and accepts, and the table moves to ING.
  exec = [&](QDialog& dialog) {
    auto& search = dynamic_cast<LookupSearchDialog&>(dialog);
    caption = search.windowTitle().toStdString();
    search.SetSearchField("NOMBRE");
    search.SetSearchText("ingl");
    return static_cast<int>(QDialog::Accepted);
  };
  navigator.Click(B::Search);
  EXPECT_EQ(caption, "Lista de nombres de asignaturas");
  EXPECT_EQ(subjects->FieldByName("ABREV").AsString(), "ING");
  EXPECT_EQ(sent, std::vector<B>{B::Search});

  // A rejected search leaves the table on the row it was on.
  exec = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
  navigator.Click(B::Search);
  EXPECT_EQ(subjects->FieldByName("ABREV").AsString(), "ING");
}

}  // namespace
}  // namespace zuriplan::dbf::testing
