#pragma once

#include "db/record_set.h"
#include "db/records.h"
#include "ui/grid_content.h"

#include <QVariantMap>
#include <optional>

// The rows of the algorithm editor's two lists. Each row carries its database row as a
// dictionary from column name to stored value; every operation on a selected algorithm or
// rule builds its record from that dictionary, never from the cells or the database. The
// builder's algorithm popup carries the same dictionaries, which AlgorithmRunner::AlgoritmoDaTag
// turns back into algorithms.
namespace RigheAlgoritmi {

// The most algorithms listed and offered to the builder.
constexpr qint64 kLimiteAlgoritmi = 3000;

// The rule of a row: all seven fields.
AL02_REGOLE Regola(const QVariantMap& riga);

// The algorithm list: "ID" (hidden), "Data", "Nome" and "Descrizione" as stored, one row
// per record of the result in its order; headings and widths only when there is none.
GridContent ElencoAlgoritmi(std::optional<RecordSet> algoritmi);

// The rule list: "ID" and "Pos." (both hidden), the command and typology captions (empty for
// a code outside its popup), and the range in "Da" and "A" except for the typologies that
// have none.
GridContent ElencoRegole(std::optional<RecordSet> regole);

}  // namespace RigheAlgoritmi
