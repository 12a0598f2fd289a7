#pragma once

#include <optional>

// What one piece of work adds to the process's resident memory, in megabytes (Linux). Make
// the object just before the work: it first hands back to the system the memory that earlier
// work freed and the allocator kept, so that the work cannot reuse it unseen, then resets the
// process's peak counter to what the process holds. The figures are the work's own, whatever
// ran before it.
class CrescitaMemoria {
public:
    CrescitaMemoria();

    // The resident memory gained since the object was made; none when it cannot be read.
    std::optional<double> ResidenteMB() const;
    // The most the resident memory rose above the start since then; none when it cannot be read.
    std::optional<double> PiccoMB() const;

private:
    bool m_piccoAzzerato = false;
    std::optional<double> m_inizio;
};
