// The test run's log: a list of the run's newest lines (see TRynTestLogModel) and, under it,
// a line that says what the run is doing or why it ended without events. Lines are handed
// to the list in batches, at the latest FlushInterval after the first one of a batch, so that
// a fast run is not slowed down by a repaint per line; Flush shows what is still waiting. The
// list keeps the newest line in sight unless the user has scrolled away from it.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstddef>
#include <string_view>

#include <orbschedule/editor/RynTestLogModel.h>

class QLabel;

namespace orb {

class TRynLogView;

class TRynTestLog {
 public:
  static constexpr int FlushInterval = 40;  // milliseconds
  static constexpr std::size_t MaxLines = TRynTestLogModel::MaxLines;
  static constexpr std::size_t DropLines = TRynTestLogModel::DropLines;

  TRynTestLog(TRynLogView* view, QLabel* status);

  // Deletes all lines, shown and waiting, and the status line.
  void Clear();
  void Append(std::string_view line) {
    FModel->Append(line);
    if (FModel->Waiting() == 1) FSinceFlush.start();
    if (FModel->Waiting() >= TRynTestLogModel::MaxWaiting ||
        FSinceFlush.elapsed() >= FlushInterval) {
      Flush();
    }
  }
  void Flush();
  // The lines appended since the last Clear, shown, waiting or dropped.
  std::size_t LineCount() const noexcept { return FModel->Appended(); }
  // The line under the list; empty when the run has nothing to say.
  void ShowStatus(const QString& text);
  QString Status() const;

 private:
  TRynLogView* FView;
  TRynTestLogModel* FModel;
  QLabel* FStatus;
  QElapsedTimer FSinceFlush;
};

}  // namespace orb
