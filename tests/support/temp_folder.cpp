/*
 * Fails the test, without stopping it, when the folder cannot be created.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>

TempFolder::TempFolder() { EXPECT_TRUE(m_dir.isValid()); }
