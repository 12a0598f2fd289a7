#include "db/user_store_fixture.h"
#include "pdf_pages.h"
#include "printing/m_stampa.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Works Qt's own page-setup and print dialogs as a user would, from a timer that runs inside
// their event loops: a paper size (with width and height in millimetres for "Custom") and no
// margins in page setup, then the PDF file and a page range (none: all pages) in the print
// dialog. Any other dialog is closed, and named among those shown.
class QtDialogsUser {
public:
    QtDialogsUser(const QString& paper, QSizeF millimetres, const QString& pdf, int from, int to)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [=, this] {
            QWidget* shown = QApplication::activeModalWidget();
            if (auto* pageSetup = qobject_cast<QPageSetupDialog*>(shown)) {
                auto* sizes = find<QComboBox>(pageSetup, "pageSizeCombo");
                sizes->setCurrentIndex(sizes->findText(paper));
                if (millimetres.isValid()) {
                    find<QDoubleSpinBox>(pageSetup, "pageWidth")->setValue(millimetres.width());
                    find<QDoubleSpinBox>(pageSetup, "pageHeight")->setValue(millimetres.height());
                }
                for (const char* margin : {"topMargin", "leftMargin", "rightMargin", "bottomMargin"})
                    find<QDoubleSpinBox>(pageSetup, margin)->setValue(0);
                dialogs.append(QStringLiteral("PageSetup"));
                pageSetup->accept();
            } else if (auto* print = qobject_cast<QPrintDialog*>(shown)) {
                auto* printers = find<QComboBox>(print, "printers");
                printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
                find<QLineEdit>(print, "filename")->setText(pdf);
                if (from > 0) {
                    find<QRadioButton>(print, "printRange")->setChecked(true);
                    find<QSpinBox>(print, "from")->setValue(from);
                    find<QSpinBox>(print, "to")->setValue(to);
                }
                dialogs.append(QStringLiteral("Print"));
                print->accept();
            } else if (auto* other = qobject_cast<QDialog*>(shown)) {
                // Anything else (a question on the file, say) fails the test instead of waiting.
                dialogs.append(QLatin1String(other->metaObject()->className()));
                other->reject();
            }
        });
        m_timer.start(20);
    }

    QStringList dialogs;

private:
    template <class T>
    static T* find(QWidget* dialog, const char* name)
    {
        T* control = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    QTimer m_timer;
};

}  // namespace

TEST(QtPrintDialogs, TheSlipsKeepThePageSetupsPaperAndThePrintDialogsRange)
{
    const QList<ClsColonna> colonne = [] {
        QList<ClsColonna> seven;
        for (int i = 0; i < 7; ++i)
            seven.append(ColonnaOrdinata(i + 1, {1 + i, 10 + i, 20 + i, 30 + i, 40 + i}));
        return seven;
    }();
    const struct {
        const char* paper;
        QSizeF millimetres;
        int from;
        int to;
        int pages;
        QSizeF points;
    } cases[] = {
        {"Custom", {100, 225}, 2, 2, 1, {283.46, 637.8}},
        {"A5", {}, 0, 0, 2, {419.53, 595.28}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper);
        UserDatabase database;
        TempFolder folder;
        const QString pdf = folder.file(QStringLiteral("schedine.pdf"));
        QtDialogsUser user(QLatin1String(c.paper), c.millimetres, pdf, c.from, c.to);
        mStampa::VirtualRidotte = &colonne;
        mStampa::StampaSchedine(1, true);
        mStampa::VirtualRidotte = nullptr;

        EXPECT_EQ(user.dialogs, (QStringList{"PageSetup", "Print"}));
        const PdfInfo info = ReadPdfInfo(pdf);
        EXPECT_EQ(info.pages, c.pages);
        EXPECT_NEAR(info.pageSize.width(), c.points.width(), 0.5);
        EXPECT_NEAR(info.pageSize.height(), c.points.height(), 0.5);
        if (c.from == 2) {
            // The one page is the second slip: columns 6 and 7 in its top two panels.
            const QList<QImage> pages = RasterisePdf(pdf, 100);
            ASSERT_EQ(pages.size(), 1);
            const mStampa::SlipGeometry slip(mStampa::Impostazioni(), info.pageSize.width(), info.pageSize.height());
            EXPECT_TRUE(DarkAt(pages[0], slip.NumberBox(1, 6)->center(), 100));
            EXPECT_TRUE(DarkAt(pages[0], slip.NumberBox(2, 7)->center(), 100));
            EXPECT_FALSE(DarkAt(pages[0], slip.NumberBox(1, 1)->center(), 100));
            EXPECT_FALSE(DarkAt(pages[0], slip.NumberBox(3, 8)->center(), 100));
        }
    }
}
