#include "ui/busy_bar.h"

#include <QAbstractAnimation>
#include <QProgressBar>

void PutBusyBarAtRest(QProgressBar& bar)
{
    bar.setRange(0, 100);
    bar.setValue(0);
    // The style's animations are children of the bar it paints; the style forgets one when it
    // is destroyed.
    qDeleteAll(bar.findChildren<QAbstractAnimation*>(Qt::FindDirectChildrenOnly));
}
