/*
 * Provides a tray-based NotificationCenter. Each notification sets the tray icon to its picture,
 * shows the tray and posts a message whose body joins the second and third lines. Clicking the
 * message is forwarded as Activated, the only signal the tray class connects.
 */
#include "app/notification_center.h"

#include <QIcon>
#include <QSystemTrayIcon>

namespace {

class TrayNotificationCenter final : public NotificationCenter {
public:
    explicit TrayNotificationCenter(const QString& applicationName)
    {
        m_tray.setToolTip(applicationName);
        connect(&m_tray, &QSystemTrayIcon::messageClicked, this, &NotificationCenter::Activated);
    }

    bool ShowNotification(const Notification& notification) override
    {
        if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
            return false;
        const QIcon icon(notification.picture);
        m_tray.setIcon(icon);
        m_tray.show();
        // value() gives an empty string for a missing line, so a shorter list still works; the
        // third line is appended only when it is not empty.
        QString body = notification.texts.value(1);
        if (!notification.texts.value(2).isEmpty())
            body += QLatin1Char('\n') + notification.texts.value(2);
        m_tray.showMessage(notification.texts.value(0), body, icon);
        return true;
    }

private:
    QSystemTrayIcon m_tray;
};

}  // namespace

QString NotificationCenter::DismissReasonText(qint64 reason)
{
    switch (reason) {
    case 0:
        return QStringLiteral("User Cancelled");
    case 1:
        return QStringLiteral("Application Hidden");
    case 2:
        return QStringLiteral("Time Out");
    default:
        return QString::number(reason);
    }
}

std::unique_ptr<NotificationCenter> NotificationCenter::CreateTrayCenter(const QString& applicationName)
{
    return std::make_unique<TrayNotificationCenter>(applicationName);
}
