#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// Picked numbers read from a text file: the first line, items separated by ";" (as in
// 3;17;22;48). Later lines are ignored.
namespace NumbersFile
{

// The numbers of the line in item order: each item's leading number cut toward zero. Items
// without a number, or whose number is 0, are skipped; each item taken writes the debug line
// "Numero: " and the item as written. Numbers outside 1..55 are left out after their line.
std::vector<qint64> NumeriDaRiga(const QString& line);

// The numbers of the file's first line; none when the file cannot be opened or read.
std::optional<std::vector<qint64>> Leggi(const QString& path);

}  // namespace NumbersFile
