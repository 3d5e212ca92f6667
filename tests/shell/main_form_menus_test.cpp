/*
 * Checks the menus and hints of a freshly opened main window: the items' names, captions and
 * shortcuts, unique access letters within each menu bar, the handlers behind several items, and
 * how a button's status tip reaches the status line. Each test calls Open itself, because the
 * fixture opens nothing on its own.
 */
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QStatusTipEvent>
#include <QToolButton>
#include <map>

#include "platform/ui/status_line.h"
#include "tests/shell/main_form_fixture.h"

namespace zuriplan::testing {
namespace {

// One expected menu item: its object name, its caption with & before the access letter, and its
// shortcut, which is empty when the item has none.
struct ItemCase {
  const char* Name;
  const char* Caption;
  QKeySequence Shortcut;
};

// The items whose name, caption or key a language file or the user's habits depend on.
const ItemCase kItems[] = {
    {"MNuevosdatos0", "&Nuevos datos", {}},
    {"MHistoria0", "Historia", {}},
    {"MImportarDatosGestionM10",
     "Importar datos procedentes de Doravel (año 2.001 y anteriores) ",
     {}},
    {"MSalir", "Sal&ir", {}},
    {"MConfigurarplantillas0", "&Configurar plantillas", {}},
    {"MNuevaSol", "N&ueva Solución", {}},
    {"MImportardatosGestionM1",
     "Importar datos procedentes de Doravel (año 2.001 y anteriores) ",
     {}},
    {"MSalir1", "Sal&ir", {}},
    {"MCortar", "Cor&tar", QKeySequence(Qt::CTRL | Qt::Key_X)},
    {"MCopiar", "&Copiar", QKeySequence(Qt::CTRL | Qt::Key_C)},
    {"MPegar", "&Pegar", QKeySequence(Qt::CTRL | Qt::Key_V)},
    {"MBorrar", "&Borrar", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
    {"MInsertar", "&Inserta línea", QKeySequence(Qt::Key_Insert)},
    {"MSuprimirLinea", "&Suprimir línea", QKeySequence(Qt::CTRL | Qt::Key_S)},
    {"MRecuperarLinea", "&Recuperar línea", QKeySequence(Qt::CTRL | Qt::Key_R)},
    {"MFiltro", "&Filtro", QKeySequence(Qt::CTRL | Qt::Key_F)},
    {"MBuscar", "B&uscar", QKeySequence(Qt::CTRL | Qt::Key_U)},
    {"MPonerActual", "Sesión &actual (de lista de no colocadas)", {}},
    {"MReorganizarAutomat", "&Reorganizar automáticamente", {}},
    {"MExportarHorariosGestion1", "Exportar horarios para Doravel (año 2.002) ", {}},
    {"MConfigurarPlantillas", "Configurar &plantillas", {}},
    {"MAcercaDe", "&Acerca de...", {}},
};

// Captions are compared exactly, so trailing spaces in them matter.
TEST_F(MainFormTest, MenuItemsCarryTheirNamesCaptionsAndKeys) {
  Open();
  for (const ItemCase& item : kItems) {
    SCOPED_TRACE(item.Name);
    auto* action = Component<QAction>(item.Name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QString::fromUtf8(item.Caption));
    EXPECT_EQ(action->shortcut(), item.Shortcut);
  }
  // The help file of the original platform cannot exist here.
  for (const char* help : {"MContenidos0", "MComoUsarAyuda0", "MContenidos", "MComoUsar"})
    EXPECT_EQ(form->findChild<QAction*>(help), nullptr) << help;
}

// The letter after a single "&", lower case; none when the caption has none.
QChar Mnemonic(const QString& caption) {
  // A doubled && stands for a literal ampersand and is stepped over. A & at the very end has no
  // letter after it, so it yields none. For example, "Sal&ir" gives 'i' and "Sur && Este" gives
  // none.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1].toLower();
    ++i;
  }
  return {};
}

// Groups each bar's menus by access letter and fails on any letter shared by two menus. Menus
// without a letter are left out.
TEST_F(MainFormTest, EveryMenuOfABarHasAHotKeyOfItsOwn) {
  Open();
  for (const char* bar : {"MenuInicio", "MenuDatos"}) {
    SCOPED_TRACE(bar);
    std::map<QChar, QStringList> menus;
    for (const QAction* menu : Component(bar)->actions())
      if (!Mnemonic(menu->text()).isNull()) menus[Mnemonic(menu->text())] << menu->text();
    for (const auto& [key, captions] : menus)
      EXPECT_EQ(captions.size(), 1) << captions.join(", ").toStdString();
  }
  // "Exportar" is offered among the solutions, with its hint.
  auto* exports = Component<QMenu>("MExportar");
  EXPECT_TRUE(Component<QMenu>("MSoluciones")->actions().contains(exports->menuAction()));
  EXPECT_EQ(exports->menuAction()->statusTip(), "Exporta datos y soluciones a archivos dbase");
}

TEST_F(MainFormTest, MenuItemsRunTheirHandlers) {
  TMainForm& window = Open();
  window.show();

  // The auto-reorganize item starts checked, so triggering it turns the model flag off.
  ASSERT_TRUE(Component<QAction>("MReorganizarAutomat")->isChecked());  // the default
  Component<QAction>("MReorganizarAutomat")->trigger();
  EXPECT_EQ(window.Model().Flags.AutoReorganize, 0);

  // Sync is on after every start, so triggering the item turns it off. The check box and the item
  // then follow each other both ways.
  Component<QAction>("MSincro")->trigger();
  EXPECT_EQ(window.ProgramSettings().SyncViews, 0);
  EXPECT_FALSE(Component<QCheckBox>("CBSincro")->isChecked());
  Component<QCheckBox>("CBSincro")->click();
  EXPECT_EQ(window.ProgramSettings().SyncViews, 1);
  EXPECT_TRUE(Component<QAction>("MSincro")->isChecked());

  // Both template items lead to the same service call, so it is recorded twice.
  for (const char* templates : {"MConfigurarplantillas0", "MConfigurarPlantillas"})
    Component<QAction>(templates)->trigger();
  EXPECT_EQ(std::count(services.Calls.begin(), services.Calls.end(), "ConfigureTemplates"), 2);

  window.OpenSolutionFrame();
  Component<QAction>("MMarcoSoluciones")->trigger();
  // Slot 0 is already in use, so the frames item opens its frame in slot 1.
  EXPECT_TRUE(window.SlotInUse(1));

  Component<QAction>("MSalir1")->trigger();
  EXPECT_FALSE(window.isVisible());
}

// The button's short hint is its tool tip and its long hint is its status tip. A status tip event
// puts the long hint into panel 0 of the status line.
TEST_F(MainFormTest, HintsGiveTheToolTipAndTheStatusLineText) {
  Open();
  auto* button = Component<QToolButton>("SpeedButtonCopiaClip");
  EXPECT_EQ(button->toolTip(), "Copiar");
  EXPECT_EQ(button->statusTip(), "Copiar horarios en el prortapapeles de Windows");

  QStatusTipEvent hover(button->statusTip());
  QApplication::sendEvent(button, &hover);
  EXPECT_EQ(Component<StatusLine>("StatusLine")->PanelText(0),
            "Copiar horarios en el prortapapeles de Windows");
}

}  // namespace
}  // namespace zuriplan::testing
