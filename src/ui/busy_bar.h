#pragma once

class QProgressBar;

// A progress bar that has shown work without a measure (a range of 0..0) back at rest: an
// empty bar of 0..100. The style animates a busy bar for as long as it is shown, and keeps
// doing so after the bar gets a measure again while the bar stays empty; that animation ends
// here, and the style starts a new one the next time the bar is busy.
void PutBusyBarAtRest(QProgressBar& bar);
