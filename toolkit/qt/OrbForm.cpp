// Modal showing with modal results, and the cancel button's Escape key.
#include "toolkit/qt/OrbForm.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace orb {

// accept() and reject() both end in done(), which records the result before QDialog leaves the
// event loop that ShowModal() waits in.
TOrbForm::TOrbForm(QWidget* parent) : QDialog(parent) {}

TModalResult TOrbForm::ShowModal() {
  FModalResult = TModalResult::mrNone;
  exec();
  return FModalResult;
}

void TOrbForm::SetModalResult(TModalResult result) {
  if (result == TModalResult::mrOk) accept();
  if (result == TModalResult::mrCancel) reject();
}

void TOrbForm::done(int code) {
  FModalResult = code == QDialog::Accepted ? TModalResult::mrOk : TModalResult::mrCancel;
  QDialog::done(code);
}

void TOrbForm::keyPressEvent(QKeyEvent* event) {
  // Once a cancel button is set, plain Escape is consumed even if that button is disabled or
  // hidden; passed on, it would make QDialog reject the form.
  if (FCancelButton && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (FCancelButton->isEnabled() && FCancelButton->isVisible()) FCancelButton->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace orb
