#include "db/background_read.h"

#include "common/debug_log.h"
#include "db/db_sqlite.h"

#include <QMetaObject>
#include <atomic>
#include <mutex>

// What the owner and the worker share for one search.
struct BackgroundRead::Run {
    std::atomic<bool> stop{false};
    std::mutex mutex;
    DbSQLite* connection = nullptr;  // the worker's, while its query runs
    bool cancelled = false;          // under the mutex: no delivery may be posted
};

BackgroundRead::BackgroundRead(QString databaseFile, QObject* parent)
    : QObject(parent), m_databaseFile(std::move(databaseFile))
{
}

BackgroundRead::~BackgroundRead()
{
    Cancel();
    Wait();
}

bool BackgroundRead::startJob(std::function<Delivery(DbSQLite&)> job)
{
    if (m_running)
        return false;
    Wait();
    auto run = std::make_shared<Run>();
    m_run = run;
    m_running = true;
    m_thread = std::thread([this, run, file = m_databaseFile, job = std::move(job)]() mutable {
        DbSQLite db;
        db.SetDatabaseFile(file);
        db.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
        if (!db.Connect())
            DebugLog::Write(QStringLiteral("BackgroundRead - ") + QString::number(db.ErrorCode()) + QStringLiteral(" - ") +
                            db.ErrorMessage());
        db.StopWhen(&run->stop);
        {
            const std::lock_guard<std::mutex> lock(run->mutex);
            run->connection = &db;
        }
        Delivery delivery = run->stop ? Delivery() : job(db);
        {
            const std::lock_guard<std::mutex> lock(run->mutex);
            run->connection = nullptr;
        }
        db.Close();

        // Posted under the mutex, so a cancel either comes first and nothing is posted, or
        // comes later and the delivery finds the run cancelled; a destroyed owner takes its
        // posted calls with it.
        const std::lock_guard<std::mutex> lock(run->mutex);
        if (run->cancelled || !delivery)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, run, delivery = std::move(delivery)]() mutable {
                if (run->cancelled)
                    return;
                m_running = false;
                delivery();
            },
            Qt::QueuedConnection);
    });
    return true;
}

void BackgroundRead::Cancel()
{
    m_running = false;
    if (!m_run)
        return;
    m_run->stop = true;
    const std::lock_guard<std::mutex> lock(m_run->mutex);
    m_run->cancelled = true;
    if (m_run->connection)
        m_run->connection->Interrupt();
}

void BackgroundRead::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
