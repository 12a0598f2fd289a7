#pragma once

#include "builder/generation_state.h"
#include "builder/position_combinations.h"

#include <QObject>
#include <array>
#include <functional>
#include <thread>

// A generation run of the builder: four stages, each on a worker thread of its own, one
// after the other (matrix, integral, conditioned and reduced columns). The page starts a
// run with a snapshot of its numbers and conditions and then calls TickFase from the
// running stage's timer: a tick shows the stage's counts and time and, once the stage has
// ended, starts the next one; a stop request wins over an ended stage. Everything but the
// workers runs on the thread that owns the object.
class ElaborazioneSistema : public QObject {
    Q_OBJECT
public:
    enum class Fase { Nessuna = -1, Matrice = 0, Integrali = 1, Condizionate = 2, Ridotte = 3 };
    enum class Esito {
        Inattiva,      // no run is under way
        InCorso,       // the stage goes on
        FaseSeguente,  // the stage has ended and the next one has started
        Terminata,     // the reduction has ended: the run is complete
        Fermata,       // a stop was requested: the run ended where it stood
    };
    // What one tick saw, taken before the stage moved on.
    struct Tick {
        Fase fase = Fase::Nessuna;
        Esito esito = Esito::Inattiva;
        // The number of columns in Matrice, Integrali, Condizionate and Ridotte.
        std::array<qint64, 4> elementi{};
        // Whole seconds since the run, the conditioned stage or the reduction started
        // (the matrix and integral stages count from the start of the run).
        qint64 secondi = 0;
        // Entries of its input list that the stage has taken, and that list's size
        // (stages 2 to 4; 0 for the matrix stage).
        qint64 presi = 0;
        qint64 elementiIngresso = 0;
    };
    // Microseconds from a fixed point.
    using Orologio = std::function<qint64()>;

    explicit ElaborazioneSistema(QObject* parent = nullptr);
    // Asks a running stage to stop and waits for its worker.
    ~ElaborazioneSistema() override;

    void SetFonteCasuale(FonteCasuale caso) { m_caso = std::move(caso); }
    void SetOrologio(Orologio orologio) { m_orologio = std::move(orologio); }

    // Starts a run on the snapshot: clears the stop flag, empties the lists (all four when
    // rebuilding, Ridotte alone otherwise) and starts the matrix stage.
    void Avvia(DatiElaborazione dati);
    // Asks the run to stop: the worker ends at its next entry, the next tick ends the run.
    void Ferma() { m_stato.bFerma.store(true, std::memory_order_release); }
    // One tick of the running stage's timer.
    Tick TickFase();

    Fase FaseCorrente() const { return m_fase; }
    bool InCorso() const { return m_fase != Fase::Nessuna; }
    // Waits until the running stage's worker has ended.
    void AttendiFase();
    // A whole run, waiting for each stage: Terminata, or Fermata when it was stopped.
    Esito Esegui(DatiElaborazione dati);

    // The run's lists and counters; read a list only while no stage runs.
    const StatoElaborazione& Stato() const { return m_stato; }
    // The built system; the page also fills it with a saved system while no run is on.
    ColonneCompatte& Ridotte() { return m_stato.Ridotte; }

signals:
    // A stage's worker has ended, finished or stopped. Emitted on the object's own thread.
    void FaseConclusa();

private:
    void avviaFase(Fase fase);
    void concludiWorker();
    qint64 adesso() const { return m_orologio(); }

    StatoElaborazione m_stato;
    DatiElaborazione m_dati;
    FonteCasuale m_caso;
    Orologio m_orologio;
    Fase m_fase = Fase::Nessuna;
    // dbTimeElabIni: the clock reading the shown times count from.
    qint64 m_inizio = 0;
    std::thread m_worker;
};
