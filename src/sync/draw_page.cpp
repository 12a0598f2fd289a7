#include "sync/draw_page.h"

namespace DrawPage {

std::optional<QStringList> CutIntoBlocks(const QString& page)
{
    const QString marker = QString::fromLatin1(kDrawMarker);
    if (!page.contains(marker))
        return std::nullopt;
    return page.split(marker);
}

}  // namespace DrawPage
