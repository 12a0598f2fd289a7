/*
 * Runs the modal download window that brings the archive up to date in three stages, each driven
 * by a polling timer. The Sync button fetches the program data through cHttpProgramData, and
 * tmrSync1 waits for the reply in sData, then parses and stores it. Next, the draw-archive page is
 * fetched, and tmrSync2 cuts it into blocks for m_import. Finally, tmrSync3 imports the draws in
 * short time slices. bAggiornaStorico marks a run in progress and FERMA asks it to end. Every tick
 * calls CheckIsFerma first, and any stage ends the run through FineConErrore or by setting FERMA.
 */
#include "sync/sync_window.h"

#include "common/app_version.h"
#include "common/debug_log.h"
#include "db/archive_store.h"
#include "db/write_failure.h"
#include "sync/cls_http.h"
#include "sync/draw_page.h"
#include "sync/draw_store.h"
#include "sync/program_data.h"
#include "sync/sync_log_delegate.h"
#include "sync/sync_parent_window.h"
#include "ui/control_style.h"
#include "ui/cust_button.h"
#include "ui/m_color.h"

#include <QDeadlineTimer>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

namespace {

// The trace list keeps no more of a reply than this.
constexpr int kTraceReplyChars = 300;
// An import tick stores draws for at most this long before the window answers its events.
constexpr int kImportSliceMs = 50;
// The refused blocks of a run that get a line of their own in the visible log.
constexpr int kSkippedLinesShown = 200;

QString clipped(const QString& text)
{
    // A 1000-character reply is traced as its first 300 characters plus "...", 303 in all.
    return text.size() <= kTraceReplyChars ? text : text.left(kTraceReplyChars) + QStringLiteral("...");
}

CustButton* makeButton(QWidget* parent, const QString& caption, const QRect& place)
{
    auto* button = new CustButton(parent);
    button->SetCaption(caption);
    button->setGeometry(place);
    return button;
}

QTimer* makeTimer(QObject* parent, int ms)
{
    auto* timer = new QTimer(parent);
    timer->setInterval(ms);
    return timer;
}

}  // namespace

wSync::wSync(DbSQLite& db, const SyncEndpoints& endpoints, QWidget* parent)
    : QDialog(parent), m_db(db), m_endpoints(endpoints), m_rankings(db), m_import(db, m_rankings)
{
    setWindowTitle(QStringLiteral("Aggiorna estrazioni"));
    setFixedSize(880, 400);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, mColor::WindowBackground());
    pal.setColor(QPalette::WindowText, mColor::WindowBackText());
    setPalette(pal);

    cmdSync = makeButton(this, QStringLiteral("Aggiorna estrazioni"), QRect(20, 20, 190, 30));
    cmdFerma = makeButton(this, QStringLiteral("Ferma aggiornamento"), QRect(222, 20, 190, 30));
    // Stop is enabled only while a run is going; see AbilitaPulsantiPerSync.
    cmdFerma->setEnabled(false);
    cmdClose = makeButton(this, QStringLiteral("Chiudi"), QRect(670, 350, 190, 30));

    QFont labelFont(QStringLiteral("Open Sans"));
    labelFont.setPixelSize(14);
    lblLastSync = new QLabel(QStringLiteral("Ultima sincronizzazione:"), this);
    lblLastSync->setGeometry(424, 20, 436, 22);
    lblLastSync->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblLastSync->setFont(labelFont);
    lblLog = new QLabel(QStringLiteral("Log di sincronizzazione:"), this);
    lblLog->setGeometry(20, 65, 392, 22);
    lblLog->setFont(labelFont);

    lstInfo = new QTableWidget(0, 2, this);
    lstInfo->setGeometry(20, 90, 840, 248);
    lstInfo->setFont(ControlStyle::Font(QStringLiteral("System"), 14, false));
    lstInfo->setHorizontalHeaderLabels({QStringLiteral("Data - Ora"), QStringLiteral("Log")});
    lstInfo->horizontalHeader()->resizeSection(0, 170);
    lstInfo->horizontalHeader()->setStretchLastSection(true);
    lstInfo->verticalHeader()->hide();
    lstInfo->verticalHeader()->setDefaultSectionSize(20);
    lstInfo->setShowGrid(false);
    lstInfo->setSelectionMode(QAbstractItemView::SingleSelection);
    lstInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The delegate is parented to the table, which owns and deletes it.
    lstInfo->setItemDelegate(new SyncLogDelegate(lstInfo));

    prgEstr = new QProgressBar(this);
    prgEstr->setGeometry(20, 350, 638, 30);
    prgEstr->setRange(0, 100);
    prgEstr->setValue(0);
    prgEstr->setTextVisible(false);

    tmrSync1_ProgramData = makeTimer(this, 1000);
    tmrSync2_GetEstrazioni = makeTimer(this, 1000);
    tmrSync3_ElabEstrazione = makeTimer(this, 1000);
    // All three timers start at one second. SetTimerIntervals changes the two poll timers, and the
    // import timer takes m_importMs each time a run starts.
    connect(tmrSync1_ProgramData, &QTimer::timeout, this, &wSync::tmrSync1_ProgramData_Action);
    connect(tmrSync2_GetEstrazioni, &QTimer::timeout, this, &wSync::tmrSync2_GetEstrazioni_Action);
    connect(tmrSync3_ElabEstrazione, &QTimer::timeout, this, &wSync::tmrSync3_ElabEstrazione_Action);

    cHttpProgramData = new ClsHttp(this);
    cHttpGetEstrazioni = new ClsHttp(this);
    connectHttp(cHttpProgramData, QStringLiteral("cHttpProgramData"));
    connectHttp(cHttpGetEstrazioni, QStringLiteral("cHttpGetEstrazioni"));

    connect(cmdSync, &CustButton::Action, this, &wSync::cmdSync_Action);
    connect(cmdFerma, &CustButton::Action, this, &wSync::cmdFerma_Action);
    connect(cmdClose, &CustButton::Action, this, &wSync::reject);
}

// Aborts pending requests and stops the timers, so no reply or tick reaches a window that is being
// destroyed.
wSync::~wSync() { stopEverything(); }

void wSync::MostraFinestra(SyncParentWindow* parent, QWidget* owner, const SyncEndpoints& endpoints)
{
    // The window lives on the stack for the duration of the modal exec.
    wSync window(mDB::DB(), endpoints, owner);
    window.ParentWindow = parent;
    // With no run in progress, the first press of the Sync button is accepted.
    window.bAggiornaStorico = false;
    window.ShowModal();
}

void wSync::SetTimerIntervals(int pollMs, int importMs)
{
    tmrSync1_ProgramData->setInterval(pollMs);
    tmrSync2_GetEstrazioni->setInterval(pollMs);
    m_importMs = importMs;
}

void wSync::SetTimeOuts(qint64 programDataSeconds, qint64 pageSeconds)
{
    m_programDataTimeOut = programDataSeconds;
    m_pageTimeOut = pageSeconds;
}

int wSync::ShowModal()
{
    SetLastSync();
    // When the archive has no sync point, m_dSyncLast is left as it was, and an invalid time shows
    // as "nessuna".
    showLastSync();
    return exec();
}

void wSync::showLastSync()
{
    lblLastSync->setText(QStringLiteral("Ultima sincronizzazione: ") +
                         (m_dSyncLast.isValid() ? DrawLogText(m_dSyncLast) : QStringLiteral("nessuna")));
}

void wSync::SetLastSync()
{
    if (const std::optional<SyncPoint> sync = DrawStore::ReadSyncPoint(m_db)) {
        // The counter and time are replaced only when a sync point was read.
        m_lastCounter = sync->counter;
        m_dSyncLast = sync->DateTime();
    }
}

void wSync::AddLogInfo(const QString& text)
{
    const QDateTime now = QDateTime::currentDateTime();
    const int row = lstInfo->rowCount();
    lstInfo->insertRow(row);
    lstInfo->setItem(row, 0, new QTableWidgetItem(now.toString(QStringLiteral("dd/MM/yyyy - HH:mm:ss"))));
    lstInfo->setItem(row, 1, new QTableWidgetItem(text));
    // The new row is selected and scrolled into view, so the latest line stays visible.
    lstInfo->selectRow(row);
    lstInfo->scrollToItem(lstInfo->item(row, 0));
}

QStringList wSync::LogLines() const
{
    QStringList lines;
    for (int row = 0; row < lstInfo->rowCount(); ++row)
        lines.append(lstInfo->item(row, 1)->text());
    return lines;
}

// The trace goes to m_lstLog, not to the visible table.
void wSync::AddTrace(const QString& text) { m_lstLog.append(text); }

void wSync::AbilitaPulsantiPerSync(bool enabled)
{
    cmdClose->setEnabled(enabled);
    cmdSync->setEnabled(enabled);
    // Stop is always the opposite of the other two buttons.
    cmdFerma->setEnabled(!enabled);
}

void wSync::cmdSync_Action()
{
    AddTrace(QStringLiteral("cmdSync.Action()"));
    AddTrace(QStringLiteral("sURL: ") + m_endpoints.ProgramDataUrl());
    // A second press during a run is ignored; the trace lines above are still written.
    if (bAggiornaStorico)
        return;
    prgEstr->setValue(0);
    bAggiornaStorico = true;
    FERMA = false;
    // The skipped-line counters start again at zero for each run, so each run can list up to 200
    // refused blocks.
    m_skippedLines = 0;
    m_skippedUnlisted = 0;
    AddLogInfo(QStringLiteral("Inizio Aggiornamento..."));
    AbilitaPulsantiPerSync(false);
    Avvia1_SyncDatiProgramma();
}

void wSync::cmdFerma_Action()
{
    DebugLog::Write(QStringLiteral("FERMA"));
    FERMA = true;
    CheckIsFerma();
}

void wSync::Avvia1_SyncDatiProgramma()
{
    AddTrace(QStringLiteral("wSync.Avvia1_SyncDatiProgramma"));
    AddLogInfo(QStringLiteral("Aggiorno dati programma - INI..."));
    // The poll timer runs from before the request; clearing sData first keeps an earlier reply
    // from being taken for this one.
    tmrSync1_ProgramData->start();
    cHttpProgramData->SetTimeOutSeconds(m_programDataTimeOut);
    cHttpProgramData->SetsData(QString());
    cHttpProgramData->CallHTTP(m_endpoints.ProgramDataUrl(), QStringLiteral("GET"));
}

void wSync::Avvia2_SyncGetEstrazioni()
{
    AddTrace(QStringLiteral("wSync.Avvia2_SyncGetEstrazioni"));
    // FERMA is set either by the Stop button or by FineElabEstrazioni, and both cases end the run
    // here.
    if (FERMA) {
        CheckIsFerma();
        return;
    }
    AbilitaPulsantiPerSync(false);
    tmrSync2_GetEstrazioni->start();
    cHttpGetEstrazioni->SetTimeOutSeconds(m_pageTimeOut);
    cHttpGetEstrazioni->SetsData(QString());
    cHttpGetEstrazioni->CallHTTP(m_endpoints.DrawArchiveUrl(), QStringLiteral("GET"));
}

void wSync::Avvia3_SyncElabEstrazione()
{
    AddTrace(QStringLiteral("wSync.Avvia3_SyncElabEstrazione"));
    if (FERMA) {
        CheckIsFerma();
        return;
    }
    // The import timer takes m_importMs, since SetTimerIntervals changes only the two poll timers.
    tmrSync3_ElabEstrazione->setInterval(m_importMs);
    tmrSync3_ElabEstrazione->start();
    prgEstr->setValue(0);
    // At least 1, so an import with no draws still gets a usable range.
    prgEstr->setMaximum(static_cast<int>(std::max<qint64>(1, m_import.EstrazioniContatore())));
}

void wSync::stopEverything()
{
    cHttpProgramData->Abort();
    // Clearing sData means a tick that is already queued finds no reply and returns.
    cHttpProgramData->SetsData(QString());
    tmrSync1_ProgramData->stop();
    cHttpGetEstrazioni->Abort();
    cHttpGetEstrazioni->SetsData(QString());
    tmrSync2_GetEstrazioni->stop();
    tmrSync3_ElabEstrazione->stop();
}

void wSync::CheckIsFerma()
{
    // Called at the start of every tick, so the run ends at the first tick after a stop is
    // requested.
    if (!FERMA)
        return;
    AbilitaPulsantiPerSync(true);
    stopEverything();
    // Blocks beyond the 200 listed get one summary line.
    if (m_skippedUnlisted > 0) {
        AddLogInfo(QStringLiteral("Altre %1 estrazioni non importate, non elencate una per una.").arg(m_skippedUnlisted));
        m_skippedUnlisted = 0;
    }
    // "Fine Aggiornamento." is logged only for a run that was going, so a repeated call adds
    // nothing.
    if (bAggiornaStorico)
        AddLogInfo(QStringLiteral("Fine Aggiornamento."));
    bAggiornaStorico = false;
    FERMA = false;
}

void wSync::FineConErrore(const QString& text)
{
    AddLogInfo(text);
    // Setting FERMA before CheckIsFerma makes it end the run at once.
    FERMA = true;
    CheckIsFerma();
}

void wSync::FineElabEstrazioni()
{
    showProgress();
    tmrSync3_ElabEstrazione->stop();
    // FERMA is set before Avvia2_SyncGetEstrazioni, which sees it and ends the run through
    // CheckIsFerma instead of fetching the page again.
    FERMA = true;
    Avvia2_SyncGetEstrazioni();
}

void wSync::AddSkippedLines(const QStringList& lines)
{
    for (const QString& line : lines) {
        // With 150 lines already shown, 80 more blocks give 50 shown lines and 30 counted ones.
        if (m_skippedLines < kSkippedLinesShown) {
            AddLogInfo(line);
            ++m_skippedLines;
        } else {
            ++m_skippedUnlisted;
        }
    }
}

void wSync::showProgress()
{
    // A maximum of 40 with 15 draws remaining gives 25; the result never goes below 0.
    prgEstr->setValue(static_cast<int>(std::max<qint64>(0, prgEstr->maximum() - m_import.EstrazioniContatore())));
}

void wSync::connectHttp(ClsHttp* http, const QString& name)
{
    const QString prefix = QStringLiteral("wSync.") + name;
    const bool programData = http == cHttpProgramData;
    // This handler only traces; the reply itself is read by the poll timers from sData.
    connect(http, &ClsHttp::ContentReceived, this, [this, http, prefix](const QString& content) {
        AddTrace(prefix + QStringLiteral(".ContentReceived - me.LastURL: ") + http->LastURL());
        AddTrace(prefix + QStringLiteral(".ContentReceived - sContent: ") + clipped(content));
    });
    // A transport error ends the run, and the message names the stage that failed.
    connect(http, &ClsHttp::ErrorReceived, this, [this, http, prefix, programData](qint64 number, const QString& message) {
        AddTrace(prefix + QStringLiteral(".ErrorReceived - me.LastURL: ") + http->LastURL());
        AddTrace(prefix + QStringLiteral(".ErrorReceived - Err: %1 - %2").arg(number).arg(message.trimmed()));
        FineConErrore((programData ? QStringLiteral("Errore nello scaricare i dati programma: ")
                                   : QStringLiteral("Errore nello scaricare le estrazioni: ")) + message.trimmed());
    });
    connect(http, &ClsHttp::EmptyReplyReceived, this, [this, http, prefix, programData] {
        AddTrace(prefix + QStringLiteral(".EmptyReplyReceived - me.LastURL: ") + http->LastURL());
        FineConErrore(programData ? QStringLiteral("Errore nello scaricare i dati programma: risposta vuota.")
                                  : QStringLiteral("Errore nello scaricare le estrazioni: risposta vuota."));
    });
}

void wSync::tmrSync1_ProgramData_Action()
{
    const QString trace = QStringLiteral("wSync.tmrSync1.ProgramData.Action - data: ");
    AddTrace(trace + cHttpProgramData->LastURL());
    // The trace reads sData before CheckIsFerma, which clears it when a stop is pending.
    AddTrace(trace + clipped(cHttpProgramData->sData().trimmed()));
    CheckIsFerma();
    const QString sJson = cHttpProgramData->sData().trimmed();
    // An empty value means no reply yet, or a run just stopped; either way the tick waits.
    if (sJson.isEmpty())
        return;
    AddTrace(QStringLiteral("wSync.tmrSync1.ProgramData.Action -> Get sJson"));
    // Cleared and the timer stopped before processing, so the same reply is never handled twice.
    cHttpProgramData->SetsData(QString());
    AddTrace(QStringLiteral("wSync.tmrSync1.ProgramData.Action -> Me.Mode = Timer.ModeOff"));
    tmrSync1_ProgramData->stop();
    AddTrace(QStringLiteral("wSync.tmrSync1.ProgramData.Action -> Me.Enabled = False"));

    AddTrace(QStringLiteral("wSync.tmrSync1.ProgramData.Action -> teams.Load(sJson)"));
    const std::optional<QJsonArray> elements = ProgramData::Parse(sJson);
    if (!elements) {
        FineConErrore(QStringLiteral("Dati programma non validi: il documento ricevuto non è un elenco JSON."));
        return;
    }
    if (!ProgramData::Store(m_db, *elements)) {
        // The reason is taken from the connection right after the failed store.
        const QString reason = MotivoScritturaFallita(m_db);
        AddLogInfo(QStringLiteral("Errore nel salvataggio dei dati programma:"));
        FineConErrore(reason);
        return;
    }
    // Compared with kNonReleaseVersion; each newer version found is announced.
    for (const QString& version : ProgramData::NewerVersions(*elements, App::kNonReleaseVersion)) {
        if (ParentWindow)
            ParentWindow->VisualizzaPopupNuovaVersione(version);
    }
    AddTrace(QStringLiteral("wSync.tmrSync1.ProgramData.Action -> wMain.RefreshDicGiocaOnline"));
    if (ParentWindow)
        ParentWindow->RefreshDicGiocaOnline();
    AddLogInfo(QStringLiteral("Aggiorno dati programma - END."));
    // The draw-archive stage starts only after the program data has been stored.
    Avvia2_SyncGetEstrazioni();
}

void wSync::tmrSync2_GetEstrazioni_Action()
{
    AddTrace(QStringLiteral("wSync.tmrSync2.GetEstrazioni.Action"));
    CheckIsFerma();
    const QString page = cHttpGetEstrazioni->sData();
    if (page.isEmpty())
        return;
    cHttpGetEstrazioni->SetsData(QString());
    tmrSync2_GetEstrazioni->stop();
    // An incomplete page is rejected before any block is handed on, so no draw is stored from it.
    if (!DrawPage::IsComplete(page)) {
        FineConErrore(QStringLiteral("Errore nello scaricare le estrazioni: pagina incompleta, nessuna estrazione salvata."));
        return;
    }
    const std::optional<QStringList> blocks = DrawPage::CutIntoBlocks(page);
    if (!blocks) {
        FineConErrore(QStringLiteral("Pagina delle estrazioni non valida: nessuna estrazione trovata."));
        return;
    }
    m_import.SetBlocks(*blocks);
    // The sync point is read again before the import starts.
    SetLastSync();
    AddLogInfo(QStringLiteral("Recupero estrazioni..."));
    Avvia3_SyncElabEstrazione();
}

void wSync::tmrSync3_ElabEstrazione_Action()
{
    AddTrace(QStringLiteral("wSync.tmrSync3.ElabEstrazione.Action"));
    CheckIsFerma();
    // False when CheckIsFerma just ended the run, or when no run was started.
    if (!bAggiornaStorico)
        return;
    SetLastSync();

    // Whole draws, one after the other, for one slice of time: the events that wait (a stop,
    // a close) are answered between two slices, never in the middle of a draw.
    const QDeadlineTimer slice(kImportSliceMs);
    do {
        const DrawImport::Step step = m_import.ImportNext(slice);
        AddSkippedLines(step.skipped);
        // Pending means the slice ran out inside the importer; the next tick carries on.
        if (step.kind == DrawImport::Step::Kind::Pending) {
            showProgress();
            return;
        }
        if (step.kind == DrawImport::Step::Kind::Finished) {
            FineElabEstrazioni();
            return;
        }

        const QString when = DrawLogText(step.draw.DateTime());
        DebugLog::Write(QStringLiteral("Estrazione: ") + when);
        AddLogInfo(QStringLiteral("Recupero estrazione del ") + when + QStringLiteral(" - INI"));
        // A failed draw ends the run, with the reason as the last log line.
        if (step.kind == DrawImport::Step::Kind::Failed) {
            AddLogInfo(QStringLiteral("Estrazione del ") + when + QStringLiteral(" non salvata:"));
            FineConErrore(step.error);
            return;
        }

        showProgress();
        SetLastSync();
        AddLogInfo(QStringLiteral("Recupero estrazione del ") + when + QStringLiteral(" - END"));
        showLastSync();
        // When no draws are left, the run ends at once, without waiting for a Finished step.
        if (m_import.EstrazioniContatore() == 0) {
            FineElabEstrazioni();
            return;
        }
    } while (!slice.hasExpired());
}

void wSync::done(int result)
{
    // Read before the flags are reset, so the archive page is refreshed only when a run was
    // stopped by closing.
    const bool running = bAggiornaStorico;
    stopEverything();
    bAggiornaStorico = false;
    FERMA = false;
    if (running && ParentWindow)
        ParentWindow->RefreshArchivePage();
    // Stops, clears the flags and refreshes the archive page for every way the dialog closes,
    // before the base class ends exec.
    QDialog::done(result);
}
