// The room choice dialog "Seleccionar aula": says why a room is wanted, lists the free rooms of
// the line's pattern and takes the room typed. With no free room only "Cancelar" remains.
#pragma once

#include <QDialog>
#include <functional>

#include "solution/editing_seams.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zuriplan {

inline constexpr int kRoomTextLength = 10;  // characters EditAula takes

class TFormSelecAula : public QDialog {
  Q_OBJECT

 public:
  explicit TFormSelecAula(QWidget* parent = nullptr);

  // Shows the texts; hides the typing and OK when only cancelling is possible.
  void ShowTexts(const RoomChoiceTexts& texts);
  QString TypedRoom() const;

 private:
  void BuildComponents();

  // Components.
  QLabel* labAulaActual = nullptr;
  QLabel* labAulasDisp = nullptr;
  QLabel* LEscriba = nullptr;
  QLabel* LAula = nullptr;
  QLineEdit* EditAula = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;
};

// Asks each room choice in a fresh TFormSelecAula, translated and centred on the screen.
class RoomChoiceDialogs : public RoomChooser {
 public:
  RoomChoiceDialogs(QWidget* owner, std::function<void(QWidget&)> translate,
                    std::function<int(QDialog&)> exec)
      : owner_(owner), translate_(std::move(translate)), exec_(std::move(exec)) {}
  std::optional<std::string> ChooseRoom(const RoomChoiceTexts& texts) override;

 private:
  QWidget* owner_;
  std::function<void(QWidget&)> translate_;
  std::function<int(QDialog&)> exec_;
};

}  // namespace zuriplan
