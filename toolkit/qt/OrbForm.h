// A form shown modally, with modal results and a default and a cancel button.
//
//   TModalResult r = form.ShowModal();        // mrOk or mrCancel
//   SetModalResult(TModalResult::mrOk);       // from a handler: closes with that result
//
// Enter clicks the default button (QPushButton's `default` property), Escape the cancel
// button given by SetCancelButton; a disabled button ignores its key. Closing through the
// window frame closes with mrCancel.
#pragma once

#include <QDialog>

class QAbstractButton;

namespace orb {

enum class TModalResult { mrNone, mrOk, mrCancel };

class TOrbForm : public QDialog {
  Q_OBJECT

 public:
  explicit TOrbForm(QWidget* parent = nullptr);

  // Shows the form modally and returns how it was closed.
  TModalResult ShowModal();
  // The result the form was last closed with; mrNone while it has never been closed.
  TModalResult ModalResult() const noexcept { return FModalResult; }
  // Closes the form with `result` (mrNone does nothing).
  void SetModalResult(TModalResult result);
  // The button that Escape clicks.
  void SetCancelButton(QAbstractButton* button) noexcept { FCancelButton = button; }

  void done(int code) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TModalResult FModalResult = TModalResult::mrNone;
  QAbstractButton* FCancelButton = nullptr;
};

}  // namespace orb
