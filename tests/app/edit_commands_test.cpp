/*
 * Checks that the main menu bar's edit items, triggered by name through Item, act on whichever
 * text field holds the focus; the expected texts follow from what the line edit's cut puts on the
 * clipboard.
 */
#include "app/main_menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(EditCommands, MenuItemsActOnTheFocusedTextField)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* line = new QLineEdit(QStringLiteral("ambo"));
    auto* text = new QPlainTextEdit(QStringLiteral("terno"));
    layout->addWidget(line);
    layout->addWidget(text);
    MainMenuBar bar;
    window.show();
    window.activateWindow();
    const auto run = [&bar](const char* item) { bar.Item(QLatin1String(item))->trigger(); };

    line->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), line);
    run("EditSelectAll");
    run("EditCut");
    EXPECT_EQ(line->text(), QString());
    run("EditPaste");
    run("EditPaste");
    EXPECT_EQ(line->text(), QStringLiteral("amboambo"));
    // Undo takes back only the second paste, so "amboambo" goes back to "ambo".
    run("EditUndo");
    EXPECT_EQ(line->text(), QStringLiteral("ambo"));

    text->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), text);
    run("EditSelectAll");
    // Clear empties the field without touching the clipboard, so the paste below still brings the
    // "ambo" cut from the line edit, which stays as it was.
    run("EditClear");
    EXPECT_EQ(text->toPlainText(), QString());
    run("EditPaste");
    EXPECT_EQ(text->toPlainText(), QStringLiteral("ambo"));
    EXPECT_EQ(line->text(), QStringLiteral("ambo"));
}
