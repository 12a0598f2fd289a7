#pragma once

#include <chrono>

// What the start waits, in all, for a database file that another program holds locked: its
// check and its preparation together. Then the start says that the file cannot be read now and
// goes on, instead of waiting a busy time-out for every statement.
inline constexpr std::chrono::milliseconds kStartLockWait{1000};
