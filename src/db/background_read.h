#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

class DbSQLite;

// One read-only search over a database file at a time, run on a worker thread with a
// connection of its own (a connection serves one thread). The query reads its rows into
// memory on the worker; the result reaches the owner on this object's thread through a
// queued call, a failed or empty result as well. Cancel, or destroying the search,
// interrupts the query and drops its result: nothing reaches the owner afterwards.
class BackgroundRead : public QObject {
    Q_OBJECT
public:
    explicit BackgroundRead(QString databaseFile, QObject* parent = nullptr);
    ~BackgroundRead() override;
    BackgroundRead(const BackgroundRead&) = delete;
    BackgroundRead& operator=(const BackgroundRead&) = delete;

    // Runs `query(DbSQLite&)` on the worker and hands its result to `done` on this
    // object's thread. Refused (false) while a search runs.
    template <typename Query, typename Done>
    bool Start(Query query, Done done)
    {
        using Result = std::invoke_result_t<Query&, DbSQLite&>;
        return startJob([query = std::move(query), done = std::move(done)](DbSQLite& db) mutable -> Delivery {
            auto result = std::make_shared<Result>(query(db));
            return [done = std::move(done), result]() mutable { done(std::move(*result)); };
        });
    }

    // True from Start until the result has been handed over or the search cancelled.
    bool IsRunning() const { return m_running; }

    // Interrupts the running query and drops its result. The worker ends by itself.
    void Cancel();

    // Waits for the worker thread to end (it may still have a result on its way).
    void Wait();

private:
    using Delivery = std::function<void()>;
    struct Run;

    bool startJob(std::function<Delivery(DbSQLite&)> job);

    QString m_databaseFile;
    std::shared_ptr<Run> m_run;
    std::thread m_thread;
    bool m_running = false;
};
