/*
 * Runs a generation's four stages one at a time on a single std::thread member. avviaFase records
 * the stage, resets its end flag and starts a worker that runs the stage function on the shared
 * state and settings, then posts FaseConclusa back as a queued call. TickFase runs on the owning
 * thread: it checks the stop flag, then the stage's end flag, reads the counts and elapsed time,
 * and on an ended stage joins the worker and starts the next one or ends the run after Ridotte.
 * Every new worker is started only after the previous one has been joined. Esegui drives the same
 * sequence without timers.
 */
#include "builder/generation_run.h"

#include "builder/condition_filter.h"
#include "builder/reduction.h"
#include "common/debug_log.h"
#include "ui/m_funz.h"

#include <chrono>

namespace {

// Indexed by Fase, so entry i is logged when stage i ends.
const std::array<QString, 4> kFineFase = {QStringLiteral("tmrMatrice - end"), QStringLiteral("tmrIntegrali - end"),
                                           QStringLiteral("tmrCondizionate - end"), QStringLiteral("tmrRidotte - end")};

size_t indice(ElaborazioneSistema::Fase fase) { return static_cast<size_t>(fase); }

}  // namespace

ElaborazioneSistema::ElaborazioneSistema(QObject* parent)
    : QObject(parent),
      m_caso(&mFunz::RandomNumber),
      m_orologio([] {
          // The steady clock is not moved by wall-clock changes, so elapsed times never run
          // backward.
          return std::chrono::duration_cast<std::chrono::microseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      })
{
}

ElaborazioneSistema::~ElaborazioneSistema()
{
    // Stop first, then join: destruction waits for the worker, which captures this.
    Ferma();
    concludiWorker();
}

void ElaborazioneSistema::Avvia(DatiElaborazione dati)
{
    // Assigning to a joinable std::thread would call std::terminate, so any earlier worker is
    // joined first.
    concludiWorker();
    m_dati = std::move(dati);
    m_stato.bFerma.store(false, std::memory_order_release);
    m_inizio = adesso();
    if (m_dati.bSistemaDaRiElaborare) {
        m_stato.Matrice.Clear();
        m_stato.Integrali.Clear();
        m_stato.Condizionate.Clear();
    }
    // Ridotte is always emptied; the other three lists are kept unless the system must be rebuilt.
    m_stato.Ridotte.Clear();
    avviaFase(Fase::Matrice);
}

void ElaborazioneSistema::avviaFase(Fase fase)
{
    m_fase = fase;
    if (fase == Fase::Condizionate || fase == Fase::Ridotte)
        m_inizio = adesso();
    std::array<std::atomic<bool>*, 4> fine = {&m_stato.bFineElabMatrice, &m_stato.bFineElabIntegrali,
                                              &m_stato.bFineElabCondizionate, &m_stato.bFineElabRidotte};
    // Reset before the worker starts, so a tick cannot see the previous run's end flag for this
    // stage.
    fine[indice(fase)]->store(false, std::memory_order_release);
    m_worker = std::thread([this, fase] {
        switch (fase) {
        case Fase::Matrice:
            thrMatrice_Run(m_stato, m_dati);
            break;
        case Fase::Integrali:
            thrIntegrali_Run(m_stato, m_dati, m_caso);
            break;
        case Fase::Condizionate:
            thrCondizionate_Run(m_stato, m_dati);
            break;
        case Fase::Ridotte:
            thrRidotte_Run(m_stato, m_dati);
            break;
        case Fase::Nessuna:
            break;
        }
        // Queued, so FaseConclusa is delivered on the object's own thread rather than the
        // worker's.
        QMetaObject::invokeMethod(this, &ElaborazioneSistema::FaseConclusa, Qt::QueuedConnection);
    });
}

void ElaborazioneSistema::concludiWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

void ElaborazioneSistema::AttendiFase() { concludiWorker(); }

ElaborazioneSistema::Tick ElaborazioneSistema::TickFase()
{
    Tick tick;
    tick.fase = m_fase;
    if (m_fase == Fase::Nessuna)
        return tick;
    // The stop flag is checked before the end flag, so a stop wins over a stage that has just
    // ended.
    if (m_stato.bFerma.load(std::memory_order_acquire)) {
        concludiWorker();
        m_fase = Fase::Nessuna;
        tick.esito = Esito::Fermata;
        return tick;
    }
    // The end flag first: once it is seen, the counts read after it are the final ones.
    const std::array<const std::atomic<bool>*, 4> fine = {&m_stato.bFineElabMatrice, &m_stato.bFineElabIntegrali,
                                                          &m_stato.bFineElabCondizionate, &m_stato.bFineElabRidotte};
    const bool finita = fine[indice(m_fase)]->load(std::memory_order_acquire);
    tick.elementi = {m_stato.Matrice.size(), m_stato.Integrali.size(), m_stato.Condizionate.size(),
                     m_stato.Ridotte.size()};
    // Integer division drops the fraction: 2,500,000 microseconds gives 2 seconds.
    tick.secondi = (adesso() - m_inizio) / 1000000;
    switch (m_fase) {
    case Fase::Integrali:
        tick.presi = m_stato.iCurrIntegr.load(std::memory_order_relaxed);
        // Each stage's input is the list built by the stage before it.
        tick.elementiIngresso = tick.elementi[0];
        break;
    case Fase::Condizionate:
        tick.presi = m_stato.iCurrCond.load(std::memory_order_relaxed);
        tick.elementiIngresso = tick.elementi[1];
        break;
    case Fase::Ridotte:
        tick.presi = m_stato.iCurrRid.load(std::memory_order_relaxed);
        tick.elementiIngresso = tick.elementi[2];
        break;
    default:
        break;
    }
    if (!finita) {
        tick.esito = Esito::InCorso;
        return tick;
    }
    concludiWorker();
    DebugLog::Write(kFineFase[indice(m_fase)]);
    if (m_fase == Fase::Ridotte) {
        m_fase = Fase::Nessuna;
        tick.esito = Esito::Terminata;
        return tick;
    }
    // The next Fase value, from Matrice up to Ridotte.
    avviaFase(static_cast<Fase>(static_cast<int>(m_fase) + 1));
    tick.esito = Esito::FaseSeguente;
    return tick;
}

ElaborazioneSistema::Esito ElaborazioneSistema::Esegui(DatiElaborazione dati)
{
    Avvia(std::move(dati));
    for (;;) {
        // Waits for the worker before each tick, so no timer is needed.
        AttendiFase();
        const Tick tick = TickFase();
        if (tick.esito == Esito::Terminata || tick.esito == Esito::Fermata)
            return tick.esito;
    }
}
