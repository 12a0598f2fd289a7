#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

// One desktop notification: a picture file and three text lines (title, body, a third line).
struct Notification {
    QString picture;
    QStringList texts{QString(), QString(), QString()};
};

// The desktop notification service as the main window uses it: it shows notifications and
// reports their activation, dismissal (with a reason code) and failure (with an error code).
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // True when the service accepted the notification.
    virtual bool ShowNotification(const Notification& notification) = 0;

    // The text of a dismissal reason: 0 "User Cancelled", 1 "Application Hidden", 2 "Time Out",
    // any other code in decimal digits.
    static QString DismissReasonText(qint64 reason);

    // The system tray's messages; when the desktop has no tray, every notification is refused.
    static std::unique_ptr<NotificationCenter> CreateTrayCenter(const QString& applicationName);

signals:
    void Activated();
    void Dismissed(qint64 reason);
    void Failed(qint64 errorCode);
};
