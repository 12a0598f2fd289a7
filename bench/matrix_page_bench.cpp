#include "benchmark.h"

#include "bench_connections.h"
#include "db/user_store.h"
#include "matrices/cont_matrici.h"
#include "memory_growth.h"
#include "support/fake_dialogs.h"
#include "support/fake_file_dialogs.h"
#include "ui/cust_button.h"
#include "ui/list_grid.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <memory>
#include <vector>

// The matrix page with a matrix of 3,000,000 columns: importing them from a file of about
// 45 MB, and the page's load of them when it is first shown, in time and in memory.
namespace {

constexpr qint64 kColonne = 3000000;

// The first `count` columns of five out of 55, in lexical order.
std::vector<ClsColonna> Combinazioni(qint64 count)
{
    std::vector<ClsColonna> colonne;
    colonne.reserve(static_cast<size_t>(count));
    std::array<qint64, 5> c{1, 2, 3, 4, 5};
    while (static_cast<qint64>(colonne.size()) < count) {
        colonne.push_back(ColonnaOrdinata(static_cast<qint64>(colonne.size()) + 1, c));
        int k = 4;
        while (k >= 0 && c[static_cast<size_t>(k)] == 51 + k)
            --k;
        ++c[static_cast<size_t>(k)];
        for (int j = k + 1; j < 5; ++j)
            c[static_cast<size_t>(j)] = c[static_cast<size_t>(j - 1)] + 1;
    }
    return colonne;
}

// A fresh user database in the folder, uDB() connected to it as the program connects it at
// start, holding one matrix for 55 numbers; its key, or -1.
qint64 NuovoDatabase(ConnessioniBenchmark& connessioni, const QTemporaryDir& folder)
{
    if (!connessioni.NuovoUtente(folder))
        return -1;
    SS03_SISTEMI_MATRICE matrice;
    matrice.SS03_NOME = QStringLiteral("Grande");
    matrice.SS03_TOT_NUMERI = 55;
    matrice.SS03_GARANZIA_DEL = 2;
    matrice.SS03_GARANZIA_CON = 2;
    qint64 key = -1;
    return userDB::Insert_SS03(matrice, &key) ? key : -1;
}

// The user database with the matrix of kColonne columns stored, made once for the benchmarks
// of the page's start, which each connect uDB() to it anew.
bool MatriceGrande(ConnessioniBenchmark& connessioni)
{
    static QTemporaryDir folder;
    static const bool fatta = [&] {
        const qint64 key = NuovoDatabase(connessioni, folder);
        return key > 0 && userDB::Insert_SS04_Importa(key, Combinazioni(kColonne));
    }();
    return fatta && connessioni.Utente(folder);
}

struct Avvio {
    double secondi = 0.0;
    std::optional<double> mb;
    int righe = 0;
};

// The page as the user first sees it: the list reloaded, the first matrix selected and its
// columns loaded (the start lists the matrices and leaves the columns for the page's showing).
// The memory is what the process gained from the reload on.
std::optional<Avvio> AvviaPagina()
{
    ConnessioniBenchmark connessioni;
    if (!MatriceGrande(connessioni))
        return std::nullopt;
    auto page = std::make_unique<contMatrici>();
    page->OpenPage();
    const CrescitaMemoria crescita;
    QElapsedTimer timer;
    timer.start();
    page->RefreshData(0, {});
    Avvio avvio;
    avvio.secondi = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    avvio.mb = crescita.ResidenteMB();
    avvio.righe = page->grdColonne->RowCount();
    return avvio;
}

}  // namespace

// Pressing "Importa colonne da file" with the file of kColonne columns chosen, until the
// grid shows them.
QUINTAROLL_BENCHMARK(matrix_import_s_3000000, "s")
{
    QTemporaryDir folder;
    ConnessioniBenchmark connessioni;
    const qint64 key = NuovoDatabase(connessioni, folder);
    if (key <= 0)
        return std::nullopt;
    const QString path = folder.filePath(QStringLiteral("colonne.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return std::nullopt;
        QByteArray bytes;
        for (const ClsColonna& c : Combinazioni(kColonne))
            bytes += QByteArray::number(c.Num1) + ',' + QByteArray::number(c.Num2) + ',' + QByteArray::number(c.Num3) +
                     ',' + QByteArray::number(c.Num4) + ',' + QByteArray::number(c.Num5) + "\r\n";
        file.write(bytes);
    }
    FakeDialogs dialogs;
    FakeFileDialogs files(path);
    contMatrici page;
    page.OpenPage();
    page.RefreshData(key, {});
    QElapsedTimer timer;
    timer.start();
    page.cmdImpColDaFile->Push();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (page.grdColonne->RowCount() != kColonne)
        return std::nullopt;
    return seconds;
}

QUINTAROLL_BENCHMARK(matrix_page_start_s_3000000, "s")
{
    const std::optional<Avvio> avvio = AvviaPagina();
    if (!avvio || avvio->righe != kColonne)
        return std::nullopt;
    return avvio->secondi;
}

// How much the process grew while the page loaded the matrix's columns.
QUINTAROLL_BENCHMARK(matrix_page_start_mb_3000000, "MB")
{
    const std::optional<Avvio> avvio = AvviaPagina();
    if (!avvio || avvio->righe != kColonne)
        return std::nullopt;
    return avvio->mb;
}
