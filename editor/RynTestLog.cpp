// Batched showing of the test run's lines, and the status line under them.
#include "editor/RynTestLog.h"

#include <QLabel>

#include "editor/RynLogView.h"

namespace orb {

TRynTestLog::TRynTestLog(TRynLogView* view, QLabel* status)
    : FView(view), FModel(new TRynTestLogModel(view)), FStatus(status) {
  FView->setModel(FModel);
}

void TRynTestLog::Clear() {
  FModel->Clear();
  ShowStatus({});
}

void TRynTestLog::Flush() {
  if (FModel->Waiting() == 0) return;
  const bool follow = FView->AtNewest();
  FModel->Announce();
  if (follow) FView->ShowNewest();
}

void TRynTestLog::ShowStatus(const QString& text) {
  FStatus->setText(text);
}

QString TRynTestLog::Status() const {
  return FStatus->text();
}

}  // namespace orb
