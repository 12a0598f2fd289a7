#pragma once

// The standard edit commands of the "&Edit" menu, acting on the text field that has the focus
// (a line edit or a text edit); without such a field they do nothing.
namespace EditCommands {

void Undo();
void Cut();
void Copy();
void Paste();
void Delete();
void SelectAll();

}  // namespace EditCommands
