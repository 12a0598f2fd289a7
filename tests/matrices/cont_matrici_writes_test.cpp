/*
 * Runs every write action of the matrix page against every forced write failure and checks three
 * things after each one. The failure must be reported under the action's title together with its
 * reason. The rows of the four system and matrix tables must be unchanged. The page must still
 * show the stored name, three grid rows and the selected column. Each pairing of failure and
 * action gets a new MatriciPage holding a nine-number matrix with three columns, so nothing one
 * case does carries into the next.
 */
#include "db/user_store.h"
#include "matrici_page_fixture.h"
#include "support/fake_file_dialogs.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "ui/cust_button.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

// These are the tables whose rows are compared before and after each failed action, so a partial
// write to any of them shows up as a difference.
const QStringList kTabelle{QStringLiteral("SS01_SISTEMI"), QStringLiteral("SS02_COLONNE"),
                           QStringLiteral("SS03_SISTEMI_MATRICE"), QStringLiteral("SS04_MATRICE")};

}  // namespace

// Every write of the page that fails says so, with the reason (a full disk said as such), and
// leaves the stored rows as they were and the page showing them.
TEST(contMatriciWrites, AFailedWriteIsToldAndNothingChanges)
{
    TempFolder folder;
    const QString file = folder.file(QStringLiteral("colonne.csv"));
    // Two well-formed lines give the import action columns to write, so the import reaches the
    // database before the failure stops it.
    WriteFileBytes(file, "1,2,3,4,5\r\n2,3,4,5,6\r\n");
    // Each entry pairs the title the failure message must carry with the steps that lead to one
    // write. Both move buttons share the same title.
    const struct {
        const char* titolo;
        std::function<void(MatriciPage&)> azione;
    } azioni[] = {
        {"Nuovo sistema", [](MatriciPage& m) { m.page.cmdNuovoSistema->Push(); }},
        {"Salva sistema",
         [](MatriciPage& m) {
             // The name is changed first, so the save has a difference to write and the final
             // check can see that the field went back to the stored name.
             m.page.txtNome->setText(QStringLiteral("cambiato"));
             m.page.cmdSalvaSistema->Push();
         }},
        {"Elimina Sistema Matrice", [](MatriciPage& m) { m.page.cmdEliminaSistema->Push(); }},
        {"Nuova colonna", [](MatriciPage& m) { m.page.cmdNuovaColonna->Push(); }},
        {"Salva colonna",
         [](MatriciPage& m) {
             m.page.txtNum1->setText(QStringLiteral("9"));
             m.page.cmdSalvaColonna->Push();
         }},
        {"Sposta colonna", [](MatriciPage& m) { m.page.cmdSu->Push(); }},
        {"Sposta colonna", [](MatriciPage& m) { m.page.cmdGiu->Push(); }},
        {"Elimina colonna", [](MatriciPage& m) { m.page.cmdEliminaColonna->Push(); }},
        {"Importa Colonne da file CSV",
         [&file](MatriciPage& m) {
             FakeFileDialogs files(file);
             m.page.cmdImpColDaFile->Push();
         }},
        {"Salva nei Sistemi Salvati",
         [](MatriciPage& m) {
             // Nine numbers are picked to match the matrix's total of nine, so the development
             // goes through and the save reaches its write.
             Pick(m.page, {3, 8, 15, 22, 30, 41, 50, 51, 52});
             m.page.cmdSviluppo->Push();
             AnswerNameDialog(QStringLiteral("sviluppo"));
             m.page.cmdSalvaSviluppo->Push();
         }},
    };
    for (const ScritturaImpossibile& guasto : kScrittureImpossibili) {
        for (const auto& a : azioni) {
            const std::string caso = std::string(a.titolo) + ", " + guasto.nome;
            MatriciPage m;
            // Questions the page asks are answered yes through the fake, so actions that ask
            // before writing go on to the write.
            m.dialogs.answer = true;
            const qint64 matrice = m.Matrice(QStringLiteral("nove"), 9, 3);
            for (int i = 0; i < 3; ++i)
                m.Colonna(matrice, i + 1, {i + 1, i + 2, i + 3, i + 4, i + 5});
            m.page.RefreshData(matrice, {});
            // Row 1 is the column stored at position 2, {2,3,4,5,6}, which the five fields must
            // still show at the end.
            m.page.grdColonne->SelectRow(1);
            // The snapshot is taken before the failure is forced, so any difference can only come
            // from the action.
            const QString stored = m.database.Rows(kTabelle);
            (m.database.*guasto.forza)();

            // Each action runs with the store already refusing writes.
            a.azione(m);
            ExpectScritturaFallitaDetta(m.dialogs.calls, QString::fromUtf8(a.titolo), guasto.motivo, caso);
            EXPECT_EQ(m.database.Rows(kTabelle), stored) << caso;
            // The page shows what is stored: the header and the column as they were.
            EXPECT_EQ(m.page.txtNome->text(), QStringLiteral("nove")) << caso;
            // The grid must still list all three stored columns, with nothing added or removed.
            EXPECT_EQ(m.page.grdColonne->RowCount(), 3) << caso;
            EXPECT_EQ(m.Fields(), (QStringList{"2", "3", "4", "5", "6"})) << caso;
        }
    }
}
