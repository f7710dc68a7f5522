// The application object's services for our forms: the idle notification, processing of
// pending messages and the application-wide exception handler with its standard error report.
//
//   TOrbApplication app(argc, argv);
//   connect(&app, &TOrbApplication::Idle, form, &TForm::AppEventsIdle);
//   void TForm::btnRunClick() { OrbHandleExceptions([this] { Run(); }); }
//
// No exception ever leaves a handler into Qt's event loop: notify() catches what a handler
// lets through, and OrbHandleExceptions does the same for code called from signals.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>

namespace orb {

class TOrbApplication : public QApplication {
  Q_OBJECT

 public:
  TOrbApplication(int& argc, char** argv);

  // The running application object, or nullptr when the QApplication is of another class.
  static TOrbApplication* Instance() noexcept;
  // Handles the events that are pending now, without waiting for more.
  static void ProcessMessages();
  // The standard error report of the exception being handled; call it from a catch block.
  // The program goes on afterwards.
  static void HandleException() noexcept;
  // The message of an exception: Message() of our exceptions, what() of standard ones.
  static QString ExceptionMessage(std::exception_ptr error);

  bool notify(QObject* receiver, QEvent* event) override;

 Q_SIGNALS:
  // Emitted whenever the message queue has run empty and the application is about to wait.
  void Idle();

 protected:
  // Shows the message to the user in a message box; the report of HandleException.
  virtual void ShowException(const QString& message);
};

// Runs `handler` and reports any exception it raises with the standard error report.
template <class F>
void OrbHandleExceptions(F&& handler) noexcept {
  try {
    handler();
  } catch (...) {
    TOrbApplication::HandleException();
  }
}

}  // namespace orb
