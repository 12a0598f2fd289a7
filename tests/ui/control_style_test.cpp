/*
 * Checks ControlStyle font helpers. Font maps the family name "System" to the application font's
 * family and passes other families through, applying pixel size, bold and underline.
 * RegisterOpenSans loads the bundled font files from a folder and returns how many it registered.
 * An empty folder registers nothing and writes a log line with the helper's prefix.
 */
#include "ui/control_style.h"

#include "common/debug_log.h"
#include "support/temp_folder.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <gtest/gtest.h>

TEST(ControlStyle, SystemMeansTheApplicationFont)
{
    const QFont font = ControlStyle::Font(QStringLiteral("System"), 14, true, true);
    EXPECT_EQ(font.family(), QGuiApplication::font().family());
    EXPECT_EQ(font.pixelSize(), 14);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
    EXPECT_EQ(ControlStyle::Font(QStringLiteral("Open Sans"), 12, false).family(), QStringLiteral("Open Sans"));
}

TEST(ControlStyle, BundledOpenSansRegisters)
{
    // The bundled folder holds at least two font files, and the family must be known to the font
    // database afterwards.
    EXPECT_GE(ControlStyle::RegisterOpenSans(QStringLiteral(QUINTAROLL_BUNDLED_FONTS_DIR)), 2);
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Open Sans")));
}

TEST(ControlStyle, MissingFontFolderIsLogged)
{
    TempFolder empty;
    DebugLogCapture log;
    EXPECT_EQ(ControlStyle::RegisterOpenSans(empty.path()), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("ControlStyle.RegisterOpenSans - ")));
}
