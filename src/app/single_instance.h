#pragma once

#include "app/single_instance_lock.h"

#include <QLocalServer>
#include <QObject>
#include <QString>

class QWidget;

// One copy of the program per data folder. The copy that holds the folder's lock listens on a
// local server named after the data folder, in a folder only the user can write; a later start on
// the same folder connects to it, which asks it to come to the front, and ends. Each side takes
// the other only when it runs as the same user, and the later start only once the running copy
// has greeted it.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);

    // True when this copy is to run: it holds the folder's lock and listens for later starts
    // (where it can), or no lock can be made in the folder (it cannot be written) and the copy
    // runs unguarded. False when another copy runs on the folder: that copy has been asked to
    // come to the front or, where it cannot be reached for a few seconds, the user is told that
    // the program is already open. A copy that has just taken the lock may not listen yet, and
    // one that ends gives the lock back: while the lock is held elsewhere, this start keeps
    // trying to reach its holder and to take it.
    bool Claim();

    // The local server's full path: a file of a short name in the folder where the copies on
    // the data folder meet (SingleInstanceFolder::Of), the same for every start on one data
    // folder, another for another folder. Empty when no folder only the user can write exists.
    static QString ServerName(const QString& dataFolder);

    // Where this copy listens; empty when it does not.
    QString ListeningOn() const;

    // What the running copy says to each later start that it takes: the program's title and a
    // newline.
    static QByteArray Greeting();

    // From now on, whenever a later start asks, brings the window to the front (restored when
    // minimised, raised and activated) and says so in the debug log.
    void ShowOnRequest(QWidget& window);

signals:
    // A later start of this user on the same folder asked this copy to come to the front.
    void ActivationRequested();

private:
    void Listen(const QString& name);
    static bool AskRunningCopy(const QString& name);
    void TakeRequests();

    QString m_dataFolder;
    SingleInstanceLock m_lock;
    QLocalServer m_server;
};
