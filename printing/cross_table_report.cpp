/*
 * Prints the cross table in vertical strips of columns. The constructor works out how many columns
 * fit a page and creates one title and one cell label for each place in a strip; the same labels
 * are filled again for every strip. QRNeedData moves through every row of a strip and then starts
 * the next strip on a new page. The two band handlers use currentRow_ and currentStrip_ to fill
 * the labels and give each one its absolute table position for exports.
 */
#include "printing/cross_table_report.h"

#include <algorithm>
#include <cmath>

#include "model/records.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// The value that ends an id list; given as a cell's line, it means the cell is empty.
constexpr int32_t kEndOfList = 29999;

// The cross table is the one table of its report.
void PlaceInCrossTable(ReportTextElement& text, int row, int column = 0) {
  text.Place = TablePlace{0, row, column};
}

// Counts the ids before the first end marker, or all of them when there is none. For example, {4,
// 7, 29999, 0} gives 2.
int LengthOf(const std::vector<int32_t>& list) {
  return static_cast<int>(std::find(list.begin(), list.end(), kEndOfList) - list.begin());
}

// The title names the third kind first. For example, rows 'G' and columns 'A' fall through to the
// teachers-by-group-and-subject title.
std::string TitleOf(const Messages& texts, char rows, char columns) {
  if (rows == 'P' && columns == 'G')
    return texts.LoadMessage("SAsigProfGrup", "Cuadro de asignaturas por profesor y grupo");
  if (rows == 'P')
    return texts.LoadMessage("SGrupProfAsig", "Cuadro de grupos por profesor y asignatura");
  if (rows == 'G' && columns == 'P')
    return texts.LoadMessage("SAsigGrupProf", "Cuadro de asignaturas por grupo y profesor");
  if (rows == 'G')
    return texts.LoadMessage("SProfGrupAsig", "Cuadro de profesores por grupo y asignatura");
  if (columns == 'P')
    return texts.LoadMessage("SGrupAsigProf", "Cuadro de grupos por asignatura y profesor");
  return texts.LoadMessage("SProfAsigGrup", "Cuadro de profesores por asignatura y grupo");
}

}  // namespace

TFormListasc::TFormListasc(const ListReportContext& context, const PageSetup& page, int tag,
                           const TimetableModel& model, CrossTableInput input)
    : Frame(context, page, ListFrameKind::Wide),
      QR(Frame.QR),
      Tag(tag),
      model_(model),
      input_(std::move(input)) {
  Frame.SetTitle(TitleOf(context.Texts, input_.RowKind, input_.ColumnKind));
  const std::vector<int32_t>& columns = List(input_.ColumnKind);
  RowCount = LengthOf(List(input_.RowKind));
  ColumnCount = LengthOf(columns);
  // Each column is four characters wide. For example, a character width of 7.5 gives 30.
  const double width = std::trunc(4 * Frame.ListCharWidth);
  // In the exports' table the column titles are row 0 and the rows follow; the row headings
  // are column 0 and the table's columns follow.
  rowHeading_ = &Frame.BandaDetalle.AddLabel();
  rowHeading_->SetBounds(0, 2, width, Frame.ListTextHeight);
  // A blank title over the row headings, so that an export keeps each cell under its column's.
  PlaceInCrossTable(Frame.AddColumnTitle("", 0, width), 0);
  // The cells start five characters in, leaving a gap after the four-character row heading.
  const double first = std::trunc(5 * Frame.ListCharWidth);
  // For example, a band width of 700 with first 37 and width 30 gives 663/30, so 22 columns. With
  // 10 columns the clamp lowers this to 10 and there is one strip. With 50 columns, StripCount is
  // (50+21)/22 = 3.
  StripColumns =
      std::clamp(static_cast<int>((QR.BandWidth() - first) / width), 1, std::max(1, ColumnCount));
  StripCount = std::max(1, (ColumnCount + StripColumns - 1) / StripColumns);
  for (int place = 0; place < StripColumns; ++place) {
    const double x = first + place * width;
    titles_.push_back(&Frame.AddColumnTitle("", x, width));
    ReportLabel& cell = Frame.BandaDetalle.AddLabel();
    cell.SetBounds(x, 2, width, Frame.ListTextHeight);
    cells_.push_back(&cell);
  }
  QR.BeforePrint = [this](Report&, bool&) { QRBeforePrint(); };
  QR.OnNeedData = [this](bool& more) { QRNeedData(more); };
  Frame.BandaTitulo.BeforePrint = [this](ReportBand&, bool&) { BandaTituloBeforePrint(); };
  Frame.BandaDetalle.BeforePrint = [this](ReportBand&, bool&) { BandaDetalleBeforePrint(); };
}

// Any kind other than 'P' or 'G' gives the subject list.
const std::vector<int32_t>& TFormListasc::List(char kind) const {
  return kind == 'P' ? input_.Teachers : kind == 'G' ? input_.Groups : input_.Subjects;
}

// Negative ids, the end marker and ids beyond the table all give an empty text.
std::string TFormListasc::Abbrev(char kind, int32_t id) const {
  if (id < 0 || id == kEndOfList) return {};
  if (kind == 'A') {
    if (id >= static_cast<int32_t>(model_.SubjectNames.size())) return {};
    return Cp1252ToUtf8(FieldText(model_.SubjectNames[id].Abbrev));
  }
  const ResourceTable& table = kind == 'P' ? model_.Teachers : model_.Groups;
  if (id >= table.Capacity()) return {};
  return Cp1252ToUtf8(FieldText(table[id].Abbrev));
}

// The line's abbreviation of the kind that is neither the rows' nor the columns'.
std::string TFormListasc::LineText(int32_t line) const {
  const Assignment* assignment =
      line < 0 || line == kEndOfList ? nullptr : model_.AssignmentAt(line);
  if (assignment == nullptr) return {};
  const auto isShown = [&](char kind) {
    return input_.RowKind == kind || input_.ColumnKind == kind;
  };
  // The kind shown in neither the rows nor the columns wins: subject, then group, and teacher only
  // when subjects and groups are both shown.
  if (!isShown('A')) return Cp1252ToUtf8(FieldText(assignment->SubjectAbbrev));
  if (!isShown('G')) return Cp1252ToUtf8(FieldText(assignment->GroupAbbrev));
  return Cp1252ToUtf8(FieldText(assignment->TeacherAbbrev));
}

// Starting at -1 lets the first QRNeedData call move to row 0; the reset also lets the same report
// be printed again.
void TFormListasc::QRBeforePrint() {
  currentRow_ = -1;
  currentStrip_ = 0;
}

// Every row of a strip, then the next strip from a new page.
void TFormListasc::QRNeedData(bool& moreData) {
  // With 3 rows and 2 strips, the calls yield rows 0 to 2. The next call moves to strip 1, row 0,
  // on a new page; after rows 1 and 2, the call after that ends the report. With no rows, the
  // first call ends it.
  moreData = true;
  if (++currentRow_ < RowCount) return;
  if (RowCount <= 0 || currentStrip_ + 1 >= StripCount) {
    moreData = false;
    return;
  }
  ++currentStrip_;
  currentRow_ = 0;
  QR.NewPage();
}

void TFormListasc::BandaTituloBeforePrint() {
  const std::vector<int32_t>& columns = List(input_.ColumnKind);
  for (int place = 0; place < StripColumns; ++place) {
    const int column = ColumnAt(place);
    ReportMemo& title = *titles_[place];
    // In the last strip, places past the final column are disabled and left blank, not repeated.
    title.Enabled = column < ColumnCount;
    ListReportFrame::SetColumnTitle(
        title, title.Enabled ? Abbrev(input_.ColumnKind, columns[column]) : "");
    // The export column is the absolute column plus one, not the place in the strip, so the strips
    // line up side by side in one exported table.
    PlaceInCrossTable(title, 0, 1 + column);
  }
}

void TFormListasc::BandaDetalleBeforePrint() {
  // currentRow_ is in range here, because QRNeedData only asks for more data while currentRow_ <
  // RowCount.
  rowHeading_->Caption = Abbrev(input_.RowKind, List(input_.RowKind)[currentRow_]);
  PlaceInCrossTable(*rowHeading_, 1 + currentRow_);
  for (int place = 0; place < StripColumns; ++place) {
    const int column = ColumnAt(place);
    ReportLabel& cell = *cells_[place];
    cell.Enabled = column < ColumnCount;
    // CellAssignment takes row and column counted from 1. Without it, every cell stays blank.
    cell.Caption = cell.Enabled && input_.CellAssignment
                       ? LineText(input_.CellAssignment(currentRow_ + 1, column + 1))
                       : "";
    PlaceInCrossTable(cell, 1 + currentRow_, 1 + column);
  }
}

}  // namespace zuriplan
