// The test application's own start-up, ended as soon as Form1 has been painted: the
// process's run time is the time to the window shown (plus the program's end).
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "FirstPaint.h"
#include "app/Program.h"
#include "app/Unit1.h"
#include "toolkit/qt/OrbApplication.h"

using namespace orb;

namespace {
// Form1 does not exist before RunTestApplication creates it, so the watch starts from the
// first event the application delivers to it.
class TWatchForm1 : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent*) override {
    if (!FPaint && Form1 && watched == Form1) {
      FPaint.emplace(*Form1, [] { Form1->close(); });
    }
    return false;
  }

 private:
  std::optional<TFirstPaint> FPaint;
};
}  // namespace

int main() {
  int argc = 1;
  char name[] = "app_startup_probe";
  char* argv[] = {name, nullptr};
  TOrbApplication app(argc, argv);
  TWatchForm1 watch;
  app.installEventFilter(&watch);
  // A form that is never painted fails the run instead of hanging the benchmark.
  QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
  return RunTestApplication(app);
}
