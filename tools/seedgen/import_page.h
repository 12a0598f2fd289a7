#pragma once

#include <QString>

class QTextStream;

// quintaroll-seedgen --archive FILE --import-page PAGE: imports the draws of a saved
// draw-archive page into an archive file with the program's own draw import. Prints how
// many draws were stored and skipped; returns the process exit code.
int ImportPageIntoArchive(const QString& archivePath, const QString& pagePath, QTextStream& out, QTextStream& err);
