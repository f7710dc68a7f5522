// Batched appending of the test run's lines to the memo.
#include "editor/RynTestLog.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "editor/RynDsgnConsts.h"
#include "toolkit/SysUtils.h"

namespace orb {

// One block more than the lines kept: the first one is the note of the dropped lines.
TRynTestLog::TRynTestLog(QPlainTextEdit* memo) : FMemo(memo) {
  FMemo->setMaximumBlockCount(MaxLines + 1);
}

void TRynTestLog::Clear() {
  FPending.clear();
  FLineCount = 0;
  FShownCount = 0;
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
  // The memo dropped its oldest blocks beyond MaxLines + 1; the first one left becomes the note.
  if (FShownCount <= static_cast<std::size_t>(MaxLines)) return;
  QTextCursor first(FMemo->document()->firstBlock());
  first.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  first.insertText(QString::fromStdString(
      Format(ryndsgnconsts::rsearlierlinesdropped.c_str(), FShownCount - MaxLines)));
}

void TRynTestLog::ShowCounting(std::uint32_t events) {
  FMemo->setPlaceholderText(
      QString::fromStdString(Format(ryndsgnconsts::rscountingmissed.c_str(), events)));
}

}  // namespace orb
