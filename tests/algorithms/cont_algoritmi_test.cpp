/*
 * Drives the algorithm editor page through its widgets over a fresh user database. The Editor
 * fixture opens the page with a fake main window whose real builder page receives the algorithm
 * popup, inserts algorithms and rules straight through userDB, and reads back the lists, the popup
 * and the controls' enabled states. Buttons are pressed with Push; the name dialog is answered by
 * a zero-delay timer queued before the push, because the dialog is open only while Push runs.
 * FakeDialogs records the message dialogs shown and gives their answer.
 */
#include "algorithms/cont_algoritmi.h"
#include "archive/archive_grid.h"
#include "builder/algorithm_runner.h"
#include "builder/cont_crea_sistema.h"
#include "common/program_locale.h"
#include "db/user_store.h"
#include "support/fake_dialogs.h"
#include "support/locale_scope.h"
#include "support/page_layout.h"
#include "support/widget_events.h"
#include "ui/cust_button.h"
#include "ui/m_color.h"
#include "ui/page_host.h"
#include "ui/shortened_popup.h"
#include "ui/w_nome_algoritmo.h"
#include "user_store_fixture.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <vector>

namespace {

// The main window as the page sees it: a window for its dialogs and the builder page.
class FakeHost final : public PageHost {
public:
    // Parent of the page's dialogs; RispondiNome checks the name dialog is its child.
    QWidget window;
    // A real builder page, so the tests can read the algorithm popup the page fills.
    contCreaSistema builder;

    QWidget* HostWindow() override { return &window; }
    contStorico* PaginaStorico() override { return nullptr; }
    contCreaSistema* PaginaCreaSistema() override { return &builder; }
    contSistemiSalvati* PaginaSistemiSalvati() override { return nullptr; }
    contAlgoritmi* PaginaAlgoritmi() override { return nullptr; }
    contImpStampante* PaginaImpStampa() override { return nullptr; }
    contMatrici* PaginaMatrici() override { return nullptr; }
    void PushTab(Pagina) override {}
};

// The page opened over a fresh user database, as the main window opens it.
struct Editor {
    // Members are built in this order and torn down in reverse, so the database outlives the host
    // and the page.
    UserDatabase database;
    FakeHost host;
    contAlgoritmi page;
    // Counts of the page's two refresh signals.
    int afterRefresh = 0;
    int afterRefreshRegole = 0;

    Editor()
    {
        // Connected before OpenPage, so any emission while opening is counted too.
        QObject::connect(&page, &contAlgoritmi::AfterRefreshData, [this] { ++afterRefresh; });
        QObject::connect(&page, &contAlgoritmi::AfterRefreshDataRegole, [this] { ++afterRefreshRegole; });
        page.OpenPage();
        page.ParentWindow = &host;
    }

    qint64 Algoritmo(const QString& nome, const QString& descr = QStringLiteral("d"))
    {
        AL01_ALGORITMI rec;
        // A fixed date, so tests can compare the form the grid shows it in.
        rec.AL01_DATA = QDate(2026, 5, 4);
        rec.AL01_NOME = nome;
        rec.AL01_DESCR = descr;
        // Stays -1 when the insert fails, which EXPECT_TRUE reports.
        qint64 key = -1;
        EXPECT_TRUE(userDB::Insert_AL01(rec, &key));
        return key;
    }

    qint64 Regola(qint64 algoritmo, double pos, qint64 comando, qint64 tipo, qint64 dal = 1, qint64 al = 30)
    {
        AL02_REGOLE rec;
        rec.AL02_ID_AL01 = algoritmo;
        // The position is stored as a double; callers pass whole numbers, read back as integers by
        // Regole.
        rec.AL02_POS = pos;
        rec.AL02_COMANDO = comando;
        rec.AL02_TIPO = tipo;
        rec.AL02_DAL = dal;
        rec.AL02_AL = al;
        qint64 key = -1;
        EXPECT_TRUE(userDB::Insert_AL02(rec, &key));
        return key;
    }

    // Name column of the algorithm list, and texts of the builder's popup.
    QStringList Nomi() const
    {
        QStringList nomi;
        // Column 2 of the algorithm grid holds the name.
        for (int row = 0; row < page.grdAlgoritmi->RowCount(); ++row)
            nomi << page.grdAlgoritmi->CellText(row, 2);
        return nomi;
    }
    QStringList Popup() const
    {
        QStringList voci;
        for (int i = 0; i < host.builder.cboAlgoritmi->count(); ++i)
            voci << host.builder.cboAlgoritmi->itemText(i);
        return voci;
    }

    // The rules of the selected algorithm as listed: (key, position) in list order.
    std::vector<std::pair<qint64, qint64>> Regole() const
    {
        std::vector<std::pair<qint64, qint64>> list;
        for (int row = 0; row < page.grdRegole->RowCount(); ++row)
            list.emplace_back(page.grdRegole->CellText(row, 0).toLongLong(), page.grdRegole->CellText(row, 1).toLongLong());
        return list;
    }

    // Enabled states of: the four rule fields, Salva regola, Elimina regola, Sposta prima, Sposta dopo.
    std::vector<bool> StatoRegole() const
    {
        std::vector<bool> states;
        for (QWidget* control : std::initializer_list<QWidget*>{page.cboComando, page.cboTipologia, page.txtDal,
                                                                page.txtAl, page.cmdSalvaRegola, page.cmdEliminaRegola,
                                                                page.cmdSu, page.cmdGiu})
            states.push_back(control->isEnabled());
        return states;
    }

    // Answers the next name dialog: saves the name typed, or cancels when none is given.
    // Returns the proposed name through `proposto`.
    void RispondiNome(std::optional<QString> nome, QString* proposto)
    {
        // Fires from the event loop the dialog runs inside Push, so it must be queued before the
        // push.
        QTimer::singleShot(0, &host.window, [this, nome, proposto] {
            // findChild searches only the host window's descendants, so the dialog must be
            // parented there.
            auto* dialog = host.window.findChild<wNomeAlgoritmo*>();
            // A failed ASSERT here returns only from the lambda, not from the test.
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->parentWidget(), &host.window);
            *proposto = dialog->txtNome->text();
            if (nome) {
                dialog->txtNome->setText(*nome);
                dialog->cmdSalva->Push();
            } else {
                dialog->cmdClose->Push();
            }
        });
    }
};

// All eight rule controls off, as when no rule is selected.
const std::vector<bool> kTutteSpente(8, false);

// Shows the page at its layout size, laid out.
void Mostra(contAlgoritmi& page)
{
    page.show();
    page.resize(contAlgoritmi::kLayoutSize);
    // Lets pending show, layout and paint events run, so later grabs see the laid-out page.
    QApplication::processEvents();
}

void PerdeFuoco(QWidget* field)
{
    // A focus-out sent straight to the field runs its lose-focus handling without moving the real
    // focus.
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &event);
}

}  // namespace

TEST(contAlgoritmi, OpensWithItsColoursAndNothingToEdit)
{
    contAlgoritmi page;
    page.OpenPage();
    EXPECT_EQ(page.BackgroundColor(), mColor::WindowBackground());
    EXPECT_EQ(page.ln1->palette().color(QPalette::Window), mColor::WindowBorder());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(page.lbl(i)->palette().color(QPalette::WindowText), mColor::WindowBackText()) << i;
    EXPECT_EQ(page.lbl(7)->text(), QStringLiteral("Dal"));
    EXPECT_EQ(page.lbl(6)->text(), QStringLiteral("Al"));
    EXPECT_EQ(page.lbl(2)->text(), QStringLiteral("Nome"));
    // With no algorithm loaded, each of these editing controls is off and only the new-algorithm
    // button is on.
    for (QWidget* control : std::initializer_list<QWidget*>{page.txtNome, page.txtDescrizione, page.cmdSalvaAgoritmo,
                                                            page.cmdEliminaAlgoritmo, page.cmdNuovaRegola,
                                                            page.cboComando, page.txtDal, page.cmdGiu})
        EXPECT_FALSE(control->isEnabled()) << qPrintable(control->objectName());
    EXPECT_TRUE(page.cmdNuovoAlgoritmo->isEnabled());
    EXPECT_EQ(page.cboComando->count(), 4);
    EXPECT_EQ(page.cboTipologia->count(), 8);
    // The type popup also keeps the caption in the item's data.
    EXPECT_EQ(page.cboTipologia->itemData(5).toString(), QStringLiteral("Da pos. ritar. ultime estrazioni"));
    EXPECT_EQ(page.grdRegole->Content().ColumnCount(), 6);
}

TEST(contAlgoritmi, ControlsFollowTheirAnchorsAndTheLineStaysBetweenTheLists)
{
    contAlgoritmi page;
    page.OpenPage();
    page.show();
    page.resize(contAlgoritmi::kLayoutSize);
    EXPECT_EQ(page.grdAlgoritmi->geometry(), QRect(5, 25, 530, 450));
    // The separator ln1 runs from y 34 to 11 pixels above the page's bottom, so at layout size the
    // page is 700 high.
    EXPECT_EQ(page.ln1->geometry(), QRect(545, 34, 1, 700 - 11 - 34));

    // At 719 high the list grows the same 19 (450 to 469), and ln1 stays 10 pixels after the
    // list's end: 535 to 545 before, 595 to 605 now.
    page.resize(1260, 719);
    EXPECT_EQ(page.grdAlgoritmi->geometry(), QRect(5, 25, 590, 469));
    EXPECT_EQ(page.grdRegole->geometry(), QRect(618, 25, 637, 599));
    EXPECT_EQ(page.txtNome->geometry(), QRect(5, 521, 590, 28));
    EXPECT_EQ(page.txtDescrizione->geometry(), QRect(5, 576, 590, 100));
    // Salva shifts right by the list's 60 extra pixels (223 at layout size, in the buttons test
    // below), while Elimina stays at x 5.
    EXPECT_EQ(page.cmdSalvaAgoritmo->geometry(), QRect(283, 684, 150, 30));
    EXPECT_EQ(page.cmdEliminaAlgoritmo->geometry(), QRect(5, 684, 150, 30));
    EXPECT_EQ(page.lbl(0)->geometry(), QRect(5, 0, 400, 24));
    EXPECT_EQ(page.lbl(1)->geometry(), QRect(618, 0, 320, 24));
    EXPECT_EQ(page.txtAl->geometry(), QRect(1134, 648, 120, 28));
    EXPECT_EQ(page.ln1->geometry(), QRect(605, 34, 1, 719 - 11 - 34));
}

TEST(contAlgoritmi, WithoutAlgorithmsListAndPopupStayEmptyAndRowsStillAlternate)
{
    Editor e;
    // A stale item in the builder's popup goes with the refresh even though no algorithm is
    // listed.
    e.host.builder.cboAlgoritmi->addItem(QStringLiteral("designed"));
    e.page.RefreshData();

    EXPECT_EQ(e.page.grdAlgoritmi->RowCount(), 0);
    EXPECT_EQ(e.page.grdAlgoritmi->Content().ColumnCount(), 4);
    EXPECT_EQ(e.host.builder.cboAlgoritmi->count(), 0);
    EXPECT_EQ(e.host.builder.cboAlgoritmi->currentIndex(), -1);
    // An empty list raises no AfterRefreshData.
    EXPECT_EQ(e.afterRefresh, 0);
    EXPECT_FALSE(e.page.txtNome->isEnabled());
    EXPECT_FALSE(e.page.cmdNuovaRegola->isEnabled());
    EXPECT_EQ(e.StatoRegole(), kTutteSpente);

    Mostra(e.page);
    const QImage image = e.page.grdAlgoritmi->viewport()->grab().toImage();
    // Samples the middle of each empty row, 11 pixels below its top; even and odd rows take the
    // two colour values in turn.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(WidgetEvents::Pixel(image, image.width() / 2, row * ArchiveGrid::kRowHeight + 11),
                  row % 2 == 0 ? 0xFFFFFFu : 0xFFFBECu)
            << row;
}

TEST(contAlgoritmi, ListIsByNameAndTheBuilderOffersTheSameRowsTrimmed)
{
    Editor e;
    const qint64 zeta = e.Algoritmo(QStringLiteral("Zeta"));
    const qint64 alfa = e.Algoritmo(QStringLiteral("alfa"));
    e.Algoritmo(QStringLiteral("  Spazi  "));
    // Names need not be unique: the second Zeta is listed too.
    e.Algoritmo(QStringLiteral("Zeta"));
    e.Regola(zeta, 1, 2, 4, 3, 9);
    e.Regola(alfa, 1, 0, 1);
    e.page.RefreshData();

    // Ordinal order: the leading spaces sort first and the lowercase alfa after Zeta.
    EXPECT_EQ(e.Nomi(), (QStringList{QStringLiteral("  Spazi  "), QStringLiteral("Zeta"), QStringLiteral("Zeta"),
                                     QStringLiteral("alfa")}));
    // The popup drops the surrounding spaces that the grid keeps.
    EXPECT_EQ(e.Popup(), (QStringList{QStringLiteral("Spazi"), QStringLiteral("Zeta"), QStringLiteral("Zeta"),
                                      QStringLiteral("alfa")}));
    EXPECT_EQ(e.afterRefresh, 1);
    // Each popup item carries the grid row's tag as its data, so the builder gets the same record.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(e.host.builder.cboAlgoritmi->itemData(row).toMap(), e.page.grdAlgoritmi->Content().Tag(row)) << row;
    const QVariantMap riga = e.host.builder.cboAlgoritmi->itemData(1).toMap();
    EXPECT_EQ(riga.value(QStringLiteral("AL01_ID")).toLongLong(), zeta);
    // The tag keeps the date as stored text, while the grid shows it as day/month/year.
    EXPECT_EQ(riga.value(QStringLiteral("AL01_DATA")).toString(), QStringLiteral("2026-05-04"));
    EXPECT_EQ(e.page.grdAlgoritmi->CellText(1, 0), QString::number(zeta));
    EXPECT_EQ(e.page.grdAlgoritmi->CellText(1, 1), QStringLiteral("04/05/2026"));

    // The first algorithm is selected and loaded: untrimmed name, its (empty) rules.
    EXPECT_EQ(e.page.grdAlgoritmi->SelectedRow(), 0);
    EXPECT_EQ(e.host.builder.cboAlgoritmi->currentIndex(), 0);
    EXPECT_EQ(e.page.txtNome->text(), QStringLiteral("  Spazi  "));
    EXPECT_TRUE(e.page.cmdNuovaRegola->isEnabled());
    EXPECT_TRUE(e.page.cmdEliminaAlgoritmo->isEnabled());
    EXPECT_EQ(e.page.grdRegole->RowCount(), 0);
    EXPECT_EQ(e.StatoRegole(), kTutteSpente);

    // A click on another algorithm lists its rules; a refresh goes back to the first.
    e.page.grdAlgoritmi->SelectRow(1);
    // Row 1 is the first Zeta, whose rule was inserted above with command 2, type 4 and range from
    // 3.
    EXPECT_EQ(e.page.txtNome->text(), QStringLiteral("Zeta"));
    ASSERT_EQ(e.page.grdRegole->RowCount(), 1);
    EXPECT_EQ(e.page.grdRegole->CellText(0, 2), QStringLiteral("Disabilita"));
    EXPECT_EQ(e.page.cboTipologia->currentIndex(), 4);
    EXPECT_EQ(e.page.txtDal->text(), QStringLiteral("3"));
    // The popup's own choice is not kept: the refresh resets the list and the popup to the first
    // row.
    e.host.builder.cboAlgoritmi->setCurrentIndex(3);
    e.page.RefreshData();
    EXPECT_EQ(e.page.grdAlgoritmi->SelectedRow(), 0);
    EXPECT_EQ(e.host.builder.cboAlgoritmi->currentIndex(), 0);
    EXPECT_EQ(e.page.grdRegole->RowCount(), 0);
    EXPECT_EQ(e.StatoRegole(), kTutteSpente);
}

TEST(contAlgoritmi, SelectedRowIsPaintedInTheSelectionColoursWhateverItsIndex)
{
    Editor e;
    e.Algoritmo(QStringLiteral("a"));
    e.Algoritmo(QStringLiteral("b"));
    e.page.RefreshData();
    Mostra(e.page);
    for (const int selected : {0, 1}) {
        e.page.grdAlgoritmi->SelectRow(selected);
        const QImage image = e.page.grdAlgoritmi->viewport()->grab().toImage();
        for (int row = 0; row < 3; ++row) {
            // Row 2 has no algorithm yet still alternates; only the selected row takes the
            // selection colour, and its text pen changes too.
            const QRgb expected = row == selected ? 0x0F7FFE : (row % 2 == 0 ? 0xFFFFFF : 0xFFFBEC);
            EXPECT_EQ(WidgetEvents::Pixel(image, image.width() - 3, row * ArchiveGrid::kRowHeight + 11), expected)
                << "selected " << selected << " row " << row;
            EXPECT_EQ(e.page.grdAlgoritmi->CellPainter()->CellTextStyle(row, 2).pen,
                      QColor(QRgb(row == selected ? 0xFFFFFF : 0x222222)));
        }
    }
}

TEST(contAlgoritmi, NewAlgorithmProposesTheNextKeyAndStoresTheTrimmedName)
{
    Editor e;
    FakeDialogs dialogs;
    QString proposto;
    // Cancelling writes nothing and raises no refresh.
    e.RispondiNome(std::nullopt, &proposto);
    e.page.cmdNuovoAlgoritmo->Push();
    // On an empty table the proposed number is 0.
    EXPECT_EQ(proposto, QStringLiteral("Algoritmo n.0"));
    EXPECT_EQ(e.database.Count(QStringLiteral("AL01_ALGORITMI")), 0);
    EXPECT_EQ(e.afterRefresh, 0);

    e.Algoritmo(QStringLiteral("Alfa"));
    const qint64 sei = e.Algoritmo(QStringLiteral("B"));
    // With keys 1 and 6 after this update, the proposal is the highest key plus one, 7, not the
    // row count.
    e.database.Exec(QStringLiteral("update AL01_ALGORITMI set AL01_ID = 6 where AL01_ID = ?"), {sei});
    e.page.RefreshData();
    e.RispondiNome(QStringLiteral("  Zeta nuovo  "), &proposto);
    // With no language set on the system, the program's locale is Italian.
    const LocaleScope restore;
    ProgramLocale::Install(QLocale::c());
    e.page.cmdNuovoAlgoritmo->Push();

    EXPECT_EQ(proposto, QStringLiteral("Algoritmo n.7"));
    EXPECT_EQ(e.Nomi(), (QStringList{QStringLiteral("Alfa"), QStringLiteral("B"), QStringLiteral("Zeta nuovo")}));
    EXPECT_EQ(e.Popup().last(), QStringLiteral("Zeta nuovo"));
    // The new row is named with spaces trimmed and sorts last.
    EXPECT_EQ(e.page.grdAlgoritmi->SelectedRow(), 0) << "the first by name stays selected";
    // Row 2 of the algorithm record set, read by column index: key, date, name, description.
    const AL01_ALGORITMI nuovo = [&] {
        const std::optional<RecordSet> rs = userDB::GetRs_AL01(0);
        return AL01_ALGORITMI{rs->At(2, 0).toLongLong(), ParseStoredDate(rs->At(2, 1).toString()),
                              rs->At(2, 2).toString(), rs->At(2, 3).toString()};
    }();
    EXPECT_EQ(nuovo.AL01_ID, 7);
    // A new algorithm is dated today, not with the fixture's fixed date.
    EXPECT_EQ(nuovo.AL01_DATA, QDate::currentDate());
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    EXPECT_EQ(nuovo.AL01_DESCR, QStringLiteral("Algoritmo salvato in data ") +
                                    italian.toString(QDate::currentDate(), QLocale::LongFormat));
    // A successful creation shows no message dialog.
    EXPECT_TRUE(dialogs.calls.isEmpty());
}

TEST(contAlgoritmi, SavingStoresTheTrimmedFieldsAndKeepsKeyAndDate)
{
    Editor e;
    const qint64 primo = e.Algoritmo(QStringLiteral("a primo"));
    e.Algoritmo(QStringLiteral("b secondo"));
    e.Regola(primo, 1, 0, 0);
    e.page.RefreshData();

    e.page.txtNome->setText(QStringLiteral("  z ultimo  "));
    // Trimmed at both ends only: the inner newline stays, the trailing space and newline go.
    e.page.txtDescrizione->setPlainText(QStringLiteral("  riga uno\nriga due \n"));
    e.page.cmdSalvaAgoritmo->Push();

    // Renamed, the first algorithm moves to the end, and row 0 stays selected, now holding the
    // other algorithm.
    EXPECT_EQ(e.Nomi(), (QStringList{QStringLiteral("b secondo"), QStringLiteral("z ultimo")}));
    EXPECT_EQ(e.Popup(), e.Nomi());
    EXPECT_EQ(e.page.grdAlgoritmi->SelectedRow(), 0);
    // The renamed row keeps its key and its date.
    EXPECT_EQ(e.page.grdAlgoritmi->CellText(1, 0), QString::number(primo));
    EXPECT_EQ(e.page.grdAlgoritmi->CellText(1, 1), QStringLiteral("04/05/2026"));
    EXPECT_EQ(e.page.grdAlgoritmi->CellText(1, 3), QStringLiteral("riga uno\nriga due"));
    // Its rule is untouched.
    EXPECT_EQ(e.database.Count(QStringLiteral("AL02_REGOLE")), 1);
}

TEST(contAlgoritmi, DeletingAsksThenRemovesTheAlgorithmWithItsRulesOrSaysItFailed)
{
    Editor e;
    const qint64 primo = e.Algoritmo(QStringLiteral("a"));
    const qint64 secondo = e.Algoritmo(QStringLiteral("b"));
    e.Regola(primo, 1, 0, 0);
    e.Regola(primo, 2, 1, 3);
    e.Regola(secondo, 1, 2, 7);
    e.page.RefreshData();

    {
        // A No answer deletes nothing.
        FakeDialogs no(false);
        e.page.cmdEliminaAlgoritmo->Push();
        ASSERT_EQ(no.calls.size(), 1);
        EXPECT_EQ(no.calls[0].title, QStringLiteral("Elimina Algoritmo"));
        EXPECT_EQ(no.calls[0].message, QStringLiteral("Eliminazione Algoritmo"));
        EXPECT_EQ(no.calls[0].explanation,
                  QStringLiteral("Stai per eliminare questo algoritmo.\n\nSe prosegui non potrai più recuperarlo.\n\n"
                                 "Sicuro di voler cancellare?"));
        EXPECT_EQ(e.database.Count(QStringLiteral("AL01_ALGORITMI")), 2);
    }

    // This trigger aborts every delete from AL01_ALGORITMI, so the deletion fails.
    e.database.Exec(QStringLiteral("create trigger blocca before delete on AL01_ALGORITMI "
                                   "begin select raise(abort, 'bloccato'); end"));
    {
        FakeDialogs yes(true);
        e.page.cmdEliminaAlgoritmo->Push();
        // The first call is the confirmation, the second the failure message.
        ASSERT_EQ(yes.calls.size(), 2);
        EXPECT_EQ(yes.calls[1].message, QStringLiteral("Eliminazione non riuscita"));
        EXPECT_NE(yes.calls[1].explanation, QStringLiteral("L'algoritmo è stato eliminato."));
        EXPECT_EQ(e.database.Count(QStringLiteral("AL02_REGOLE")), 3) << "no rule goes without its algorithm";
        // The page still lists the first algorithm's two rules.
        EXPECT_EQ(e.page.grdRegole->RowCount(), 2);
    }

    // With the trigger gone, the deletion succeeds and a plain message confirms it.
    e.database.Exec(QStringLiteral("drop trigger blocca"));
    {
        FakeDialogs yes(true);
        e.page.cmdEliminaAlgoritmo->Push();
        ASSERT_EQ(yes.calls.size(), 2);
        EXPECT_EQ(yes.calls[1].title, QStringLiteral("Algoritmo Eliminato"));
        EXPECT_EQ(yes.calls[1].message, QStringLiteral("Eliminazione terminata"));
        EXPECT_EQ(yes.calls[1].explanation, QStringLiteral("L'algoritmo è stato eliminato."));
        EXPECT_FALSE(yes.calls[1].question);
    }
    EXPECT_EQ(e.Nomi(), QStringList{QStringLiteral("b")});
    EXPECT_EQ(e.Popup(), QStringList{QStringLiteral("b")});
    // The two rules of the deleted algorithm went with it; only b's remains.
    EXPECT_EQ(e.database.Count(QStringLiteral("AL02_REGOLE")), 1);
    // b is now the first row, so its type 7 rule is listed.
    EXPECT_EQ(e.page.grdRegole->CellText(0, 3), QStringLiteral("Decadi"));

    // The last one: everything empty and disabled.
    FakeDialogs yes(true);
    e.page.cmdEliminaAlgoritmo->Push();
    EXPECT_EQ(e.page.grdAlgoritmi->RowCount(), 0);
    EXPECT_EQ(e.host.builder.cboAlgoritmi->count(), 0);
    EXPECT_EQ(e.page.grdRegole->RowCount(), 0);
    EXPECT_TRUE(e.page.txtNome->text().isEmpty());
    EXPECT_TRUE(e.page.txtDescrizione->toPlainText().isEmpty());
    EXPECT_FALSE(e.page.txtNome->isEnabled());
    EXPECT_FALSE(e.page.cmdNuovaRegola->isEnabled());
    EXPECT_EQ(e.database.Count(QStringLiteral("AL02_REGOLE")), 0);
}

TEST(contAlgoritmi, RuleListFollowsPositionsAndTheMoveButtonsFollowTheSelectedRow)
{
    Editor e;
    const qint64 algoritmo = e.Algoritmo(QStringLiteral("a"));
    // Keys in the opposite order of the positions: the list follows the positions.
    const qint64 terzo = e.Regola(algoritmo, 3, 1, 1, 2, 9);
    const qint64 secondo = e.Regola(algoritmo, 2, 2, 3, 1, 30);
    const qint64 primo = e.Regola(algoritmo, 1, 0, 0, 1, 20);
    e.page.RefreshData();

    EXPECT_EQ(e.Regole(), (std::vector<std::pair<qint64, qint64>>{{primo, 1}, {secondo, 2}, {terzo, 3}}));
    EXPECT_EQ(e.afterRefreshRegole, 1);
    EXPECT_EQ(e.page.grdRegole->SelectedRow(), 0);
    EXPECT_EQ(e.page.cboComando->currentIndex(), 0);
    EXPECT_EQ(e.page.txtAl->text(), QStringLiteral("20"));
    // With row 0 selected each rule control is on except moving up.
    EXPECT_EQ(e.StatoRegole(), (std::vector<bool>{true, true, true, true, true, true, false, true}));

    // Moving up is off only on the first row, moving down only on the last.
    const struct {
        int row;
        bool su;
        bool giu;
    } clicks[] = {{2, true, false}, {1, true, true}, {0, false, true}};
    for (const auto& c : clicks) {
        e.page.grdRegole->SelectRow(c.row);
        EXPECT_EQ(e.page.cmdSu->isEnabled(), c.su) << c.row;
        EXPECT_EQ(e.page.cmdGiu->isEnabled(), c.giu) << c.row;
    }

    // A fixed list: no range shown, in the list nor over the fields, though it is loaded.
    e.page.grdRegole->SelectRow(1);
    // Row 1 has type 3: no range in the grid, and txtDal and the Al label are hidden, though txtAl
    // still holds the stored 30.
    EXPECT_EQ(e.page.grdRegole->CellText(1, 3), QStringLiteral("Gemelli"));
    EXPECT_TRUE(e.page.grdRegole->CellText(1, 4).isEmpty());
    EXPECT_TRUE(e.page.txtDal->isHidden());
    EXPECT_TRUE(e.page.lbl(6)->isHidden());
    EXPECT_EQ(e.page.txtAl->text(), QStringLiteral("30"));
    // Choosing a type with a range shows the field again before any save.
    e.page.cboTipologia->setCurrentIndex(4);
    EXPECT_FALSE(e.page.txtDal->isHidden());
    EXPECT_FALSE(e.page.lbl(7)->isHidden());
    e.page.grdRegole->SelectRow(2);
    // Row 2's type 1 has a range, so txtAl is visible.
    EXPECT_EQ(e.page.cboTipologia->currentIndex(), 1);
    EXPECT_FALSE(e.page.txtAl->isHidden());

    // A rule that is not listed: nothing selected, nothing to edit.
    AL02_REGOLE altra;
    // A key no listed rule has: the reload finds no row to select.
    altra.AL02_ID = terzo + 100;
    e.page.RefreshDataRegole(AlgorithmRunner::AlgoritmoDaTag(e.page.grdAlgoritmi->Content().Tag(0)), altra);
    EXPECT_EQ(e.page.grdRegole->SelectedRow(), -1);
    EXPECT_EQ(e.StatoRegole(), kTutteSpente);
}

TEST(contAlgoritmi, NewRuleGoesAfterTheHighestPositionWithItsDefaults)
{
    Editor e;
    const qint64 vuoto = e.Algoritmo(QStringLiteral("a vuoto"));
    const qint64 pieno = e.Algoritmo(QStringLiteral("b pieno"));
    e.Regola(pieno, 4, 2, 2);
    e.Regola(pieno, 1, 2, 2);
    e.page.RefreshData();
    // The first by name, the algorithm with no rules, is selected.
    ASSERT_EQ(e.page.grdRegole->RowCount(), 0);

    e.page.cmdNuovaRegola->Push();
    ASSERT_EQ(e.page.grdRegole->RowCount(), 1);
    // The first rule of an empty algorithm takes position 1.
    EXPECT_EQ(e.page.grdRegole->CellText(0, 1), QStringLiteral("1"));
    EXPECT_EQ(e.Regole().front().first, userDB::GetRs_LastAL02());

    e.page.grdAlgoritmi->SelectRow(1);
    e.page.cmdNuovaRegola->Push();
    ASSERT_EQ(e.page.grdRegole->RowCount(), 3);
    EXPECT_EQ(e.page.grdRegole->SelectedRow(), 2);
    // Positions 4 and 1 exist, so the new rule takes 4 + 1 = 5, is listed last and is selected.
    EXPECT_EQ(e.page.grdRegole->CellText(2, 1), QStringLiteral("5"));
    EXPECT_EQ(e.page.cboComando->currentText(), QStringLiteral("Seleziona"));
    EXPECT_EQ(e.page.cboTipologia->currentText(), QStringLiteral("Numeri più ritardatari"));
    EXPECT_EQ(e.page.txtDal->text(), QStringLiteral("1"));
    EXPECT_EQ(e.page.txtAl->text(), QStringLiteral("30"));
    // On the last row moving down is off and moving up is on.
    EXPECT_EQ(e.StatoRegole(), (std::vector<bool>{true, true, true, true, true, true, true, false}));
    // The earlier rule stays with the empty algorithm.
    EXPECT_EQ(e.database.Scalar(QStringLiteral("select count(*) from AL02_REGOLE where AL02_ID_AL01 = ?"), {vuoto}), 1);
}

TEST(contAlgoritmi, SavingARuleStoresTheFieldsWithTheRangeBroughtWithinBounds)
{
    Editor e;
    const qint64 algoritmo = e.Algoritmo(QStringLiteral("a"));
    const qint64 primo = e.Regola(algoritmo, 1, 0, 0);
    const qint64 secondo = e.Regola(algoritmo, 2, 0, 0);
    e.page.RefreshData();
    e.page.grdRegole->SelectRow(1);

    // The fields never lost the focus: the save brings the range within 1..55 itself.
    e.page.cboComando->setCurrentIndex(3);
    e.page.cboTipologia->setCurrentIndex(7);
    e.page.txtDal->setText(QStringLiteral("99"));
    e.page.txtAl->setText(QStringLiteral("x"));
    e.page.cmdSalvaRegola->Push();

    EXPECT_EQ(e.page.grdRegole->SelectedRow(), 1);
    EXPECT_EQ(e.Regole(), (std::vector<std::pair<qint64, qint64>>{{primo, 1}, {secondo, 2}}));
    const std::optional<RecordSet> rs = userDB::uDB().SQLSelect(
        QStringLiteral("select AL02_COMANDO, AL02_TIPO, AL02_DAL, AL02_AL from AL02_REGOLE where AL02_ID = ?"), {secondo});
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_COMANDO")), 3);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_TIPO")), 7);
    // 99 is brought down to 55 and the unreadable x up to 1, as CheckNumero does.
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_DAL")), 55);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_AL")), 1);
    EXPECT_EQ(e.page.grdRegole->CellText(1, 2), QStringLiteral("Inverti selezione"));
    // The reload shows the clamped value in the field.
    EXPECT_EQ(e.page.txtDal->text(), QStringLiteral("55"));
}

TEST(contAlgoritmi, StoredCodesOutsideThePopupsShowNothingAndSurviveASave)
{
    Editor e;
    const qint64 algoritmo = e.Algoritmo(QStringLiteral("a"));
    const qint64 strano = e.Regola(algoritmo, 1, 9, 12, -4, 100);
    e.page.RefreshData();

    EXPECT_TRUE(e.page.grdRegole->CellText(0, 2).isEmpty());
    EXPECT_TRUE(e.page.grdRegole->CellText(0, 3).isEmpty());
    // Codes 9 and 12 match no popup row, so neither popup has a choice.
    EXPECT_EQ(e.page.cboComando->currentIndex(), -1);
    EXPECT_EQ(e.page.cboTipologia->currentIndex(), -1);
    // The stored -4 and 100 show clamped to 1 and 55.
    EXPECT_EQ(e.page.txtDal->text(), QStringLiteral("1"));
    EXPECT_EQ(e.page.txtAl->text(), QStringLiteral("55"));

    e.page.cmdSalvaRegola->Push();
    const std::optional<RecordSet> rs = userDB::uDB().SQLSelect(
        QStringLiteral("select AL02_COMANDO, AL02_TIPO from AL02_REGOLE where AL02_ID = ?"), {strano});
    ASSERT_TRUE(rs);
    // With no choice in either popup, the save leaves the stored codes as they were.
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_COMANDO")), 9);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_TIPO")), 12);
}

TEST(contAlgoritmi, MovesSwapTwoPositionsInOneWriteAndCarryThePendingEdits)
{
    Editor e;
    const qint64 algoritmo = e.Algoritmo(QStringLiteral("a"));
    const qint64 a = e.Regola(algoritmo, 1, 0, 0);
    const qint64 b = e.Regola(algoritmo, 4, 0, 1);
    const qint64 c = e.Regola(algoritmo, 9, 0, 2);
    e.page.RefreshData();
    using Righe = std::vector<std::pair<qint64, qint64>>;

    // Down with a command changed but not saved and a range that never lost the focus.
    e.page.cboComando->setCurrentIndex(2);
    e.page.txtDal->setText(QStringLiteral("7x"));
    // Down swaps positions 1 and 4 of a and b; the unsaved command and the range, 7x clamped to 7,
    // go with a, still selected.
    e.page.cmdGiu->Push();
    EXPECT_EQ(e.Regole(), (Righe{{b, 1}, {a, 4}, {c, 9}}));
    EXPECT_EQ(e.page.grdRegole->SelectedRow(), 1);
    EXPECT_EQ(e.page.cboComando->currentIndex(), 2);
    EXPECT_EQ(e.page.txtDal->text(), QStringLiteral("7"));
    EXPECT_EQ(e.page.grdRegole->CellText(0, 2), QStringLiteral("Seleziona")) << "the neighbour keeps its command";
    EXPECT_TRUE(e.page.cmdSu->isEnabled());
    EXPECT_TRUE(e.page.cmdGiu->isEnabled());

    e.page.grdRegole->SelectRow(2);
    e.page.cmdSu->Push();
    // Up from the last row swaps c and a, which exchange positions 4 and 9.
    EXPECT_EQ(e.Regole(), (Righe{{b, 1}, {c, 4}, {a, 9}}));
    e.page.cmdSu->Push();
    EXPECT_EQ(e.Regole(), (Righe{{c, 1}, {b, 4}, {a, 9}}));
    EXPECT_FALSE(e.page.cmdSu->isEnabled());

    // When the second write fails, neither is kept.
    e.database.Exec(QStringLiteral("create trigger blocca before update on AL02_REGOLE when old.AL02_ID = %1 "
                                   "begin select raise(abort, 'bloccato'); end")
                        .arg(b));
    // The trigger refuses updates of b only; moving c down from row 0 swaps it with b, so b's
    // write, the second, fails.
    e.page.cboComando->setCurrentIndex(1);
    e.page.cmdGiu->Push();
    EXPECT_EQ(e.Regole(), (Righe{{c, 1}, {b, 4}, {a, 9}}));
    // The page reloads the stored rows: c stays in row 0 and its unsaved command is dropped.
    EXPECT_EQ(e.page.grdRegole->SelectedRow(), 0);
    EXPECT_EQ(e.page.cboComando->currentIndex(), 0) << "the reload shows what is stored";
}

TEST(contAlgoritmi, DeletingARuleLeavesAGapAndSelectsTheFirst)
{
    Editor e;
    const qint64 algoritmo = e.Algoritmo(QStringLiteral("a"));
    const qint64 a = e.Regola(algoritmo, 1, 0, 0);
    e.Regola(algoritmo, 2, 0, 1);
    const qint64 c = e.Regola(algoritmo, 3, 0, 2);
    e.page.RefreshData();
    using Righe = std::vector<std::pair<qint64, qint64>>;

    FakeDialogs dialogs;
    e.page.grdRegole->SelectRow(1);
    e.page.cmdEliminaRegola->Push();
    // A rule goes without a confirmation dialog.
    EXPECT_TRUE(dialogs.calls.isEmpty());
    // Positions are not renumbered: 1 and 3 remain.
    EXPECT_EQ(e.Regole(), (Righe{{a, 1}, {c, 3}}));
    EXPECT_EQ(e.page.grdRegole->SelectedRow(), 0);
    e.page.cmdGiu->Push();
    // A move swaps the two positions across the gap.
    EXPECT_EQ(e.Regole(), (Righe{{c, 1}, {a, 3}}));

    e.page.cmdEliminaRegola->Push();
    e.page.cmdEliminaRegola->Push();
    EXPECT_EQ(e.page.grdRegole->RowCount(), 0);
    EXPECT_EQ(e.StatoRegole(), kTutteSpente);
    // With no rules left, a new rule can still be made.
    EXPECT_TRUE(e.page.cmdNuovaRegola->isEnabled());
}

TEST(contAlgoritmi, FieldsAreCutOrClampedWhenTheyLoseTheFocus)
{
    Editor e;
    const qint64 algoritmo = e.Algoritmo(QStringLiteral("a"));
    e.Regola(algoritmo, 1, 0, 0);
    e.page.RefreshData();

    const struct {
        const char* typed;
        const char* left;
    } ranges[] = {{"0", "1"}, {"-5", "1"}, {"ab", "1"}, {"", "1"}, {"99", "55"}, {"07", "7"}, {"5a", "5"}, {".9", "1"}};
    // The same clamping as CheckNumero, run when each range field loses the focus.
    for (QLineEdit* field : {e.page.txtDal, e.page.txtAl}) {
        for (const auto& r : ranges) {
            field->setText(QString::fromUtf8(r.typed));
            PerdeFuoco(field);
            EXPECT_EQ(field->text(), QString::fromUtf8(r.left)) << r.typed;
        }
    }

    e.page.txtNome->setText(QString(300, u'n'));
    PerdeFuoco(e.page.txtNome);
    // The name is cut to 255 characters and the description to 1000.
    EXPECT_EQ(e.page.txtNome->text().size(), 255);
    e.page.txtDescrizione->setPlainText(QString(1200, u'd'));
    PerdeFuoco(e.page.txtDescrizione);
    EXPECT_EQ(e.page.txtDescrizione->toPlainText().size(), 1000);
}

// Every write of the page that fails says so, with the reason (a full disk said as such), and
// leaves the stored rows as they were and the page showing them.
TEST(contAlgoritmi, AFailedWriteIsToldAndNothingChanges)
{
    // Both tables are snapshotted to compare after each failed write.
    const QStringList tabelle{QStringLiteral("AL01_ALGORITMI"), QStringLiteral("AL02_REGOLE")};
    const struct {
        const char* titolo;
        std::function<void(Editor&)> azione;
    } azioni[] = {
        {"Nuovo algoritmo",
         [](Editor& e) {
             QString proposto;
             e.RispondiNome(QStringLiteral("nuovo"), &proposto);
             e.page.cmdNuovoAlgoritmo->Push();
         }},
        {"Salva algoritmo",
         [](Editor& e) {
             e.page.txtNome->setText(QStringLiteral("cambiato"));
             e.page.cmdSalvaAgoritmo->Push();
         }},
        {"Elimina Algoritmo", [](Editor& e) { e.page.cmdEliminaAlgoritmo->Push(); }},
        {"Nuova regola", [](Editor& e) { e.page.cmdNuovaRegola->Push(); }},
        {"Salva regola",
         [](Editor& e) {
             e.page.txtDal->setText(QStringLiteral("9"));
             e.page.cmdSalvaRegola->Push();
         }},
        {"Sposta regola",
         [](Editor& e) {
             e.page.txtDal->setText(QStringLiteral("9"));
             e.page.cmdSu->Push();
         }},
        {"Sposta regola", [](Editor& e) { e.page.cmdGiu->Push(); }},
        {"Elimina regola", [](Editor& e) { e.page.cmdEliminaRegola->Push(); }},
    };
    // Each forced write failure is crossed with each action, each time on a fresh Editor.
    for (const ScritturaImpossibile& guasto : kScrittureImpossibili) {
        for (const auto& a : azioni) {
            const std::string caso = std::string(a.titolo) + ", " + guasto.nome;
            Editor e;
            const qint64 algoritmo = e.Algoritmo(QStringLiteral("alfa"));
            for (int i = 1; i <= 3; ++i)
                e.Regola(algoritmo, i, 0, 0, i, 30);
            e.page.RefreshData();
            // Row 1 is selected so that both move buttons are on.
            e.page.grdRegole->SelectRow(1);
            const QString stored = e.database.Rows(tabelle);
            (e.database.*guasto.forza)();

            FakeDialogs dialogs(true);
            a.azione(e);
            // Checks the recorded dialogs against the action's title and the failure's reason.
            ExpectScritturaFallitaDetta(dialogs.calls, QString::fromUtf8(a.titolo), guasto.motivo, caso);
            EXPECT_EQ(e.database.Rows(tabelle), stored) << caso;
            // The page shows what is stored: the algorithm and the rule as they were.
            EXPECT_EQ(e.Nomi(), QStringList{QStringLiteral("alfa")}) << caso;
            // The name field shows the stored name, not the unsaved one.
            EXPECT_EQ(e.page.txtNome->text(), QStringLiteral("alfa")) << caso;
            EXPECT_EQ(e.page.grdRegole->RowCount(), 3) << caso;
            EXPECT_EQ(e.page.grdRegole->SelectedRow(), 1) << caso;
            // txtDal shows the stored 2, not the 9 typed before the failed save or move.
            EXPECT_EQ(e.page.txtDal->text(), QStringLiteral("2")) << caso;
        }
    }
}

// Under the algorithm list the three buttons keep their designed places where the page has
// room for them; at the main window's least width they narrow alike, side by side, each
// caption within its button.
TEST(contAlgoritmi, AlgorithmButtonsStandSideBySideAtEveryWidth)
{
    contAlgoritmi page;
    page.OpenPage();
    page.show();
    page.resize(contAlgoritmi::kLayoutSize);
    // At layout size the buttons stand at their designed places: bottom at 665 + 30 - 1 = 694, six
    // above the page's 700.
    EXPECT_EQ(page.cmdEliminaAlgoritmo->geometry(), QRect(5, 665, 150, 30));
    EXPECT_EQ(page.cmdSalvaAgoritmo->geometry(), QRect(223, 665, 150, 30));
    EXPECT_EQ(page.cmdNuovoAlgoritmo->geometry(), QRect(385, 665, 150, 30));

    const QSize least = PageLayout::LeastPageSize();
    // The least page width and two wider ones.
    for (const int width : {least.width(), 1200, 1260}) {
        page.resize(width, least.height());
        const QRect list = page.grdAlgoritmi->geometry();
        const CustButton* const buttons[] = {page.cmdEliminaAlgoritmo, page.cmdSalvaAgoritmo, page.cmdNuovoAlgoritmo};
        for (size_t i = 0; i < std::size(buttons); ++i) {
            const CustButton* b = buttons[i];
            // geometry().bottom() is y + height - 1, so at each width the buttons end 6 pixels
            // above the page's bottom.
            EXPECT_EQ(b->geometry().bottom(), page.height() - 6) << width;
            EXPECT_GE(b->x(), list.left()) << width;
            EXPECT_LE(b->geometry().right(), list.right()) << width;
            if (i > 0) {
                // Each button starts after the previous one's right edge, so none overlap.
                EXPECT_GT(b->x(), buttons[i - 1]->geometry().right()) << width << " " << i;
            }
            // The caption at the button's text size fits its caption room.
            EXPECT_LE(b->CaptionWidth(b->TextSize), b->CaptionRoom()) << qPrintable(b->Caption()) << " at " << width;
        }
    }
}

// Every caption of the two rule popups stands within its closed box: whole where it fits, else
// cut with "…" and whole in the box's tooltip.
TEST(contAlgoritmi, RulePopupsShowEveryCaptionWithinTheirBox)
{
    contAlgoritmi page;
    page.OpenPage();
    // Checked at the least page size, where the popups are narrowest.
    page.resize(PageLayout::LeastPageSize());
    page.show();
    QApplication::processEvents();
    for (PopupAccorciato* popup : {page.cboComando, page.cboTipologia}) {
        // Enabled for the check; with no rule selected the page leaves them off.
        popup->setEnabled(true);
        for (int i = 0; i < popup->count(); ++i) {
            popup->setCurrentIndex(i);
            const QString caption = popup->itemText(i);
            const QString shown = popup->TestoMostrato();
            // The shown text, cut or whole, fits the caption's room.
            EXPECT_LE(popup->fontMetrics().horizontalAdvance(shown), popup->SpazioTesto().width()) << qPrintable(caption);
            if (shown == caption) {
                EXPECT_TRUE(popup->toolTip().isEmpty()) << qPrintable(caption);
            } else {
                EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << qPrintable(shown);
                // The cut text is the caption's start followed by the ellipsis.
                EXPECT_TRUE(caption.startsWith(shown.chopped(1))) << qPrintable(shown);
                EXPECT_EQ(popup->toolTip(), caption);
            }
        }
    }
}
