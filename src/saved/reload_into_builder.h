#pragma once

#include <QVariantMap>

class contCreaSistema;

// Puts a saved system's settings (its row record) back into the reset builder as the user
// would set them: its numbers on the board, its guarantee, every condition with its values
// and every user group, then refreshes the board's counters. The builder's own handlers
// bring each written value within its control's limits and mark the builder for
// re-elaboration. A condition that was off stays unticked with the reset's values.
void RipristinaImpostazioni(const QVariantMap& record, contCreaSistema& builder);
