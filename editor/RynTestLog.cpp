// Batched appending of the test run's lines to the memo.
#include "editor/RynTestLog.h"

#include <algorithm>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "editor/RynDsgnConsts.h"
#include "toolkit/SysUtils.h"

namespace orb {

// The log is never undone; a history of its changes would grow with every line.
TRynTestLog::TRynTestLog(QPlainTextEdit* memo) : FMemo(memo) {
  FMemo->setUndoRedoEnabled(false);
}

void TRynTestLog::Clear() {
  FPending.clear();
  FLineCount = 0;
  FShownCount = 0;
  FDroppedCount = 0;
  FMemo->clear();
  FMemo->setPlaceholderText(QString());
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
  FMemo->setPlaceholderText(QString());
  if (FPending.isEmpty()) return;
  FMemo->appendPlainText(FPending);
  FPending.clear();
  FShownCount = FLineCount;
  DropOldestLines();
  // The newest line in sight, wherever the user had scrolled to.
  QScrollBar* bar = FMemo->verticalScrollBar();
  bar->setValue(bar->maximum());
}

void TRynTestLog::DropOldestLines() {
  const std::size_t inMemo = FShownCount - FDroppedCount;
  if (inMemo <= static_cast<std::size_t>(MaxLines)) return;
  const std::size_t drop = std::max(inMemo - MaxLines, static_cast<std::size_t>(DropLines));
  // The note of the lines dropped before, if any, and the oldest lines give way to one note.
  const int noteBlocks = FDroppedCount > 0 ? 1 : 0;
  QTextDocument* document = FMemo->document();
  const QTextBlock firstKept = document->findBlockByNumber(noteBlocks + static_cast<int>(drop));
  QTextCursor oldest(document);
  oldest.setPosition(firstKept.position(), QTextCursor::KeepAnchor);
  FDroppedCount += drop;
  oldest.insertText(
      QString::fromStdString(Format(
          ryndsgnconsts::Translated(ryndsgnconsts::rsearlierlinesdropped).c_str(), FDroppedCount)) +
      QLatin1Char('\n'));
}

void TRynTestLog::ShowCounting(std::uint32_t events) {
  FMemo->setPlaceholderText(QString::fromStdString(
      Format(ryndsgnconsts::Translated(ryndsgnconsts::rscountingmissed).c_str(), events)));
}

}  // namespace orb
