#pragma once

#include "app/archive_preparation.h"
#include "app/gioca_online_links.h"
#include "app/notification_center.h"
#include "app/startup.h"
#include "app/window_placement.h"
#include "sync/sync_endpoints.h"
#include "sync/sync_parent_window.h"
#include "ui/page_host.h"

#include <QMainWindow>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class BackgroundRead;
class CustButton;
class CustTabButton;
class MainMenuBar;
class QPainter;
class QStackedWidget;
class contAlgoritmi;
class contCreaSistema;
class contImpStampante;
class contMatrici;
class contSistemiSalvati;
class contStorico;

// The main window: top bar with the version line and the help button, six tab buttons over
// the page panel, and the menu bar. It is the hub between the pages, opens the two databases
// when it opens and closes them when it closes. The download window reaches it as its
// SyncParentWindow, the pages as their PageHost.
class wMain : public QMainWindow, public SyncParentWindow, public PageHost {
    Q_OBJECT
public:
    using NotificationCenterFactory = std::function<std::unique_ptr<NotificationCenter>()>;

    // The size of the window's area under the menu bar when it opens, and its smallest size.
    static constexpr QSize kDesignSize{1260, 800};
    static constexpr QSize kMinimumSize{1100, 686};

    explicit wMain(const STARTUP& start, QWidget* parent = nullptr);
    ~wMain() override;

    // The opening sequence, run once after the window has been built: final colours, the
    // archive and the user database opened and upgraded, the title. Nothing it meets
    // escapes it: a failing step is logged and the next one runs. While it runs, each database
    // waits kStartLockWait in all for a lock that another program holds, its check included;
    // afterwards both connections wait as usual. Nothing it does costs as much as the user's
    // saved columns: the columns of the selected saved system and of the selected matrix wait
    // until the user asks for them (their pages shown, a draw handed over for a check), and the
    // check of the user database's column pages runs on a worker thread once the window has
    // been painted.
    void Open();

    // Places the window, before it is shown, over the available area of a screen: at its
    // designed size where the area has room, otherwise as large as the area allows and never
    // below its least size; its frame on the area, centred where there is room. The frame is
    // taken to be the estimate until the window is shown; at its first paint, when the window
    // manager has drawn the real frame, the window is placed once more if that frame does not
    // lie within the area. Afterwards the window is the user's.
    void PlaceOn(const QRect& available, const QMargins& frameEstimate = WindowPlacement::kFrameEstimate);

    // The help page of the page shown, empty for an unknown page.
    static QString HelpAddress(int page);

    // The version line of the top bar: "Ver. 5.10 del 19/04/2024".
    static QString VersionLine();

    // The new-version notice for the version that the program-data document announced.
    void VisualizzaPopupNuovaVersione(const QString& version) override;
    // Rebuilds the dictionary of play-online links from the archive.
    void RefreshDicGiocaOnline() override;
    // Reloads the archive page.
    void RefreshArchivePage() override;
    QWidget* HostWindow() override { return this; }
    contStorico* PaginaStorico() override { return cntStorico; }
    contCreaSistema* PaginaCreaSistema() override { return cntCreaSist; }
    contSistemiSalvati* PaginaSistemiSalvati() override { return cntSistSalvati; }
    contAlgoritmi* PaginaAlgoritmi() override { return cntAlgoritmi; }
    contImpStampante* PaginaImpStampa() override { return cntImpStampa; }
    contMatrici* PaginaMatrici() override { return cntMatrici; }
    void PushTab(Pagina pagina) override;

    // The play-online links as the last RefreshDicGiocaOnline read them.
    const DicGiocaOnline& dicGiocaOnline() const { return m_dicGiocaOnline; }

    // The web endpoints of the download window (the product's, unless a test points them
    // at a server of its own).
    void SetSyncEndpoints(const SyncEndpoints& endpoints) { m_syncEndpoints = endpoints; }
    // One desktop notification; its outcome goes to the debug log only.
    void ShowMessagePopup(const QString& title, const QString& line1, const QString& line2);
    // The notification service used from the first notification on (tests install a fake).
    void SetNotificationCenterFactory(NotificationCenterFactory factory);
    NotificationCenter* WinCenterNotif() const { return m_center.get(); }
    const std::optional<Notification>& WinCurrentNotification() const { return m_currentNotification; }

    // Controls, in the order in which they are built.
    QWidget* Ln1 = nullptr;
    QWidget* cnvTop = nullptr;
    CustButton* cmdGuida = nullptr;
    QStackedWidget* tbPage = nullptr;
    contImpStampante* cntImpStampa = nullptr;
    contStorico* cntStorico = nullptr;
    contCreaSistema* cntCreaSist = nullptr;
    contSistemiSalvati* cntSistSalvati = nullptr;
    contAlgoritmi* cntAlgoritmi = nullptr;
    contMatrici* cntMatrici = nullptr;
    CustTabButton* cmdStorico = nullptr;
    CustTabButton* cmdCreaSistema = nullptr;
    CustTabButton* cmdSistemiSalvati = nullptr;
    CustTabButton* cmdTestStampa = nullptr;
    CustTabButton* cmdAlgoritmi = nullptr;
    CustTabButton* cmdMatrici = nullptr;
    MainMenuBar* menuBarMain = nullptr;

    // Menu commands.
    bool _mnuStatsFreqAmbi_Action();
    bool _mnuStatsFreqTerni_Action();
    bool _mnuStatsFreqGemelli_Action();
    bool _mnuStatsPronNumRit_Action();
    bool _mnuStatsPronNumSpia_Action();
    bool _mnuStatsCronomiaFreq_Action();
    bool _mnuStatsCronomiaRit_Action();
    bool _mnuStatsAndamentoNumeri_Action();
    bool _mnuStatsNumeriInUscitaRit_Action();
    bool _mnuVideoTutorial_Action();
    bool _mnuGuidaAiSistemi_Action();
    bool _mnuGuidaAgliAlgoritmi_Action();
    bool _mnuGuidaVerificaSistema_Action();
    bool _mnuGuidaMatrici_Action();
    bool _mnuGuidaSettingStampante_Action();
    bool _mnuGuidaStatistiche_Action();
    bool _mnuSitoWeb_Action();
    bool _mnuInfoSu_Action();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void bindMenuCommands();
    void openPages();
    void setBackgroundColor(const QColor& color);
    // The window's size with the given area under its menu bar.
    QSize withMenuBar(const QSize& body) const;
    // The window's geometry over the available area with the frame given.
    QRect placementOver(const QRect& available, const QMargins& frame) const;
    // Places the window once more where its real frame does not lie within the area.
    void fitRealFrame(const QRect& available);

    void cnvTop_Paint(QPainter& g);
    void cmdGuida_Action();
    void cntStorico_Open();
    void cntStorico_AfterRefreshData();
    void cntCreaSist_Open();
    void cntSistSalvati_Open();
    void cntAlgoritmi_Open();
    void cntMatrici_Open();
    void cmdStorico_Action();
    void cmdCreaSistema_Action();
    void cmdSistemiSalvati_Action();
    void cmdTestStampa_Action();
    void cmdAlgoritmi_Action();
    void cmdMatrici_Action();

    // Deselects every tab but the one given.
    void deselectOtherTabs(CustTabButton* selected);
    // Opens the help path on the product's web site; true once asked.
    bool showHelp(const QString& path);
    template <typename Window, typename... Needs>
    bool showStatsWindow(Needs... needs);

    void openingColours();
    ArchivePreparation::FileProblems takeFileChecks();
    void prepareArchive(const ArchivePreparation::FileProblems& problems);
    // Shows the download window modally over this window; returns when it has closed.
    void showDownloadWindow();
    void prepareUserDatabase();
    void sayFileUnusable(const QString& message, const QString& path, const QString& problem);
    // What the opening left for after the window's first paint.
    void afterFirstPaint();
    void checkColumnPages();
    // A problem of the user database found once the window was shown: said as at start, and the
    // file kept read-only from then on.
    void userDataUnusable(const QString& problem);
    void resetBuilderConditions();

    void WinCenterNotif_Activated();
    void WinCenterNotif_Dismissed(qint64 reason);
    void WinCenterNotif_Failed(qint64 errorCode);

    STARTUP m_start;
    // The archive and template files, checked on a worker thread while the window is built.
    std::future<ArchivePreparation::FileProblems> m_fileChecks;
    QWidget* m_body = nullptr;
    // Open has left work for after the window's first paint.
    bool m_afterFirstPaint = false;
    // The area that PlaceOn placed the window over, until its real frame has been checked.
    std::optional<QRect> m_placementArea;
    BackgroundRead* m_columnPagesCheck = nullptr;
    NotificationCenterFactory m_centerFactory;
    std::unique_ptr<NotificationCenter> m_center;
    std::optional<Notification> m_currentNotification;
    DicGiocaOnline m_dicGiocaOnline;
    SyncEndpoints m_syncEndpoints = SyncEndpoints::Product();
};
