// The test run's log in a read-only memo. Lines are collected and handed to the memo in
// batches, at the latest FlushInterval after the first one of a batch, so that a fast run is
// not slowed down by a repaint per line; Flush shows what is still waiting.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstddef>
#include <string_view>

class QPlainTextEdit;

namespace orb {

class TRynTestLog {
 public:
  static constexpr int FlushInterval = 40;  // milliseconds

  explicit TRynTestLog(QPlainTextEdit* memo) noexcept : FMemo(memo) {}

  // Deletes all lines, shown and waiting.
  void Clear();
  void Append(std::string_view line);
  void Flush();
  // The lines appended since the last Clear, shown or waiting.
  std::size_t LineCount() const noexcept { return FLineCount; }

 private:
  QPlainTextEdit* FMemo;
  QString FPending;
  std::size_t FLineCount = 0;
  QElapsedTimer FSinceFlush;
};

}  // namespace orb
