// A colour sample: a shape filled with a background colour in a fill style, with a text label in
// the text colour inside it. The colour dialog and the two side panels show two of them, the
// second always solid.
#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;

namespace zuriplan {

namespace dbf {
class Table;
}

class ColourShape : public QWidget {
  Q_OBJECT

 public:
  // The shape and its label take the names given.
  ColourShape(const char* shapeName, const char* labelName, QWidget* parent = nullptr);

  // Windows colour values; a fill style outside 0..7 fills solid.
  void SetBrush(int32_t colour, int style);
  void SetBrushColour(int32_t colour);
  void SetTextColour(int32_t colour);
  int32_t BrushColour() const { return brushColour_; }
  int BrushStyle() const { return brushStyle_; }
  int32_t TextColour() const { return textColour_; }
  QLabel* Label() const { return label_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int32_t brushColour_ = 0xFFFFFF;
  int brushStyle_ = 0;
  int32_t textColour_ = 0x000000;
  QLabel* label_;
};

// The three colour values of a row.
struct RowColours {
  int32_t Background = 0xFFFFFF;
  int32_t Style = 0;
  int32_t Text = 0x000000;
};

// The colours of the current row of a table with COLORFONDO, ESTILOFOND and COLORFUENT; an empty
// colour field keeps the given colour.
RowColours ReadRowColours(dbf::Table& table, RowColours colours);

// A sample of two shapes: the first in the fill style, the second solid.
struct ColourSample {
  ColourShape* Styled = nullptr;
  ColourShape* Solid = nullptr;

  void Show(const RowColours& colours);
  // The current row's colours (see ReadRowColours); nothing for an empty table.
  void ShowRow(dbf::Table& table);
};

// The sample of the colour dialog and the subject panel, "ShapeMuestra" beside
// "ShapeMuestraSolido", laid out side by side in container.
ColourSample MakeColourSample(QWidget& container);

}  // namespace zuriplan
