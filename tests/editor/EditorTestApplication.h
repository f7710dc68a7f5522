// The application object of the editor tests: the standard error report records the
// messages instead of showing a message box.
#pragma once

#include <QStringList>

#include "toolkit/qt/OrbApplication.h"

namespace orb {

class TEditorTestApplication : public TOrbApplication {
  Q_OBJECT

 public:
  using TOrbApplication::TOrbApplication;

  static TEditorTestApplication& Instance();
  // The messages reported since the last TakeErrors.
  QStringList TakeErrors();
  // The report of the application itself: a message box.
  void ShowStandardReport(const QString& message) { TOrbApplication::ShowException(message); }

 protected:
  void ShowException(const QString& message) override { FErrors << message; }

 private:
  QStringList FErrors;
};

}  // namespace orb
