/*
 * Builds the menu bar from the static kMenus table. Each menu and item gets its table name as
 * object name and its shortcut from the table, and an item whose text is "-" becomes a separator.
 * The quit item gets the platform quit role, and every non-separator Edit item is bound by name to
 * its EditCommands function. All other items stay unbound, for the main window to find through
 * Item.
 */
#include "app/main_menu_bar.h"

#include "app/edit_commands.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>

namespace {

struct ItemSpec {
    const char* name;
    const char* text;  // "-" is a separator
    const char* shortcut;
};

struct MenuSpec {
    const char* name;
    const char* text;
    std::initializer_list<ItemSpec> items;
};

// Order in the table is order on screen, for the menus and for the items within each.
const MenuSpec kMenus[] = {
    {"FileMenu", "&File", {{"FileQuit", "E&xit", ""}}},
    {"EditMenu",
     "&Edit",
     {{"EditUndo", "&Undo", "Ctrl+Z"},
      {"EditSeparator1", "-", ""},
      {"EditCut", "Cu&t", "Ctrl+X"},
      {"EditCopy", "&Copy", "Ctrl+C"},
      {"EditPaste", "&Paste", "Ctrl+V"},
      {"EditClear", "&Delete", ""},
      {"EditSeparator2", "-", ""},
      {"EditSelectAll", "Select &All", "Ctrl+A"}}},
    {"mnuStatistiche",
     "&Statistiche",
     {{"mnuStatsFreqAmbi", "Frequenza Ambi", ""},
      {"mnuStatsFreqTerni", "Frequenza Terni", ""},
      {"mnuStatsFreqGemelli", "Frequenza Gemelli", ""},
      {"mnuStatsSep1", "-", ""},
      {"mnuStatsCronomiaFreq", "Cronomia Frequenze", ""},
      {"mnuStatsCronomiaRit", "Cronomia Ritardi", ""},
      {"mnuStatsSep2", "-", ""},
      {"mnuStatsAndamentoNumeri", "Andamento dei numeri nel tempo", ""},
      {"mnuStatsNumeriInUscitaRit", "Andamento dei ritardi per numero", ""},
      {"mnuStatsSep3", "-", ""},
      {"mnuStatsPronNumRit", "Pronostico numeri in base ai ritardi", ""},
      {"mnuStatsPronNumSpia", "Pronostico numeri Spia e Simpatici", ""}}},
    {"mnuHelp",
     "&Help",
     {{"mnuVideoTutorial", "Guida per iniziare", ""},
      {"mnuGuidaAiSistemi", "Guida ai sistemi", ""},
      {"mnuGuidaAgliAlgoritmi", "Guida agli algoritmi", ""},
      {"mnuGuidaVerificaSistema", "Guida per verificare un sistema", ""},
      {"mnuGuidaMatrici", "Guida alle matrici", ""},
      {"mnuGuidaSettingStampante", "Guida per settare la stampante", ""},
      {"mnuGuidaStatistiche", "Guida alle statistiche", ""},
      {"UntitledSeparator", "-", ""},
      {"mnuSitoWeb", "Visita il sito web...", ""},
      {"mnuSep2", "-", ""},
      {"mnuInfoSu", "Informazioni su...", ""}}},
};

// The standard edit commands act on the text field that has the focus.
void bindEditCommand(QAction* item)
{
    const QString name = item->objectName();
    // The name is captured by value and compared at each trigger; a name not listed here does
    // nothing.
    QObject::connect(item, &QAction::triggered, item, [name] {
        if (name == QLatin1String("EditUndo"))
            EditCommands::Undo();
        else if (name == QLatin1String("EditCut"))
            EditCommands::Cut();
        else if (name == QLatin1String("EditCopy"))
            EditCommands::Copy();
        else if (name == QLatin1String("EditPaste"))
            EditCommands::Paste();
        else if (name == QLatin1String("EditClear"))
            EditCommands::Delete();
        else if (name == QLatin1String("EditSelectAll"))
            EditCommands::SelectAll();
    });
}

}  // namespace

MainMenuBar::MainMenuBar(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MainMenuBar"));
    for (const MenuSpec& menuSpec : kMenus) {
        QMenu* menu = addMenu(QString::fromUtf8(menuSpec.text));
        menu->setObjectName(QString::fromLatin1(menuSpec.name));
        // The menu's own action gets the same name, so Item can also find the menu itself by name.
        menu->menuAction()->setObjectName(QString::fromLatin1(menuSpec.name));
        for (const ItemSpec& itemSpec : menuSpec.items) {
            const QString text = QString::fromUtf8(itemSpec.text);
            // Separators get names and shortcuts too, as every table row does.
            QAction* item = text == QLatin1String("-") ? menu->addSeparator() : menu->addAction(text);
            item->setObjectName(QString::fromLatin1(itemSpec.name));
            // An empty shortcut string gives an empty key sequence, so the item has no shortcut.
            item->setShortcut(QKeySequence(QString::fromLatin1(itemSpec.shortcut)));
            if (item->objectName() == QLatin1String("FileQuit"))
                item->setMenuRole(QAction::QuitRole);
            else if (menu->objectName() == QLatin1String("EditMenu") && !item->isSeparator())
                bindEditCommand(item);
        }
    }
}

// findChild searches the menus recursively and returns a single match, so names must be unique
// across all menus to reach the intended item.
QAction* MainMenuBar::Item(const QString& name) const { return findChild<QAction*>(name); }
