/*
 * Prints one timetable per record of a resource table (groups, teachers or rooms) through a banded
 * report, whose detail band is laid out once and refilled for each record. OpenTable binds the
 * table and resource kind and must run before LayoutTimetablePage, which sizes the cells and
 * splits the grid into parts that fit a page. At print time the detail band's hook calls
 * StartRecord on a record's first part to apply the selection filters and fill the subject list
 * and comment, and PlaceExtras decides how many parts the record needs. The band then prints once
 * per part, with ShowPart refilling the shared grid elements. FillCellLine relies on shown_, the
 * part that ShowPart most recently set.
 */
#include "printing/single_timetable_report.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "model/cell_texts.h"
#include "model/centre_name.h"
#include "model/effective_resources.h"
#include "model/lookups.h"
#include "model/resource_comments.h"
#include "model/ring_walk.h"
#include "model/rings.h"
#include "model/text_helpers.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "printing/timetable_headings.h"
#include "printing/timetable_table_places.h"

namespace zuriplan {
namespace {

// Vertical offset of the day headings within the band, below the title (top 0), the centre (21)
// and the number and name row (46).
constexpr double kGridTop = 70;

// Sets the element's bounds and returns the same element, so a new label can be created and placed
// in one expression.
template <class E>
E& Placed(E& element, double left, double top, double width, double height) {
  element.SetBounds(left, top, width, height);
  return element;
}

// The parts that hold count days or rows, perPart to a part.
int PartsOf(int count, int perPart) { return perPart > 0 ? (count + perPart - 1) / perPart : 1; }

// Two sessions share one subject-list row when they belong to the same assignment, or when
// subject, all teacher fields and both group fields are equal; rooms are not compared.
bool SameListEntry(const Session& a, const Session& b) {
  return a.Assignment == b.Assignment ||
         (a.Subject == b.Subject && a.Teacher == b.Teacher && a.ChosenTeacher == b.ChosenTeacher &&
          a.OverrideTeacher == b.OverrideTeacher && a.Group == b.Group &&
          a.OverrideGroup == b.OverrideGroup);
}

// A group matches only its effective group. A teacher or room matches if any of its three fields
// names the entity; every kind other than Group and Teacher is treated as a room.
bool NamesEntity(const Session& s, ResourceKind kind, int entity) {
  switch (kind) {
    case ResourceKind::Group:
      return EffectiveGroup(s) == entity;
    case ResourceKind::Teacher:
      return s.OverrideTeacher == entity || s.Teacher == entity || s.ChosenTeacher == entity;
    default:
      return s.OverrideRoom == entity || s.Room == entity || s.ChosenRoom == entity;
  }
}

// Selects the assignment's abbreviation column for the kind, with rooms as the default.
std::string_view AssignmentAbbrev(const Assignment& line, ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Group:
      return FieldText(line.GroupAbbrev);
    case ResourceKind::Teacher:
      return FieldText(line.TeacherAbbrev);
    default:
      return FieldText(line.RoomAbbrev);
  }
}

}  // namespace

// The bands and their elements are bound in the member initialiser order, so each element is
// created on its band before the body configures it.
TFormHorario::TFormHorario(TimetableReportContext context, dbf::Session& session,
                           PrintSelection selection)
    : QRBand1(QR.PageHeader()),
      LabZuriplan(QRBand1.AddLabel()),
      QRSysData1(QRBand1.AddSystemData()),
      DetailBand(QR.Detail()),
      LabTitulo(DetailBand.AddLabel()),
      LabCentro(DetailBand.AddLabel()),
      QRSysData2(DetailBand.AddSystemData()),
      ExprAbrev(DetailBand.AddDataText()),
      ExprNombre(DetailBand.AddDataText()),
      ExprTNCG(DetailBand.AddExpression()),
      MemoComent(DetailBand.AddMemo()),
      QRBand2(QR.Summary()),
      Tabla(session),
      context_(context),
      selection_(std::move(selection)) {
  QR.SetMeasure(context_.Measure);
  QR.PrintIfEmpty = false;
  QR.SetFont(FontSpec{"Arial", 10, {}, 0});
  // Orientation and paper come from the dialog's choices carried in the selection.
  SetPageCodes(QR.Page, selection_.OrientationItem, selection_.PaperItem);
  QR.DataSet = &Tabla;
  // Both hooks capture this, so the report's printing is driven by this object's part and record
  // state.
  QR.BeforePrint = [this](Report& report, bool& print) { QRBeforePrint(report, print); };
  DetailBand.BeforePrint = [this](ReportBand& band, bool& print) {
    DetailBandBeforePrint(band, print);
  };
  QRBand1.Height = 24;
  QRBand2.Height = 3;
  LabZuriplan.Caption = "Zuriplan 6";
  LabZuriplan.SetFont(FontSpec{"Arial", 8, {}, 0});
  Placed(LabZuriplan, 2, 1, 80, 16);
  QRSysData1.Data = SystemDataKind::PageNumber;
  QRSysData1.Caption = "P.: ";
  Placed(QRSysData1, 248, 1, 80, 16);
  QRSysData2.Data = SystemDataKind::DetailNumber;
  QRSysData2.Caption = "Nº ";
}

// Reopens Tabla on the module table's database, table, index definitions and index name, so
// records print in the module's order. A group shows the shift, level, course and group expression
// in place of NOMBRE, and only one of the two fields is enabled.
void TFormHorario::OpenTable(ResourceKind kind, const dbf::Table& moduleTable, CellLayout& layout,
                             std::string currentAbbrev) {
  kind_ = kind;
  layout_ = &layout;
  currentAbbrev_ = std::move(currentAbbrev);
  Tabla.Close();
  Tabla.SetDatabaseName(moduleTable.DatabaseName());
  Tabla.SetTableName(moduleTable.TableName());
  Tabla.SetIndexDefs(moduleTable.IndexDefs());
  Tabla.SetIndexName(moduleTable.IndexName());
  Tabla.Open();
  ExprAbrev.SetField(Tabla, "ABREV");
  ExprNombre.Enabled = kind != ResourceKind::Group;
  if (ExprNombre.Enabled) ExprNombre.SetField(Tabla, "NOMBRE");
  ExprTNCG.Enabled = kind == ResourceKind::Group;
  if (ExprTNCG.Enabled) ExprTNCG.SetExpression(Tabla, "TURNO+ ' - '+NIVEL+' - '+CURSO+' - '+GRUPO");
}

// Snapshot for the cell fillers; linesFirstHalf_ reflects the record most recently started.
TimetablePrint TFormHorario::Print() const {
  return {context_.Model, context_.Options, *layout_, kind_, CellMedium::Screen, linesFirstHalf_};
}

ReportShape& TFormHorario::CreateCellShape(double left, double top, double width, double height) {
  return zuriplan::CreateCellShape(DetailBand, *layout_, {left, top, width, height});
}

ReportLabel& TFormHorario::CreateCellLabel(double left, double top, double width, double height) {
  return zuriplan::CreateCellLabel(DetailBand, {left, top, width, height});
}

void TFormHorario::LayoutTimetablePage() {
  const TimetableModel& model = context_.Model;
  const Settings& options = context_.Options;
  CellLayout& layout = *layout_;
  // The days are clamped so that the day arrays indexed later stay within kMaxDays.
  days_ = std::clamp(model.Parameters.DaysPerWeek, 0, kMaxDays);
  const bool halves = model.Parameters.HalfHourMode != 0;
  RowsShown = std::max(0, ClampShownHours(layout, model.Parameters.HoursPerDay));

  FontSpec font = layout.OtherTextsFont;
  // Text prints black unless colour is on and draft is off.
  if (layout.InColour == 0 || layout.Draft != 0) font.Colour = kReportBlack;
  QR.SetFont(font);
  LineTextHeight = QR.TextHeight(font) + 2;
  CharWidth = QR.TextWidth(font, "O");
  const int lineCount = std::clamp(layout.LineCount, 1, kMaxCellLines);
  // With LineHeight 12, three lines and half-hour mode, the cell height is 12*3*2+4 = 76.
  CellHeight = layout.LineHeight * lineCount * (halves ? 2 : 1) + 4;
  // A width of 0 falls back to 100.
  CellWidth = layout.LineWidth == 0 ? 100 : layout.LineWidth + 4;
  HeadingHeight = LineTextHeight * 1.5;
  double widestHour = 10;
  // HourTable holds half-hour rows, so each hour's name sits at the even index 2*h; the widest of
  // them sets the hour column width, which is never under 20.
  for (int h = 0; h < model.Parameters.HoursPerDay && 2 * h < kHourRows; ++h)
    widestHour = std::max(
        widestHour, QR.TextWidth(font, Cp1252ToUtf8(FieldText(options.HourTable[2 * h].Text))));
  HourColumnWidth = widestHour + 10;

  const double bandWidth = QR.BandWidth();
  QR.PageColumns = 1;
  // With a band width of 2400, five days of width 100 and an hour column of 60, 2400/580 gives 4
  // page columns; a result of 1 or less, or one per sheet, keeps a single column.
  const int fitting = static_cast<int>(bandWidth / (days_ * CellWidth + HourColumnWidth + 20));
  if (fitting > 1 && layout.OnePerSheet == 0) QR.PageColumns = fitting;
  // Needs PageColumns and the cell and heading sizes set above.
  LayoutParts();

  // The comment and the rows of the subject list take their tops record by record, under the
  // grid's last part or in parts of their own.
  const double columnWidth = bandWidth / QR.PageColumns;
  // The comment takes six text lines across the column, and a zero size when comments are off.
  if (layout.Comments != 0) {
    Placed(MemoComent, 0, 0, columnWidth, 6 * LineTextHeight);
  } else {
    Placed(MemoComent, 0, 0, 0, 0);
  }
  MemoComent.Enabled = false;
  for (auto& column : subjectList_) column.clear();
  if (layout.SubjectList != 0) {
    // Rows are the most assignments any entity has plus two, capped at kSubjectListRowLimit. The
    // four columns are subject abbreviation, group, subject name and teacher, at character offsets
    // 0, 6, 12 and 32.
    SubjectListRows = MaxAssignmentsPerEntity();
    const double lefts[4] = {0, 6 * CharWidth, 12 * CharWidth, 32 * CharWidth};
    const double widths[4] = {5 * CharWidth, 5 * CharWidth, 20 * CharWidth, 30 * CharWidth};
    for (int d = 0; d < std::min(SubjectListRows, kSubjectListRowLimit); ++d)
      for (int c = 0; c < 4; ++c)
        subjectList_[c].push_back(&CreateCellLabel(lefts[c], 0, widths[c], LineTextHeight));
  }

  LabCentro.Caption = CentreName(context_.Texts);
  Placed(LabCentro, 0, 21, columnWidth, LineTextHeight);
  LabTitulo.Caption = TimetableTitle(options, kind_, " - ");
  Placed(LabTitulo, 0, 0, columnWidth, LineTextHeight);
  Placed(QRSysData2, 1, 46, 49, LineTextHeight);
  Placed(ExprAbrev, 53, 46, 46, LineTextHeight);
  // The name and the group expression share a row at different lefts; OpenTable enables only one
  // of them.
  Placed(ExprNombre, 101, 46, std::max(0.0, columnWidth - 101), LineTextHeight);
  Placed(ExprTNCG, 165, 46, std::max(0.0, columnWidth - 165), LineTextHeight);

  // Headings and cells are built for one part's size and reused by every part of every record.
  LayoutHeadings();
  LayoutCells(HeadingHeight + kGridTop);
  cutLines_.clear();
  if (layout.DrawLines != 0) {
    // Cuts outside the shown hours are skipped. The row is counted from FirstHour and the line is
    // drawn under it: with FirstHour 2, cut 4 gives row 2, the line under the third shown row.
    for (const int cut : model.Parameters.Cuts) {
      if (cut < 1 || cut < layout.FirstHour || cut > layout.LastHour) continue;
      ReportShape& line = DetailBand.AddShape();
      line.Shape = ShapeKind::HorizontalLine;
      cutLines_.push_back({cut - layout.FirstHour, &line});
    }
  }
}

// The height left between the detail band's top and the printable bottom of the page.
double TFormHorario::PageRoom() const {
  return QR.PrintableArea().Bottom() - QR.BandTop(BandKind::Detail);
}

// As many days as fit across the band and as many hour rows as fit down a page, at least one
// of each: a cell wider or taller than the page prints cut at its edge.
void TFormHorario::LayoutParts() {
  // With band width 1000, one column and hour column 60, across is 941, which gives 9 days per
  // part, clamped to 5 days. With a page room of 700 and a heading of 18, down is 610, which gives
  // 8 rows of height 76; for 12 rows that makes 1*2 = 2 parts.
  const double across = QR.BandWidth() / QR.PageColumns - HourColumnWidth + 1;
  const double down = PageRoom() - HeadingHeight - kGridTop - 2;
  DaysPerPart = days_ > 0 ? std::clamp(static_cast<int>(across / CellWidth), 1, days_) : 0;
  RowsPerPart = RowsShown > 0 ? std::clamp(static_cast<int>(down / CellHeight), 1, RowsShown) : 0;
  PartCount = PartsOf(days_, DaysPerPart) * PartsOf(RowsShown, RowsPerPart);
}

// Parts run across the days first, then down the hours.
TFormHorario::TimetablePart TFormHorario::PartAt(int index) const {
  // Indexes past the grid's parts belong to parts that only hold the comment or list rows; they
  // show no day and no row.
  if (index >= PartCount) return {index, 0, 0, 0, 0};
  const int across = PartsOf(days_, DaysPerPart);
  // With 7 days and 3 days per part there are 3 parts across; index 4 starts at day 3 in the
  // second band of rows and shows min(3, 4) = 3 days.
  const int firstDay = index % across * DaysPerPart;
  const int firstRow = index / across * RowsPerPart;
  return {index, firstDay, std::min(DaysPerPart, days_ - firstDay), firstRow,
          std::min(RowsPerPart, RowsShown - firstRow)};
}

// Where the comment and the list begin in a part: under its grid, or under the heads in a part
// of their own.
double TFormHorario::ExtrasTop(int part) const {
  return part < PartCount ? HeadingHeight + kGridTop + PartAt(part).Rows * CellHeight + 20
                          : kGridTop;
}

// What the part shows and 20 below it; the record's last part also keeps free the rows the
// longest list would fill, so that the records' bands stay alike. The band never reaches below
// the page's printable bottom: what the page cannot hold went on in a further part.
double TFormHorario::PartHeight(int index) const {
  // The list rows are placed top to bottom, so the last one in this part sets its bottom.
  double bottom = ExtrasTop(index);
  if (layout_->Comments != 0 && commentPlace_.Part == index)
    bottom = commentPlace_.Top + 6 * LineTextHeight;
  for (const ExtraPlace& row : rowPlaces_)
    if (row.Part == index) bottom = row.Top + LineTextHeight;
  // The record's last part adds room for the rows its list left empty.
  if (layout_->SubjectList != 0 && index == recordParts_ - 1)
    bottom += (SubjectListRows - listedRows_) * LineTextHeight;
  return std::min(bottom + 20, PageRoom());
}

void TFormHorario::LayoutHeadings() {
  const CellLayout& layout = *layout_;
  // Headings are opaque: white in draft, silver otherwise.
  const ReportColour headingColour = layout.Draft != 0 ? kReportWhite : kReportSilver;
  const auto heading = [&](double left, double top, double width) {
    ReportLabel& label = Placed(DetailBand.AddLabel(), left, top, width, LineTextHeight);
    label.SetFont(layout.OtherTextsFont);
    label.Transparent = false;
    label.Colour = headingColour;
    return &label;
  };
  dayHeadings_.clear();
  hourHeadings_.clear();
  for (int i = 0; i < DaysPerPart; ++i)
    dayHeadings_.push_back(heading(i * CellWidth + HourColumnWidth + 2,
                                   kGridTop + 0.2 * LineTextHeight, CellWidth - 3));
  for (int r = 0; r < RowsPerPart; ++r)
    hourHeadings_.push_back(
        heading(2, HeadingHeight + kGridTop + r * CellHeight + 2, HourColumnWidth - 4));
}

void TFormHorario::LayoutCells(double gridTop) {
  const CellLayout& layout = *layout_;
  const bool halves = context_.Model.Parameters.HalfHourMode != 0;
  const int lineCount = std::clamp(layout.LineCount, 1, kMaxCellLines);
  const int used = UsedItemSlots(layout);
  // Each place of a part gets its own cell with frames and lines.
  cells_.assign(static_cast<std::size_t>(DaysPerPart) * RowsPerPart, {});
  for (int i = 0; i < DaysPerPart; ++i) {
    for (int r = 0; r < RowsPerPart; ++r) {
      PrintedCell& cell = CellAt(i, r);
      const double x = i * CellWidth + HourColumnWidth + 2;
      const double y = gridTop + r * CellHeight + 2;
      if (!halves) {
        cell.HalfFrames[0] = &CreateCellShape(x, y + 1, CellWidth - 3, CellHeight - 2);
      } else {
        // In half-hour mode each cell has two frames, each half the cell's height, with the second
        // starting (CellHeight-4)/2 lower.
        cell.HalfFrames[0] = &CreateCellShape(x, y + 1, CellWidth - 3, (CellHeight - 2) * 0.5);
        cell.HalfFrames[1] = &CreateCellShape(x, y + 1 + (CellHeight - 4) * 0.5, CellWidth - 3,
                                              (CellHeight - 2) * 0.5);
      }
      for (int c = 0; c < lineCount * (halves ? 2 : 1); ++c) {
        const double t = gridTop + r * CellHeight + 4 + layout.LineHeight * c;
        PrintedLine line;
        for (int d = 0; d < used; ++d) {
          // Unused slots leave Items[d] null.
          if (!SlotInUse(layout, d)) continue;
          const ItemRect& rect = layout.ItemRects[d];
          ReportLabel& label = CreateCellLabel(x + 5 + rect.Left, t + rect.Top,
                                               rect.Right - rect.Left, rect.Bottom - rect.Top);
          label.SetFont(layout.ItemFonts[d]);
          line.Items[d] = &label;
        }
        const double height = layout.LineHeight - (halves ? 2 : 1);
        line.CellText = &CreateCellLabel(x + 3, t, CellWidth - 7, height);
        // Each line has a label for whole-line text and a borderless shape behind it, besides one
        // label per used item slot.
        line.Background = &CreateCellShape(x + 3, t, CellWidth - 7, height);
        line.Background->Pen.Style = PenStyle::None;
        cell.Lines.push_back(line);
      }
    }
  }
}

// Resets the running record number and the part, so each print of the report starts again from
// record 1, part 0.
void TFormHorario::QRBeforePrint(Report&, bool& print) {
  PrintedRecordCount = 0;
  part_ = 0;
  print = true;
}

// A record prints part after part; the band prints again for the same record until its last.
void TFormHorario::DetailBandBeforePrint(ReportBand& band, bool& print) {
  // StartRecord runs only on part 0 and can skip the record. part_ then cycles through
  // recordParts_: with 3 parts the band prints parts 0, 1 and 2, and RowContinues stays true until
  // part 2 is done.
  print = part_ != 0 || StartRecord();
  if (!print) return;
  ShowPart(part_);
  part_ = (part_ + 1) % recordParts_;
  band.RowContinues = part_ != 0;
}

// The filters and the entity of the record: false when it does not print.
bool TFormHorario::StartRecord() {
  // The running number grows for every record, including records the filters then reject, so From
  // and To count positions in table order.
  const std::string abbrev = Tabla.FieldByName("ABREV").AsString();
  ++PrintedRecordCount;
  const std::string department =
      kind_ == ResourceKind::Teacher ? Tabla.FieldByName("DEPART").AsString() : std::string();
  if (!SelectsTimetable(selection_,
                        {PrintedRecordCount, abbrev, department, abbrev == currentAbbrev_}))
    return false;
  // An abbreviation that is not found yields -1, and the record is skipped.
  EntityIndex = FindResourceByAbbrev(Resources(), abbrev, -1);
  if (!IsReal(EntityIndex, Resources().Count)) return false;
  linesFirstHalf_ = std::clamp(layout_->LineCount, 1, kMaxCellLines);
  // Without half-hour mode the second half has no lines.
  linesSecondHalf_ = context_.Model.Parameters.HalfHourMode != 0 ? linesFirstHalf_ : 0;
  letters_ = AvailabilityLetters(context_.Model, kind_, EntityIndex);
  // Must precede PlaceExtras, which places listedRows_ rows.
  FillSubjectListAndComments();
  PlaceExtras();
  return true;
}

// The comment, then the list's rows, one below the other from under the grid's last part; one
// that would reach below the page goes on at the top of a part of its own, under the heads, and
// prints there whole.
void TFormHorario::PlaceExtras() {
  // Placing starts under the grid of the last grid part. Anything that would pass the page room
  // moves to the next part, at kGridTop: with a page room of 700, a top of 650 and a comment of
  // 90, the comment goes to a new part at 70 and the next row to 160.
  ExtraPlace at{PartCount - 1, ExtrasTop(PartCount - 1)};
  const auto place = [&](double height) {
    if (at.Top + height > PageRoom()) at = {at.Part + 1, ExtrasTop(at.Part + 1)};
    const ExtraPlace placed = at;
    at.Top += height;
    return placed;
  };
  if (layout_->Comments != 0) commentPlace_ = place(6 * LineTextHeight);
  rowPlaces_.clear();
  for (int row = 0; row < listedRows_; ++row) rowPlaces_.push_back(place(LineTextHeight));
  // Counts the grid parts plus any parts opened for the extras.
  recordParts_ = at.Part + 1;
}

// The record's title, centre and name head every part, so that a part on a page of its own
// says whose it is; the exports that join the parts into one table keep the first part's. A
// place of the part that shows no day or hour prints nothing.
void TFormHorario::ShowPart(int index) {
  const TimetablePart part = PartAt(index);
  shown_ = part;
  const bool first = index == 0;
  // Only the first part forces a new page, and only when each timetable prints on its own sheet.
  DetailBand.ForceNewPage = first && layout_->OnePerSheet != 0;
  DetailBand.Height = PartHeight(index);
  for (ReportTextElement* head : std::initializer_list<ReportTextElement*>{
           &LabTitulo, &LabCentro, &QRSysData2, &ExprAbrev, &ExprNombre, &ExprTNCG})
    head->Repeated = !first;
  ShowHeadings(part);
  // Every place is cleared first, so places the part does not fill print empty.
  for (int i = 0; i < DaysPerPart; ++i) {
    for (int r = 0; r < RowsPerPart; ++r) {
      PrintedCell& cell = CellAt(i, r);
      for (ReportShape* frame : cell.HalfFrames)
        if (frame != nullptr) frame->Enabled = false;
      for (PrintedLine& line : cell.Lines) ClearPrintedLine(line);
    }
  }
  for (int day = part.FirstDay; day < part.FirstDay + part.Days; ++day) FillDay(day, part);
  // Cut lines outside the part's rows are hidden, and the rest are placed under their row relative
  // to the part.
  for (const CutLine& cut : cutLines_) {
    const int row = cut.Row - part.FirstRow;
    cut.Line->Enabled = row >= 0 && row < part.Rows;
    Placed(*cut.Line, HourColumnWidth + 1, HeadingHeight + kGridTop + (row + 1) * CellHeight,
           part.Days * CellWidth - 1, 2);
  }
  ShowExtras(index);
}

// The comment and the rows of the list that print in this part, each at its place.
void TFormHorario::ShowExtras(int part) {
  // The comment's top is updated even when hidden; list rows beyond listedRows_ or placed in other
  // parts stay disabled.
  MemoComent.Enabled = layout_->Comments != 0 && commentPlace_.Part == part;
  MemoComent.Top = commentPlace_.Top;
  for (int row = 0; row < static_cast<int>(subjectList_[0].size()); ++row) {
    const bool here = row < listedRows_ && rowPlaces_[row].Part == part;
    for (auto& column : subjectList_) {
      column[row]->Enabled = here;
      if (here) column[row]->Top = rowPlaces_[row].Top;
    }
  }
}

// In the exports' table the days head the columns after the hours' column, whichever part
// shows them: the parts of a record make one table.
void TFormHorario::ShowHeadings(const TimetablePart& part) {
  const Settings& options = context_.Options;
  const CellLayout& layout = *layout_;
  for (int i = 0; i < DaysPerPart; ++i) {
    ReportLabel& label = *dayHeadings_[i];
    const int day = part.FirstDay + i;
    label.Enabled = i < part.Days;
    if (!label.Enabled) continue;
    // Day names are cut to the cell width and placed in the table at row 0, column day+1, after
    // the hour column.
    label.Caption =
        ShortenedToFit(QR, layout.OtherTextsFont,
                       " " + std::string(FieldText(options.DayNames[day])), CellWidth - 3);
    PlaceInTable(label, PrintedRecordCount, 0, day + 1);
  }
  for (int r = 0; r < RowsPerPart; ++r) {
    ReportLabel& label = *hourHeadings_[r];
    // The heading's hour comes from the part's first row; an index past kHourRows disables the
    // label.
    const int row = 2 * (layout.FirstHour - 1 + part.FirstRow + r);
    label.Enabled = r < part.Rows && IsReal(row, kHourRows);
    if (!label.Enabled) continue;
    label.Caption = " " + Cp1252ToUtf8(FieldText(options.HourTable[row].Text));
    PlaceInTable(label, PrintedRecordCount, part.FirstRow + r + 1, 0);
  }
}

std::vector<TFormHorario::DayUnit> TFormHorario::UnitsOfDay(int day,
                                                            const TimetablePart& part) const {
  const TimetableModel& model = context_.Model;
  const bool halves = model.Parameters.HalfHourMode != 0;
  const int dayStart = day * model.Parameters.CellsPerDay();
  const int32_t* occupancy = model.Resources(kind_).Grids[EntityIndex].data() + dayStart;
  std::vector<DayUnit> units;
  for (int r = 0; r < part.Rows; ++r) {
    for (int half = 0; half < (halves ? 2 : 1); ++half) {
      // The half-hour index: with FirstHour 1, FirstRow 0, row 2 and half 1 it is 5. Without
      // halves the previous unit is one hour back (a-2).
      const int a = 2 * (layout_->FirstHour - 1 + part.FirstRow + r) + half;
      const int text = FindCellTextAt(model, day, a, kind_, EntityIndex);
      const int previous = halves ? a - 1 : a - 2;
      // A unit continues only if it is not the part's first, repeating is off, it is occupied, it
      // has no cell text of its own, and its ring is equivalent to the previous unit's.
      const bool continues =
          !units.empty() && layout_->RepeatInEveryCell == 0 && previous >= 0 && occupancy[a] >= 0 &&
          text < 0 &&
          RingsEquivalentAt(model, occupancy[a], occupancy[previous], dayStart + a,
                            dayStart + previous, kind_, EntityIndex) != 0;
      units.push_back({r, half, a, occupancy[a], text, continues});
    }
  }
  return units;
}

// A row's cell in the exports' table takes the rows below it that a run takes whole, as long as
// the run took it whole too; those rows take none (0).
std::vector<int> TFormHorario::TableRowSpans(const std::vector<DayUnit>& units, int rows) const {
  // perRow is 1 or 2 units. Without halves, Continues flags false, true, true, false over four
  // rows give spans [3, 0, 0, 1].
  const int perRow = rows > 0 ? static_cast<int>(units.size()) / rows : 1;
  const auto wholeRun = [&](int r) {  // every unit of the row but the first continues
    for (int k = 1; k < perRow; ++k)
      if (!units[r * perRow + k].Continues) return false;
    return true;
  };
  std::vector<int> spans(rows, 1);
  int top = 0;
  for (int r = 1; r < rows; ++r) {
    if (units[r * perRow].Continues && wholeRun(r) && wholeRun(r - 1)) {
      ++spans[top];
      spans[r] = 0;
    } else {
      top = r;
    }
  }
  return spans;
}

// Walks the day's shown half-hours of the part (one per row without the half-hour option) in
// order; a unit that continues the ring of the one before joins its run, whose frame then reaches
// down to it. A run that reaches into a row it does not merge with in the exports' table writes
// its items at the top of that row's cell for the tables only, so that no hour it takes reads as
// free. A run that goes on into the next part starts again there, items and all.
void TFormHorario::FillDay(int day, const TimetablePart& part) {
  const bool halves = context_.Model.Parameters.HalfHourMode != 0;
  const int place = day - part.FirstDay;
  const std::vector<DayUnit> units = UnitsOfDay(day, part);
  const std::vector<int> spans = TableRowSpans(units, part.Rows);
  for (int r = 0; r < part.Rows; ++r) {
    PrintedCell& cell = CellAt(place, r);
    // Every line is placed in the table, rows with span 0 included, with a span of at least 1.
    for (std::size_t c = 0; c < cell.Lines.size(); ++c)
      PlaceLineInTable(cell.Lines[c], PrintedRecordCount, part.FirstRow + r + 1, day + 1,
                       static_cast<int>(c), std::max(1, spans[r]));
  }
  const TimetablePrint print = Print();
  ReportShape* runFrame = nullptr;
  for (const DayUnit& unit : units) {
    PrintedCell& cell = CellAt(place, unit.Row);
    // The frame's bounds are reset on each pass because an earlier run may have stretched its
    // height.
    ReportShape& frame = *cell.HalfFrames[unit.Half];
    const double y = cell.HalfFrames[0]->Top - 1;
    if (!halves) {
      frame.SetBounds(frame.Left, y + 1, frame.Width, CellHeight - 2);
    } else {
      frame.SetBounds(frame.Left, unit.Half == 0 ? y + 1 : y + 1 + (CellHeight - 4) * 0.5,
                      frame.Width, (CellHeight - 2) * 0.5);
    }
    frame.Brush = {kReportWhite, kFillSolid};
    frame.Enabled = true;
    // Second-half lines start after the first half's lines.
    const PrintedHalfHour half{EntityIndex,
                               day,
                               unit.HalfHour,
                               unit.Occupant,
                               unit.CellText,
                               unit.Half * linesFirstHalf_,
                               unit.Half == 0 ? linesFirstHalf_ : linesSecondHalf_};
    // A continuing unit hides its frame and stretches the run's frame to its own bottom.
    if (unit.Continues && runFrame != nullptr) {
      frame.Enabled = false;
      runFrame->Height = frame.Top + frame.Height - runFrame->Top;
      // Second halves and rows merged into the run in the table write nothing. A continuing first
      // half with its own table cell fills its lines and then keeps them for the tables only.
      if (unit.Half != 0 || spans[unit.Row] == 0) continue;
      FillHalfHour(print, cell.Lines, half, letters_);
      const int lines =
          std::min<int>(half.FirstLine + half.Lines, static_cast<int>(cell.Lines.size()));
      for (int line = half.FirstLine; line < lines; ++line) KeepForTablesOnly(cell.Lines[line]);
      continue;
    }
    runFrame = &frame;
    FillHalfHour(print, cell.Lines, half, letters_);
  }
}

int TFormHorario::FillCellLine(int session, int day, int line, int halfHour) {
  // Maps the half-hour to a row of the shown part: with FirstHour 2, FirstRow 4 and halfHour 13,
  // the row is 6-1-4 = 1. It returns -2 without filling when IsReal rejects the place, row or
  // line.
  const int row = halfHour / 2 - (layout_->FirstHour - 1) - shown_.FirstRow;
  const int place = day - shown_.FirstDay;
  if (!IsReal(place, shown_.Days) || !IsReal(row, shown_.Rows)) return -2;
  PrintedCell& cell = CellAt(place, row);
  if (!IsReal(line, static_cast<int>(cell.Lines.size()))) return -2;
  return FillPrintedLine(Print(), cell.Lines[line],
                         {session, EntityIndex, day, halfHour, line, letters_});
}

void TFormHorario::FillSubjectListAndComments() {
  const TimetableModel& model = context_.Model;
  const CellLayout& layout = *layout_;
  if (layout.Comments != 0) {
    std::string comment = GetResourceComment(model, kind_, EntityIndex).value_or("");
    TrimRight(comment);
    // A blank comment prints as a single space.
    MemoComent.Lines = {comment.empty() ? std::string(" ") : Cp1252ToUtf8(comment)};
  }
  // Stays 0 when the list is off, so PlaceExtras places no rows.
  listedRows_ = 0;
  if (layout.SubjectList == 0) return;
  for (auto& column : subjectList_)
    for (ReportLabel* label : column) label->Caption.clear();
  const int rows = static_cast<int>(subjectList_[0].size());
  std::vector<const Session*> listed;
  const int sessions = SessionsInUse(model);
  // Scans sessions until the rows are full, skipping invalid or deleted assignments, sessions that
  // do not name the entity, and entries that SameListEntry finds already listed.
  for (int s = 0; s < sessions && static_cast<int>(listed.size()) < rows; ++s) {
    const Session& session = model.Sessions[s];
    if (!IsReal(session.Assignment, model.AssignmentCount) ||
        model.Assignments[session.Assignment].Id == kNone ||
        !NamesEntity(session, kind_, EntityIndex))
      continue;
    if (std::any_of(listed.begin(), listed.end(),
                    [&](const Session* earlier) { return SameListEntry(*earlier, session); }))
      continue;
    const int row = static_cast<int>(listed.size());
    listed.push_back(&session);
    if (IsReal(session.Subject, model.SubjectNameCount)) {
      const SubjectName& subject = model.SubjectNames[session.Subject];
      subjectList_[0][row]->Caption = Cp1252ToUtf8(FieldText(subject.Abbrev));
      subjectList_[2][row]->Caption = Cp1252ToUtf8(FieldText(subject.Name));
    }
    const int group = EffectiveGroup(session);
    // The group column stays empty in group timetables and the teacher column in teacher
    // timetables.
    if (kind_ != ResourceKind::Group && IsReal(group, model.Groups.Count))
      subjectList_[1][row]->Caption = Cp1252ToUtf8(FieldText(model.Groups[group].Abbrev));
    const int teacher = EffectiveTeacher(session);
    if (kind_ != ResourceKind::Teacher && IsReal(teacher, model.Teachers.Count))
      subjectList_[3][row]->Caption = Cp1252ToUtf8(FieldText(model.Teachers[teacher].Name));
  }
  listedRows_ = static_cast<int>(listed.size());
}

// Counts live assignment lines whose abbreviation column for the kind equals the entity's
// abbreviation.
int TFormHorario::CountAssignmentsOf(int entity) const {
  const TimetableModel& model = context_.Model;
  const std::string_view abbrev = FieldText(Resources()[entity].Abbrev);
  int count = 0;
  for (int a = 0; a < model.AssignmentCount; ++a) {
    const Assignment& line = model.Assignments[a];
    if (line.Id != kNone && AssignmentAbbrev(line, kind_) == abbrev) ++count;
  }
  return count;
}

int TFormHorario::MaxAssignmentsPerEntity() const {
  int most = 0;
  for (int entity = 0; entity < Resources().Count; ++entity)
    if (Resources()[entity].Id != kNone) most = std::max(most, CountAssignmentsOf(entity));
  // Returns the largest count plus two: when the most is 8, the list gets 10 rows.
  return most + 2;
}

}  // namespace zuriplan
