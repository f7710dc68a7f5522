// Start-up time of the test application.
//   StartupToFormShown: a new process of the program's own start-up, from its launch to
//     Form1 painted (the probe then closes Form1 and ends, so its end is counted too).
//   FormsCreatedAndShown: in a running application, creating Form1 and the hidden editor,
//     showing Form1 until it is painted, and destroying both again.
// Without a display the programs use Qt's offscreen platform.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <cstdlib>

#include "FirstPaint.h"
#include "app/Program.h"
#include "app/Unit1.h"
#include "toolkit/qt/OrbApplication.h"

using namespace orb;

extern char** environ;

namespace {
// Launches the probe and waits for its end; false when it could not run or failed.
bool RunProbe() {
  char path[] = ORB_STARTUP_PROBE;
  char* argv[] = {path, nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, path, nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void StartupToFormShown(benchmark::State& state) {
  for (auto _ : state) {
    if (!RunProbe()) {
      state.SkipWithError("the start-up probe failed");
      break;
    }
  }
}
BENCHMARK(StartupToFormShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void FormsCreatedAndShown(benchmark::State& state) {
  for (auto _ : state) {
    TProgramForms forms;
    QEventLoop loop;
    TFirstPaint painted(*Form1, [&loop] { loop.quit(); });
    Form1->show();
    loop.exec();
  }
}
BENCHMARK(FormsCreatedAndShown)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  int appArgc = 1;
  TOrbApplication app(appArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
