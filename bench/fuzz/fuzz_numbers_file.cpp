// A picked-numbers file chosen by the user: its first line read as the builder reads it.
// Every number given to the board is one of its 55 numbers.
#include "fuzz_support.h"

#include "builder/numbers_file.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::SilenceDebugLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = Fuzz::ScratchFile(QStringLiteral("numeri.csv"));
    QFile file(path);
    Fuzz::Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                      file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                          static_cast<qint64>(size),
                  "the input file is written");
    file.close();

    const std::optional<std::vector<qint64>> numeri = NumbersFile::Leggi(path);
    Fuzz::Require(numeri.has_value(), "a readable file is read");
    for (qint64 n : *numeri)
        Fuzz::Require(n >= 1 && n <= 55, "a number read is one of the 55");

    // The bytes as one line: at most one number per item, each a number of the board.
    const QString text = Fuzz::Text(data, size);
    const std::vector<qint64> riga = NumbersFile::NumeriDaRiga(text);
    Fuzz::Require(static_cast<qsizetype>(riga.size()) <= text.count(u';') + 1, "at most one number per item");
    for (qint64 n : riga)
        Fuzz::Require(n >= 1 && n <= 55, "a number read is one of the 55");
    return 0;
}
