#pragma once

#include "sync/draw_import.h"
#include "sync/draw_rankings.h"
#include "sync/sync_endpoints.h"

#include <QDateTime>
#include <QDialog>
#include <QStringList>

class ClsHttp;
class CustButton;
class DbSQLite;
class QLabel;
class QProgressBar;
class QTableWidget;
class QTimer;
class SyncParentWindow;

// The download window: brings the draw archive up to date in three phases, each polled by
// a timer on this thread: the program data, the draw-archive page, and the import, whose
// ticks store whole draws for a slice of time each and let the window answer its events in
// between. Every end of a run (done, stopped, failed) goes through CheckIsFerma, which
// writes "Fine Aggiornamento." once and gives the buttons back.
class wSync : public QDialog {
    Q_OBJECT

public:
    // The import tick's period: the next slice of draws follows as soon as the window has
    // answered its events.
    static constexpr int kImportTickMs = 0;

    wSync(DbSQLite& db, const SyncEndpoints& endpoints, QWidget* parent = nullptr);
    ~wSync() override;

    SyncParentWindow* ParentWindow = nullptr;
    bool bAggiornaStorico = false;
    bool FERMA = false;

    // Reads the synchronisation point, shows it and runs the window modally.
    int ShowModal();

    void SetLastSync();
    void AddLogInfo(const QString& text);
    void AbilitaPulsantiPerSync(bool enabled);
    void Avvia1_SyncDatiProgramma();
    void Avvia2_SyncGetEstrazioni();
    void Avvia3_SyncElabEstrazione();
    void CheckIsFerma();

    // The intervals of the reply polls and of the import tick (1000 ms and kImportTickMs as designed).
    void SetTimerIntervals(int pollMs, int importMs);
    // The time-outs of the two requests (31 and 30 seconds as designed).
    void SetTimeOuts(qint64 programDataSeconds, qint64 pageSeconds);

    // What the tests and the owner look at.
    QDateTime dSyncLast() const { return m_dSyncLast; }
    qint64 UP01_LAST_COUNTER() const { return m_lastCounter; }
    qint64 EstrazioniContatore() const { return m_import.EstrazioniContatore(); }
    const QStringList& lstLog() const { return m_lstLog; }
    QStringList LogLines() const;  // the texts of the visible log, oldest first
    CustButton* cmdSync = nullptr;
    CustButton* cmdFerma = nullptr;
    CustButton* cmdClose = nullptr;
    QLabel* lblLastSync = nullptr;
    QLabel* lblLog = nullptr;
    QTableWidget* lstInfo = nullptr;
    QProgressBar* prgEstr = nullptr;

    // Every way of closing ends here: the run in flight ends with the window.
    void done(int result) override;

    // What the archive page's download button does: a new window on the archive
    // connection and the given endpoints, shown modally within the owner.
    static void MostraFinestra(SyncParentWindow* parent, QWidget* owner,
                               const SyncEndpoints& endpoints = SyncEndpoints::Product());

private:
    void cmdSync_Action();
    void cmdFerma_Action();
    void tmrSync1_ProgramData_Action();
    void tmrSync2_GetEstrazioni_Action();
    void tmrSync3_ElabEstrazione_Action();
    void connectHttp(ClsHttp* http, const QString& name);
    // Ends the run after a failure: the reason in the visible log, then the clean-up.
    void FineConErrore(const QString& text);
    // Ends the import when its blocks have run out: the progress bar full, then the clean-up.
    void FineElabEstrazioni();
    // The lines of refused and passed-over blocks: the first ones in the visible log, the
    // others counted for one line at the end of the run.
    void AddSkippedLines(const QStringList& lines);
    // The progress bar at the blocks examined so far.
    void showProgress();
    void AddTrace(const QString& text);
    void stopEverything();
    void showLastSync();

    DbSQLite& m_db;
    SyncEndpoints m_endpoints;
    ArchiveRankings m_rankings;
    DrawImport m_import;
    ClsHttp* cHttpProgramData = nullptr;
    ClsHttp* cHttpGetEstrazioni = nullptr;
    QTimer* tmrSync1_ProgramData = nullptr;
    QTimer* tmrSync2_GetEstrazioni = nullptr;
    QTimer* tmrSync3_ElabEstrazione = nullptr;
    int m_importMs = kImportTickMs;
    int m_skippedLines = 0;     // lines of refused blocks written in this run
    qint64 m_skippedUnlisted = 0;  // refused blocks past those, not listed
    qint64 m_programDataTimeOut = 31;
    qint64 m_pageTimeOut = 30;
    QStringList m_lstLog;
    qint64 m_lastCounter = 0;
    QDateTime m_dSyncLast;
};
