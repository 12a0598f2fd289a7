#pragma once

#include <QtGlobal>

// The builder's mark that the board, a condition or a group changed since the last run, so
// that the next run rebuilds every stage instead of only redoing the reduction. It reads and
// is written as a Boolean; every write of true also counts one change, so that a run can tell
// whether anything changed while it was running.
class ReElaborationMark
{
public:
    ReElaborationMark& operator=(bool marked)
    {
        if (marked)
            ++m_changes;
        m_marked = marked;
        return *this;
    }
    operator bool() const { return m_marked; }

    // How many times the page has been marked so far.
    quint64 Changes() const { return m_changes; }

    // The end of a completed run: clears the mark unless a change was made since the run
    // began, when Changes() read `changesAtStart`.
    void ClearUnlessChangedSince(quint64 changesAtStart)
    {
        if (m_changes == changesAtStart)
            m_marked = false;
    }

private:
    bool m_marked = false;
    quint64 m_changes = 0;
};
