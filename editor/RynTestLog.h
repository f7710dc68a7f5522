// The test run's log in a read-only memo. Lines are collected and handed to the memo in
// batches, at the latest FlushInterval after the first one of a batch, so that a fast run is
// not slowed down by a repaint per line; Flush shows what is still waiting.
//
// The memo keeps at most the newest MaxLines lines, so that a run left going does not fill the
// memory: when it would hold more, the oldest lines go, DropLines or more at once (dropping a
// few lines at a time would cost more than the lines themselves). Once lines have been
// dropped, the first line of the memo says how many.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string_view>

class QPlainTextEdit;

namespace orb {

class TRynTestLog {
 public:
  static constexpr int FlushInterval = 40;  // milliseconds
  static constexpr int MaxLines = 100'000;
  static constexpr int DropLines = 10'000;

  explicit TRynTestLog(QPlainTextEdit* memo);

  // Deletes all lines, shown and waiting.
  void Clear();
  void Append(std::string_view line);
  void Flush();
  // The lines appended since the last Clear, shown, waiting or dropped.
  std::size_t LineCount() const noexcept { return FLineCount; }
  // While missed events are counted before the first line: shows the count in the empty memo,
  // until the next Flush.
  void ShowCounting(std::uint32_t events);

 private:
  QPlainTextEdit* FMemo;
  QString FPending;
  std::size_t FLineCount = 0;
  std::size_t FShownCount = 0;    // lines handed to the memo
  std::size_t FDroppedCount = 0;  // lines taken from the memo again
  // Drops the oldest lines beyond MaxLines, and notes how many have gone.
  void DropOldestLines();
  QElapsedTimer FSinceFlush;
};

}  // namespace orb
