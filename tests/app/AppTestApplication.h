// The application object of the test-application tests: the standard error report records
// the messages instead of showing a message box, so a reported error never blocks a test.
#pragma once

#include <QStringList>

#include "toolkit/qt/OrbApplication.h"

namespace orb {

class TAppTestApplication : public TOrbApplication {
  Q_OBJECT

 public:
  using TOrbApplication::TOrbApplication;

  static TAppTestApplication& Instance();
  // The messages reported since the last TakeErrors.
  QStringList TakeErrors();

 protected:
  void ShowException(const QString& message) override { FErrors << message; }

 private:
  QStringList FErrors;
};

}  // namespace orb
