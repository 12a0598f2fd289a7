#include "benchmark.h"

#include "bench_connections.h"
#include "printing/fake_print_dialogs.h"
#include "printing/m_stampa.h"
#include "support/fake_dialogs.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Columns numbered from 1, each of five numbers spread over the slip.
QList<ClsColonna> colonne(int count)
{
    QList<ClsColonna> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append(ColonnaOrdinata(i + 1, {1 + i % 11, 12 + i % 11, 23 + i % 11, 34 + i % 11, 45 + i % 11}));
    return list;
}

// The slips of the columns printed to a PDF file of the slip's size, the pages of the print
// dialog's range only (none: all), the question on a long print answered yes. The seconds the
// print took; none when it wrote no file.
std::optional<double> stampa(const QList<ClsColonna>& list, const QPageRanges& pages, const QString& pdf)
{
    FakePrintDialogs dialogs(pdf, QPageLayout(QPageSize(QSizeF(100, 225), QPageSize::Millimeter, QString(),
                                                        QPageSize::ExactMatch),
                                              QPageLayout::Portrait, QMarginsF()));
    dialogs.pages = pages;
    FakeDialogs yes(true);
    mStampa::VirtualRidotte = &list;
    QElapsedTimer timer;
    timer.start();
    mStampa::StampaSchedine(1, true);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    mStampa::VirtualRidotte = nullptr;
    if (QFileInfo(pdf).size() == 0)
        return std::nullopt;
    return seconds;
}

// The slips of `count` columns printed as `stampa` prints them, with the calibration of a new
// user database. One slip is printed first, untimed: the first print of a process pays once for
// what printing sets up, which a session's later prints do not, and the figure is such a print.
std::optional<double> stampaSchedine(int count, const QPageRanges& pages)
{
    QTemporaryDir folder;
    ConnessioniBenchmark connessioni;
    if (!connessioni.NuovoUtente(folder)
        || !stampa(colonne(5), QPageRanges(), folder.filePath(QStringLiteral("prova.pdf"))))
        return std::nullopt;
    return stampa(colonne(count), pages, folder.filePath(QStringLiteral("schedine.pdf")));
}

}  // namespace

// Printing 2,000 slips (10,000 columns) to a PDF file.
QUINTAROLL_BENCHMARK(print_slips_s_2000, "s")
{
    return stampaSchedine(10000, QPageRanges());
}

// Printing the first slip only, by the print dialog's range, of a system of 3,478,761 columns.
QUINTAROLL_BENCHMARK(print_first_slip_of_695753_ms, "ms")
{
    QPageRanges first;
    first.addPage(1);
    const std::optional<double> seconds = stampaSchedine(3478761, first);
    return seconds ? std::optional<double>(*seconds * 1000) : std::nullopt;
}
