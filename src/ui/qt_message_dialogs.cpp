/*
 * Builds and runs the program's message boxes with QMessageBox and installs them as the
 * MessageDialogs implementation. The Build functions return a configured box owned by the caller.
 * The show functions run that box modally and turn the clicked button into true or false through
 * confirmed.
 */
#include "ui/qt_message_dialogs.h"

#include "common/app_version.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

std::unique_ptr<QMessageBox> newBox(const QString& title, const QString& message, const QString& explanation)
{
    auto box = std::make_unique<QMessageBox>();
    box->setWindowTitle(title);
    box->setText(message);
    box->setInformativeText(explanation);
    // Application modality blocks input to every window of the program while the box is shown.
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

bool confirmed(const QMessageBox& box)
{
    const QAbstractButton* clicked = box.clickedButton();
    // A box closed without a clicked button counts as not confirmed.
    if (!clicked)
        return false;
    // buttonRole takes a non-const pointer. The button is only read here.
    const QMessageBox::ButtonRole role = box.buttonRole(const_cast<QAbstractButton*>(clicked));
    // Only accept and yes roles confirm. The standard Ok button has the accept role, so clicking
    // Ok on an information box also returns true.
    return role == QMessageBox::AcceptRole || role == QMessageBox::YesRole;
}

}  // namespace

std::unique_ptr<QMessageBox> QtMessageDialogs::BuildDialog(const QString& title, const QString& message,
                                                           const QString& explanation, bool question)
{
    auto box = newBox(title, message, explanation);
    if (question) {
        box->setIcon(QMessageBox::Question);
        // A question box gets only a Yes button; otherwise the box gets a single Ok button.
        box->addButton(App::kYes(QString()), QMessageBox::AcceptRole);
    } else {
        box->addButton(QMessageBox::Ok);
    }
    return box;
}

std::unique_ptr<QMessageBox> QtMessageDialogs::BuildQuestionYesNo(const QString& title, const QString& message,
                                                                  const QString& explanation)
{
    auto box = newBox(title, message, explanation);
    box->setIcon(QMessageBox::Question);
    QPushButton* no = box->addButton(QStringLiteral("No"), QMessageBox::NoRole);
    QPushButton* yes = box->addButton(App::kYes(QString()), QMessageBox::YesRole);
    // Escape chooses No and Return chooses Yes.
    box->setEscapeButton(no);
    box->setDefaultButton(yes);
    return box;
}

bool QtMessageDialogs::showDialog(const QString& title, const QString& message, const QString& explanation,
                                  bool question)
{
    const auto box = BuildDialog(title, message, explanation, question);
    box->exec();
    return confirmed(*box);
}

bool QtMessageDialogs::showQuestionYesNo(const QString& title, const QString& message,
                                         const QString& explanation)
{
    const auto box = BuildQuestionYesNo(title, message, explanation);
    box->exec();
    return confirmed(*box);
}

void InstallMessageDialogs()
{
    // The static object lives until the program ends, so the pointer handed to install stays
    // valid. Each call installs the same object again.
    static QtMessageDialogs dialogs;
    MessageDialogs::install(&dialogs);
}
