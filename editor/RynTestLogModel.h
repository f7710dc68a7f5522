// The rows of the test-run log: the newest lines of the run out of a ring, announced to the
// view in batches. While more than MaxLines lines have come, the oldest go, DropLines or more
// at once, and a first row says how many have gone.
#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <string_view>

#include <orbschedule/editor/RynLogRing.h>

namespace orb {

class TRynTestLogModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr std::size_t MaxLines = 100'000;
  static constexpr std::size_t DropLines = 10'000;
  // Lines that may wait for Announce; the ring keeps them beside the rows shown.
  static constexpr std::size_t MaxWaiting = 50'000;

  explicit TRynTestLogModel(QObject* parent = nullptr);

  void Clear();
  // Keeps the line; the view learns of it at the next Announce.
  void Append(std::string_view line) noexcept { FRing.Append(line); }
  // Lines appended and not yet announced; Announce before they reach MaxWaiting.
  std::size_t Waiting() const noexcept { return FRing.Appended() - (FFirst + FShown); }
  void Announce();

  // The lines appended since the last Clear, shown, waiting or dropped.
  std::size_t Appended() const noexcept { return FRing.Appended(); }
  // The lines dropped from the front.
  std::size_t Dropped() const noexcept { return FFirst; }
  // The text of a row, the note of the dropped lines included.
  QString RowText(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  int NoteRows() const noexcept { return FFirst > 0 ? 1 : 0; }
  void DropOldest(std::size_t first);
  void AnnounceWaiting();

  TRynLogRing FRing;
  std::size_t FFirst = 0;  // the number of the first line shown
  std::size_t FShown = 0;  // lines shown from there on
};

}  // namespace orb
