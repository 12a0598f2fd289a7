#pragma once

#include "db/stats_fixture.h"

// A small archive whose rankings are known. Eleven draws on consecutive days cover 1..55 in
// order ({1..5}, {6..10}, .., {51..55}); a twelfth draw holds 1, 12, 23, 34 and 45. So:
// the delay ranking runs 2, 3, 4, 5, 6, .., 11, 13, .. and ends with 1, 12, 23, 34, 45;
// the frequency ranking starts 1, 12, 23, 34, 45, then 2, 3, 4, ..;
// the newest draws are {1, 12, 23, 34, 45}, then {51..55}, then {46..50}.
class BuilderArchive : public StatsArchive
{
public:
    BuilderArchive();
};
