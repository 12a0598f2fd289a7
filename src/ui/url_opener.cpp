/*
 * Keeps the installed opener in a function-local static pointer; current falls back to a static
 * opener that hands the address to QDesktopServices.
 */
#include "ui/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class DesktopUrlOpener final : public UrlOpener {
public:
    bool ShowURL(const QString& address) override { return QDesktopServices::openUrl(QUrl(address)); }
};

UrlOpener*& installed()
{
    static UrlOpener* opener = nullptr;
    return opener;
}

}  // namespace

UrlOpener& UrlOpener::current()
{
    static DesktopUrlOpener desktop;
    UrlOpener* opener = installed();
    return opener ? *opener : desktop;
}

UrlOpener* UrlOpener::install(UrlOpener* opener)
{
    UrlOpener* previous = installed();
    installed() = opener;
    return previous;
}
