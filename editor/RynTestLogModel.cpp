/*
 * Shows the newest lines of a ring as list rows and tells the view about them in batches. Appended
 * lines stay out of sight until Announce, which first drops rows past the limit and then inserts
 * the waiting ones. FFirst and FShown mark the shown stretch of the ring, and the note row exists
 * exactly while FFirst is above zero.
 */
#include "editor/RynTestLogModel.h"

#include <algorithm>

#include "editor/RynDsgnConsts.h"
#include "toolkit/SysUtils.h"

namespace orb {

TRynTestLogModel::TRynTestLogModel(QObject* parent)
    : QAbstractListModel(parent), FRing(MaxLines + MaxWaiting) {}

void TRynTestLogModel::Clear() {
  beginResetModel();
  FRing.Clear();
  FFirst = 0;
  FShown = 0;
  endResetModel();
}

// Dropping first keeps every row shown in the ring: at most MaxLines rows are shown, and at
// most MaxWaiting lines come before the next Announce.
void TRynTestLogModel::Announce() {
  const std::size_t appended = FRing.Appended();
  if (appended - FFirst > MaxLines) {
    DropOldest(std::max(appended - MaxLines, FFirst + DropLines));
  }
  AnnounceWaiting();
}

void TRynTestLogModel::DropOldest(std::size_t first) {
  const int note = NoteRows();
  const std::size_t gone = std::min(first - FFirst, FShown);
  if (gone > 0) {
    beginRemoveRows({}, note, note + static_cast<int>(gone) - 1);
    FFirst += gone;
    FShown -= gone;
    endRemoveRows();
  }
  // Lines that came and went between two announcements were never shown.
  if (first > FFirst) {
    FShown = 0;
    FFirst = first;
  }
  // The count of note rows was taken before FFirst moved: 0 means the note is new and needs a row,
  // otherwise only its number changed.
  if (note == 0) {
    beginInsertRows({}, 0, 0);
    endInsertRows();
  } else {
    emit dataChanged(index(0), index(0));
  }
}

void TRynTestLogModel::AnnounceWaiting() {
  const std::size_t waiting = Waiting();
  if (waiting == 0) return;
  const int first = NoteRows() + static_cast<int>(FShown);
  beginInsertRows({}, first, first + static_cast<int>(waiting) - 1);
  FShown += waiting;
  endInsertRows();
}

int TRynTestLogModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : NoteRows() + static_cast<int>(FShown);
}

QString TRynTestLogModel::RowText(int row) const {
  if (row < NoteRows()) {
    return QString::fromStdString(
        Format(ryndsgnconsts::Translated(ryndsgnconsts::rsearlierlinesdropped).c_str(), FFirst));
  }
  const std::string_view line = FRing.Line(FFirst + static_cast<std::size_t>(row - NoteRows()));
  return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
}

QVariant TRynTestLogModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  return RowText(index.row());
}

}  // namespace orb
