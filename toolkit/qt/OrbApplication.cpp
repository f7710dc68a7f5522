// The application object: idle notification, message processing and the error report.
#include "toolkit/qt/OrbApplication.h"

#include <QAbstractEventDispatcher>
#include <QMessageBox>
#include <QWidget>

#include "toolkit/Exceptions.h"

namespace orb {

TOrbApplication::TOrbApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The base class has to be constructed first, since it provides the event dispatcher connected
  // here.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &TOrbApplication::Idle);
}

TOrbApplication* TOrbApplication::Instance() noexcept {
  return qobject_cast<TOrbApplication*>(QCoreApplication::instance());
}

void TOrbApplication::ProcessMessages() {
  // Handlers run inside this call, so the caller's state may have changed when it returns.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QString TOrbApplication::ExceptionMessage(std::exception_ptr error) {
  try {
    // Rethrowing recovers the type of the exception; `error` must not be null.
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    return QString::fromStdString(e.Message());
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Unknown error");
  }
}

void TOrbApplication::HandleException() noexcept {
  try {
    // Outside a catch block there is no current exception to describe, hence the need to call this
    // from one.
    const QString message = ExceptionMessage(std::current_exception());
    if (TOrbApplication* app = Instance()) {
      app->ShowException(message);
    } else {
      // Without a TOrbApplication there is no ShowException to call, so the box is shown directly.
      QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), message);
    }
  } catch (...) {
    // Building or showing the report can throw as well; leaving a noexcept function that way would
    // end the program.
    qWarning("An error occurred while an error was being reported");
  }
}

bool TOrbApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    HandleException();
    // The event counts as not handled, and the event loop goes on.
    return false;
  }
}

void TOrbApplication::ShowException(const QString& message) {
  QMessageBox::critical(activeWindow(), applicationName(), message);
}

}  // namespace orb
