#pragma once

#include "printing/print_dialogs.h"

#include <QList>
#include <QPageLayout>
#include <QPageRanges>
#include <QPrinter>
#include <QString>
#include <QWidget>

// Answers the print dialogs without a window, records each dialog with its owner and the page
// layout it was offered, and sends the job to a PDF file with the page layout of the test,
// chosen in page setup. Its print dialog then puts Letter in the printer's page layout, as
// Qt's does with a paper size its printer does not list, and sets the page range of the
// test. Installed while it lives.
class FakePrintDialogs final : public PrintDialogs {
public:
    struct Call {
        QString dialog;  // "PageSetup" or "Print"
        QWidget* owner = nullptr;
        QPageLayout offered;
    };

    FakePrintDialogs(const QString& pdf, const QPageLayout& layout) : m_pdf(pdf), m_layout(layout)
    {
        m_previous = install(this);
    }
    ~FakePrintDialogs() override { install(m_previous); }
    FakePrintDialogs(const FakePrintDialogs&) = delete;
    FakePrintDialogs& operator=(const FakePrintDialogs&) = delete;

    bool PageSetup(QPrinter& printer, QWidget* owner) override
    {
        calls.append({QStringLiteral("PageSetup"), owner, printer.pageLayout()});
        if (acceptPageSetup)
            printer.setPageLayout(m_layout);
        return acceptPageSetup;
    }

    bool Print(QPrinter& printer, QWidget* owner) override
    {
        calls.append({QStringLiteral("Print"), owner, printer.pageLayout()});
        if (acceptPrint) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(m_pdf);
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
            if (!pages.isEmpty()) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setPageRanges(pages);
            }
        }
        return acceptPrint;
    }

    bool acceptPageSetup = true;
    bool acceptPrint = true;
    QPageRanges pages;  // the range chosen in the print dialog; empty: all pages
    QList<Call> calls;

private:
    QString m_pdf;
    QPageLayout m_layout;
    PrintDialogs* m_previous = nullptr;
};
