// Batched appending of the test run's lines to the memo.
#include "editor/RynTestLog.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace orb {

void TRynTestLog::Clear() {
  FPending.clear();
  FLineCount = 0;
  FMemo->clear();
}

void TRynTestLog::Append(std::string_view line) {
  if (FPending.isEmpty()) {
    FSinceFlush.start();
  } else {
    FPending += QLatin1Char('\n');
  }
  FPending += QLatin1StringView(line.data(), static_cast<qsizetype>(line.size()));
  ++FLineCount;
  if (FSinceFlush.elapsed() >= FlushInterval) Flush();
}

void TRynTestLog::Flush() {
  if (FPending.isEmpty()) return;
  FMemo->appendPlainText(FPending);
  FPending.clear();
  // The newest line in sight, wherever the user had scrolled to.
  QScrollBar* bar = FMemo->verticalScrollBar();
  bar->setValue(bar->maximum());
}

}  // namespace orb
