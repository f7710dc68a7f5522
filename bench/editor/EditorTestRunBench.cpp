// The test run of the editor dialog, offscreen: a daily schedule on a 1 ms grid for 200,000
// events, run from its start, with the event pump running twice per event. Reports the log
// lines per second and the heap bytes each line of the log holds.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/RynLogView.h"
#include "editor/RynScheduleEditorForm.h"
#include "toolkit/qt/OrbApplication.h"

using namespace orb;

namespace {

constexpr int EventCount = 200'000;

template <class T>
T* Control(TFrmScheduleEditor& dialog, const char* name) {
  return dialog.findChild<T*>(QString::fromLatin1(name));
}

// Daily, every millisecond from 00:00:00 to 23:59:59, ending after EventCount events.
void EnterMillisecondGrid(TFrmScheduleEditor& dialog) {
  Control<QRadioButton>(dialog, "rbDaily")->setChecked(true);
  Control<QRadioButton>(dialog, "rbFreqInterval")->setChecked(true);
  Control<QLineEdit>(dialog, "edFreqInterval")->setText(QStringLiteral("1"));
  Control<QComboBox>(dialog, "cbFreqIntervalUnit")->setCurrentIndex(0);
  Control<QRadioButton>(dialog, "rbTriggerCount")->setChecked(true);
  Control<QLineEdit>(dialog, "edEventCount")->setText(QString::number(EventCount));
  Control<QCheckBox>(dialog, "cxStartToday")->setChecked(false);
}

// Bytes allocated from the heap, the large blocks it maps on its own included.
std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void BM_TestRunMillisecondGrid(benchmark::State& state) {
  TFrmScheduleEditor dialog;
  dialog.show();
  EnterMillisecondGrid(dialog);
  QCoreApplication::processEvents();
  auto* run = Control<QPushButton>(dialog, "btnTest");
  auto* log = Control<TRynLogView>(dialog, "mmLog");
  double bytesPerLine = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::size_t before = HeapInUse();
    state.ResumeTiming();
    run->click();
    state.PauseTiming();
    bytesPerLine = (static_cast<double>(HeapInUse()) - static_cast<double>(before)) / EventCount;
    // The log keeps the newest lines and a note of the dropped ones.
    const auto rows = static_cast<std::size_t>(log->model()->rowCount());
    if (dialog.TestLogLineCount() != EventCount || rows > TRynTestLog::MaxLines + 1) {
      state.SkipWithError("the run did not log every event");
    }
    state.ResumeTiming();
  }
  state.counters["lines_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * EventCount, benchmark::Counter::kIsRate);
  state.counters["bytes_per_line"] = bytesPerLine;
}
BENCHMARK(BM_TestRunMillisecondGrid)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TOrbApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
