/*
 * Prints the timetables of the selected resources of one kind as a grid: a detail row per
 * resource, and a column per shown hour of each day under day and hour headings in the page
 * header. When the week's hours are wider than the band, they are cut into strips of StripColumns
 * columns, and the report runs through all resources once per strip, each strip on a new page.
 * LayoutAllTimetables must run first: it measures fonts and names and builds one reusable set of
 * frames, line backgrounds and labels per strip column. The callbacks then advance record and
 * strip, refill the headings for the current strip and refill every column for the current
 * resource.
 */
#include "printing/all_timetables_report.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/cell_texts.h"
#include "model/centre_name.h"
#include "model/rings.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "printing/timetable_headings.h"
#include "printing/timetable_table_places.h"

namespace zuriplan {
namespace {

constexpr const char* kBlankDay = "         ";

// Sets the bounds and hands the element back, so creating and placing it fit in one expression.
template <class E>
E& Placed(E& element, double left, double top, double width, double height) {
  element.SetBounds(left, top, width, height);
  return element;
}

}  // namespace

// The callbacks capture this, so the form must stay alive while the report prints; layout_ is held
// by reference and read again on every row.
TFormHorarios::TFormHorarios(TimetableReportContext context, PrintSelection selection,
                             ResourceKind kind, CellLayout& layout, PrintedEntities entities)
    : HeaderBand(QR.PageHeader()),
      QRLabel7(HeaderBand.AddLabel()),
      QRSysData2(HeaderBand.AddSystemData()),
      LabTitulo(HeaderBand.AddLabel()),
      LabCentro(HeaderBand.AddLabel()),
      DetailBand(QR.Detail()),
      LabNombreST(DetailBand.AddLabel()),
      context_(context),
      selection_(std::move(selection)),
      kind_(kind),
      layout_(layout),
      entities_(entities) {
  QR.SetMeasure(context_.Measure);
  QR.PrintIfEmpty = false;
  SetPageCodes(QR.Page, selection_.OrientationItem, selection_.PaperItem);
  QR.BeforePrint = [this](Report& report, bool& print) { QRBeforePrint(report, print); };
  QR.OnNeedData = [this](bool& more) { QRNeedData(more); };
  HeaderBand.BeforePrint = [this](ReportBand& band, bool& print) {
    HeaderBandBeforePrint(band, print);
  };
  DetailBand.BeforePrint = [this](ReportBand& band, bool& print) {
    DetailBandBeforePrint(band, print);
  };
  QRLabel7.Caption = "Zuriplan 6";
  QRLabel7.SetFont(FontSpec{"Arial", 8, {}, 0});
  Placed(QRLabel7, 1, 1, 80, 16);
  QRSysData2.Data = SystemDataKind::PageNumber;
  QRSysData2.Caption = "P.: ";
  Placed(QRSysData2, 264, 0, 80, 16);
}

// Clamped so that a bad parameter cannot index past the day names or the model's days.
int TFormHorarios::Days() const {
  return std::clamp(context_.Model.Parameters.DaysPerWeek, 0, kMaxDays);
}

// linesFirstHalf_ is the value set for the row being printed, so a print built here matches that
// row.
TimetablePrint TFormHorarios::Print() const {
  return {context_.Model, context_.Options,           layout_,
          kind_,          CellMedium::AllEntityPrint, linesFirstHalf_};
}

// Teachers print by name, other kinds by abbreviation; the stored field is Windows-1252 and is
// converted to UTF-8.
std::string TFormHorarios::EntityName(int entity) const {
  const Resource& record = context_.Model.Resources(kind_)[entity];
  return Cp1252ToUtf8(kind_ == ResourceKind::Teacher ? FieldText(record.Name)
                                                     : FieldText(record.Abbrev));
}

ReportShape& TFormHorarios::CreateCellShape(double left, double top, double width, double height) {
  return zuriplan::CreateCellShape(DetailBand, layout_, {left, top, width, height});
}

ReportLabel& TFormHorarios::CreateCellLabel(double left, double top, double width, double height) {
  return zuriplan::CreateCellLabel(DetailBand, {left, top, width, height});
}

// A heading takes its frame width from LabNombreST, so the name label's frame must be set before
// headings are created; headings start disabled and FillStripHeader enables those that name a day
// or hour.
ReportLabel& TFormHorarios::CreateHeading(double left, double top, double width, double height) {
  ReportLabel& label = Placed(HeaderBand.AddLabel(), left, top, width, height);
  label.Transparent = false;
  label.Colour = layout_.Draft != 0 ? kReportWhite : kReportSilver;
  label.Frame.SetAll(LabNombreST.Frame.Left);
  label.Enabled = false;
  return label;
}

void TFormHorarios::LayoutAllTimetables() {
  const TimetableModel& model = context_.Model;
  const bool halves = model.Parameters.HalfHourMode != 0;
  FontSpec font = layout_.OtherTextsFont;
  // Black-and-white or draft printing prints every text black, whatever the font's colour.
  if (layout_.InColour == 0 || layout_.Draft != 0) font.Colour = kReportBlack;
  QR.SetFont(font);
  LineTextHeight = QR.TextHeight(font) + 2;
  const int lineCount = std::clamp(layout_.LineCount, 1, kMaxCellLines);
  // Example: LineHeight 12 and 3 lines give 12*3*2+4 = 76 in half-hour mode, 40 otherwise.
  CellHeight = layout_.LineHeight * lineCount * (halves ? 2 : 1) + 4;
  // A LineWidth of 0 gives cells 100 wide.
  CellWidth = layout_.LineWidth == 0 ? 100 : layout_.LineWidth + 4;
  // Starting at 10 keeps the name column at least 20 wide even when no resource has a name;
  // resources with Id kNone are not measured.
  double widest = 10;
  const ResourceTable& table = model.Resources(kind_);
  for (int e = 0; e < table.Count; ++e)
    if (table[e].Id != kNone) widest = std::max(widest, QR.TextWidth(font, EntityName(e)));
  NameColumnWidth = widest + 10;
  HoursShown = std::max(0, ClampShownHours(layout_, model.Parameters.HoursPerDay));
  const int days = Days();
  const int total = days * HoursShown;
  // At least one column, so that a cell wider than the page prints cut at the band's edge.
  StripColumns = std::clamp(static_cast<int>((QR.BandWidth() - NameColumnWidth) / CellWidth), 1,
                            std::max(1, total));
  // Ceiling division, e.g. 5 days of 8 hours in strips of 8 columns gives 5 strips, 41 columns
  // give 6; with no hours shown it is 0.
  StripCount = (total + StripColumns - 1) / StripColumns;

  Placed(LabNombreST, 0, 2, NameColumnWidth - 4, LineTextHeight);
  LabNombreST.Transparent = false;
  LabNombreST.Colour = layout_.Draft != 0 ? kReportWhite : kReportSilver;
  LabNombreST.Frame.SetAll(layout_.Draft != 0 || layout_.DrawLines == 0 ? 0 : 1);
  QR.PageColumns = 1;
  // Two heading lines at the bottom, with 60 above them for the title and the centre's name.
  HeaderBand.Height = 2 * LineTextHeight + 60;
  DetailBand.Height = CellHeight + 3;
  LabCentro.Caption = CentreName(context_.Texts);
  Placed(LabCentro, 0, 37, QR.BandWidth(), LineTextHeight);
  LabTitulo.Caption = TimetableTitle(context_.Options, kind_, " x ");
  Placed(LabTitulo, 0, 18, QR.BandWidth(), LineTextHeight);

  const int used = UsedItemSlots(layout_);
  // Only one strip's worth of columns is built; every strip reuses them.
  columns_.assign(StripColumns, {});
  for (int j = 0; j < StripColumns; ++j) {
    StripColumn& column = columns_[j];
    const double x = j * CellWidth + NameColumnWidth + 2;
    // Each heading a whole text line high, so that no letter loses its foot; 2 pixels apart.
    column.DayHeading =
        &CreateHeading(x, HeaderBand.Height - 2 * LineTextHeight - 4,
                       std::min(HoursShown, StripColumns - j) * CellWidth - 4, LineTextHeight);
    column.DayHeading->Caption = kBlankDay;
    column.HourHeading =
        &CreateHeading(x, HeaderBand.Height - LineTextHeight - 2, CellWidth - 4, LineTextHeight);
    if (!halves) {
      column.HalfFrames[0] = &CreateCellShape(x, 2, CellWidth - 4, CellHeight - 2);
    } else {
      column.HalfFrames[0] = &CreateCellShape(x, 2, CellWidth - 4, (CellHeight - 2) * 0.5);
      column.HalfFrames[1] =
          &CreateCellShape(x, (CellHeight - 4) * 0.5 + 2, CellWidth - 4, (CellHeight - 2) * 0.5);
    }
    // In half-hour mode the lines from lineCount on belong to the second half.
    for (int l = 0; l < lineCount * (halves ? 2 : 1); ++l) {
      PrintedLine line;
      const ReportRect band =
          ReportRect{x + 1, layout_.LineHeight * l + 4.0, CellWidth - 5, double(layout_.LineHeight)}
              .Intersected(InsideFrame(x, l >= lineCount ? 1 : 0));
      line.Background = &CreateCellShape(band.Left, band.Top, band.Width, band.Height);
      line.Background->Pen.Style = PenStyle::None;
      // Only slots in use get a label, placed by the slot's rectangle within the line.
      for (int m = 0; m < used; ++m) {
        if (!SlotInUse(layout_, m)) continue;
        const ItemRect& rect = layout_.ItemRects[m];
        ReportLabel& label =
            CreateCellLabel(x + 5 + rect.Left, rect.Top + layout_.LineHeight * l + 4,
                            rect.Right - rect.Left - 1, layout_.LineHeight);
        label.SetFont(layout_.ItemFonts[m]);
        line.Items[m] = &label;
      }
      line.CellText =
          &CreateCellLabel(x + 3, layout_.LineHeight * l + 5, CellWidth - 7, layout_.LineHeight);
      column.Lines.push_back(line);
    }
  }
}

// What a cell frame's pen leaves free, as the frame of the half prints (FillColumn): a line's
// background stays there, so that it never covers a border when it comes to the front.
ReportRect TFormHorarios::InsideFrame(double x, int half) const {
  // Example: CellHeight 76 in half-hour mode gives halves 37 high; the second half's inside starts
  // at 40 and is 35 high.
  const bool halves = context_.Model.Parameters.HalfHourMode != 0;
  const double fullHeight = CellHeight - 2;
  const double height = halves ? fullHeight * 0.5 : fullHeight;
  const double top = half == 1 ? height + 2 : 2;
  return {x + 1, top + 1, CellWidth - 4 - 2, height - 2};
}

void TFormHorarios::QRBeforePrint(Report&, bool& print) {
  print = true;
  // -1 so that the first QRNeedData lands on record 0; resetting here lets the report print again.
  CurrentRecord = -1;
  CurrentStrip = 0;
  StripRecordCount = 0;
}

// Example: 3 resources and 2 strips print records 0 to 2 of strip 0, then the fourth call moves to
// strip 1, record 0 on a new page, and the call after its record 2 ends the report; with no
// resources it ends at once.
void TFormHorarios::QRNeedData(bool& moreData) {
  ++CurrentRecord;
  moreData = true;
  if (CurrentRecord < entities_.Count) return;
  if (entities_.Count <= 0 || CurrentStrip >= StripCount - 1) {
    moreData = false;
    return;
  }
  ++CurrentStrip;
  CurrentRecord = 0;
  // The count restarts so that the selection sees each strip's rows counted from 1 again.
  StripRecordCount = 0;
  QR.NewPage();
}

void TFormHorarios::HeaderBandBeforePrint(ReportBand&, bool& print) {
  print = true;
  FillStripHeader();
}

void TFormHorarios::FillStripHeader() {
  const Settings& options = context_.Options;
  for (int p = 0; p < static_cast<int>(columns_.size()); ++p) {
    StripColumn& column = columns_[p];
    // g is the column's place in the whole week, e.g. strip 1, column 2 with 8 columns a strip and
    // 6 hours a day gives g 10: day 1, hour offset 4.
    const int g = CurrentStrip * StripColumns + p;
    // With no hours shown, day is past the week and the headings stay blank.
    const int day = HoursShown > 0 ? g / HoursShown : Days();
    const int offset = HoursShown > 0 ? g % HoursShown : 0;
    column.DayHeading->Caption = kBlankDay;
    column.HourHeading->Caption = "  ";
    column.DayHeading->Enabled = column.HourHeading->Enabled = false;
    // The exports' table: the day names in row 0, the hours in row 1, a column per hour after
    // the names' column; a day named again at the head of a strip repeats its heading.
    PlaceInTable(*column.DayHeading, 0, 0, 1 + g, p == 0 && offset != 0);
    PlaceInTable(*column.HourHeading, 0, 1, 1 + g);
    // Columns past the week's last day in the final strip stay blank and disabled.
    if (day >= Days()) continue;
    if (p == 0 || offset == 0) {
      column.DayHeading->Caption = " " + Cp1252ToUtf8(FieldText(options.DayNames[day]));
      column.DayHeading->Enabled = true;
    }
    // The hour table keeps two rows per hour and FirstHour counts from 1: FirstHour 3 and offset 1
    // give row 6; a row out of range prints a blank hour.
    const int row = 2 * (layout_.FirstHour + offset - 1);
    column.HourHeading->Caption =
        " " + (IsReal(row, kHourRows) ? Cp1252ToUtf8(FieldText(options.HourTable[row].Text))
                                      : std::string());
    column.HourHeading->Enabled = true;
  }
}

int TFormHorarios::Entity() const {
  if (!IsReal(CurrentRecord, entities_.Count)) return -1;
  const int entity = entities_.Entries[CurrentRecord];
  // -1 when the record or its resource index is out of range, which leaves the row unprinted.
  return IsReal(entity, context_.Model.Resources(kind_).Count) ? entity : -1;
}

void TFormHorarios::DetailBandBeforePrint(ReportBand&, bool& print) {
  const int entity = Entity();
  if (entity < 0) {
    print = false;
    return;
  }
  // Counted before the selection is asked, so the count includes rows the selection refuses.
  ++StripRecordCount;
  const Resource& record = context_.Model.Resources(kind_)[entity];
  const std::string_view department =
      kind_ == ResourceKind::Teacher ? FieldText(record.Department) : std::string_view();
  print =
      SelectsTimetable(selection_, {StripRecordCount, FieldText(record.Abbrev), department, false});
  if (!print) return;
  linesFirstHalf_ = std::clamp(layout_.LineCount, 1, kMaxCellLines);
  // The second half gets no lines when the model has no half hours.
  linesSecondHalf_ = context_.Model.Parameters.HalfHourMode != 0 ? linesFirstHalf_ : 0;
  // Computed once per row and shared by FillColumn and FillCellLine.
  letters_ = AvailabilityLetters(context_.Model, kind_, entity);
  for (int G = 0; G < static_cast<int>(columns_.size()); ++G)
    FillColumn(columns_[G], CurrentStrip * StripColumns + G);
  LabNombreST.Caption = " " + EntityName(entity);
  // Rows 0 and 1 hold the headings, so resource rows start at 2.
  PlaceInTable(LabNombreST, 0, 2 + CurrentRecord, 0);
}

void TFormHorarios::FillColumn(StripColumn& column, int g) {
  const TimetableModel& model = context_.Model;
  const bool halves = model.Parameters.HalfHourMode != 0;
  const double fullHeight = CellHeight - 2;
  ReportShape& first = *column.HalfFrames[0];
  // The bounds are set again on every row, since an earlier row may have stretched the first frame
  // over the whole hour.
  first.SetBounds(first.Left, 2, first.Width, halves ? fullHeight * 0.5 : fullHeight);
  first.Brush = {kReportWhite, kFillSolid};
  first.Enabled = false;
  if (halves) {
    ReportShape& second = *column.HalfFrames[1];
    second.SetBounds(second.Left, fullHeight * 0.5 + 2, second.Width, fullHeight * 0.5);
    second.Brush = {kReportWhite, kFillSolid};
    second.Enabled = false;
  }
  for (std::size_t l = 0; l < column.Lines.size(); ++l) {
    ClearPrintedLine(column.Lines[l]);
    // Lines are cleared and placed even for columns past the week, so no text of the previous row
    // is left.
    PlaceLineInTable(column.Lines[l], 0, 2 + CurrentRecord, 1 + g, static_cast<int>(l));
  }
  // Frames stay disabled here, so a column beyond the week prints empty.
  if (HoursShown <= 0 || g / HoursShown >= Days()) return;
  const int day = g / HoursShown;
  // a is the half-hour index of the column's first half: FirstHour 3 and offset 1 give 6, its
  // second half 7.
  const int a = 2 * (g % HoursShown + layout_.FirstHour - 1);
  const int entity = Entity();
  const int dayStart = day * model.Parameters.CellsPerDay();
  // The resource's occupancy for this day, indexed by half hour.
  const int32_t* occupancy = model.Resources(kind_).Grids[entity].data() + dayStart;
  const int textFirst = FindCellTextAt(model, day, a, kind_, entity);
  const int textSecond = FindCellTextAt(model, day, a + 1, kind_, entity);
  first.Enabled = true;
  const TimetablePrint print = Print();
  FillHalfHour(print, column.Lines, {entity, day, a, occupancy[a], textFirst, 0, linesFirstHalf_},
               letters_);
  if (!halves) return;
  // With no text in the second half and the same assignments in both halves, the first frame
  // covers the whole hour and the second half prints nothing.
  const bool oneHour = textSecond < 0 && RingsSameAssignments(model, occupancy[a], occupancy[a + 1],
                                                              dayStart + a, dayStart + a + 1) != 0;
  if (oneHour) {
    first.Height = fullHeight;
    return;
  }
  column.HalfFrames[1]->Enabled = true;
  FillHalfHour(
      print, column.Lines,
      {entity, day, a + 1, occupancy[a + 1], textSecond, linesFirstHalf_, linesSecondHalf_},
      letters_);
}

int TFormHorarios::FillCellLine(int session, int day, int line, int halfHour) {
  if (StripColumns < 1 || HoursShown < 1) return -2;
  // Maps a day and half hour to a week column, e.g. 6 hours a day, FirstHour 3, day 1, half hour 8
  // gives 6+4-3+1 = 8.
  const int g = day * HoursShown + halfHour / 2 - layout_.FirstHour + 1;
  // The double modulo keeps the index in range when g is negative, e.g. -1 with 8 columns gives
  // column 7.
  StripColumn& column = columns_[((g % StripColumns) + StripColumns) % StripColumns];
  // -2 comes back without filling anything when there is no resource or no such line.
  if (Entity() < 0 || !IsReal(line, static_cast<int>(column.Lines.size()))) return -2;
  return FillPrintedLine(Print(), column.Lines[line],
                         {session, Entity(), day, halfHour, line, letters_});
}

}  // namespace zuriplan
