// What the widget tests share: small work tables in a fresh folder (assignment lines with their
// grid layout, subject names), keys typed into a widget, and the widget shown as the user finds it.
#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>
#include <QtTest/QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/scripted_host.h"
#include "platform/text/cp1252.h"
#include "platform/ui/dialog_texts.h"
#include "tests/dbf/dbf_test_support.h"
#include "tests/support/screenshot.h"

namespace zuriplan::dbf::testing {

using zuriplan::testing::ExpectShownWhole;
using zuriplan::testing::SaveScreenshot;

inline const std::string kHalf = "\xBD";  // "½" in the record

class UiTableTest : public DbfTest {
 protected:
  UiTableTest() {
    MakeTable("asig",
              {FieldDef::SmallInt("N"), FieldDef::Character("ASIG", 4),
               FieldDef::Character("GRUP", 4), FieldDef::Character("PROF", 4),
               FieldDef::Character("NALUM", 3), FieldDef::Character("NHORAS", 3),
               FieldDef::Character("TIPO", 1), FieldDef::SmallInt("ID")},
              {{1.0, std::string("MAT"), std::string("1A"), std::string("P1"), std::string("25"),
                std::string("4"), std::string(" "), 0.0},
               {2.0, std::string("LEN"), std::string("1A"), std::string("P2"), std::string("25"),
                std::string("3"), std::string("G"), 1.0},
               {3.0, std::string("HIS"), std::string("1B"), std::string("P1"), std::string("20"),
                std::string("2"), std::string(" "), 2.0},
               {4.0, std::string("ING"), std::string("1B"), std::string("P3"), std::string("20"),
                "1" + kHalf, std::string("B"), 3.0}});
    MakeTable("nomasg", {FieldDef::Character("ABREV", 4), FieldDef::Character("NOMBRE", 40)},
              {{std::string("MAT"), Utf8ToCp1252("Matemáticas")},
               {std::string("LEN"), Utf8ToCp1252("Lengua castellana")},
               {std::string("HIS"), Utf8ToCp1252("Historia")},
               {std::string("ING"), Utf8ToCp1252("Inglés")},
               {std::string("FIS"), Utf8ToCp1252("Física")}});
    asig = NewTable("asig");
    asig->SetIndexDefs({IndexDef::OnField("N"), IndexDef::OnField("ASIG")});
    asig->Open();
    asig->SetIndexName("N");
    asig->SetDisplayFields({{.Name = "N", .Title = "Nº"},
                            {.Name = "ASIG", .Title = "Asig."},
                            {.Name = "GRUP", .Title = "Grupo"},
                            {.Name = "PROF", .Title = "Prof."},
                            {.Name = "NALUM", .Title = "Nº~Alum", .EditMask = "#[#][#]"},
                            {.Name = "NHORAS", .Title = "Nº~Hor", .EditMask = "*3[#,½]"},
                            {.Name = "TIPO", .Title = "Tipo~Hora"},
                            {.Name = "ID", .Visible = false}});
    asig->First();
  }

  // The table's texts of a field in its current order, in UTF-8.
  std::vector<std::string> Texts(const std::string& field) {
    std::vector<std::string> texts;
    for (const std::string& text : Column(*asig, field)) texts.push_back(Cp1252ToUtf8(text));
    return texts;
  }

  ScriptedHost host;
  DialogTexts texts;
  std::unique_ptr<Table> asig;
};

// Types text into the widget with the keyboard focus inside top, one key event per character.
inline void TypeText(QWidget& top, const QString& text) {
  for (QChar character : text) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClicks(
        target != nullptr && (target == &top || top.isAncestorOf(target)) ? target : &top,
        QString(character));
  }
}

inline void PressKey(QWidget& top, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  QTest::keyClick(target != nullptr && (target == &top || top.isAncestorOf(target)) ? target : &top,
                  key, modifiers);
  // An editor's Enter commits through a queued call.
  QApplication::processEvents();
}

// Shows the widget as the active window with the focus, as a user would find it.
inline void ShowActive(QWidget& widget) {
  widget.show();
  widget.activateWindow();
  widget.setFocus();
  QApplication::processEvents();
}

}  // namespace zuriplan::dbf::testing
