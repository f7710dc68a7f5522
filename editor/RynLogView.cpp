/*
 * Sets a list view up as a read-only log that can tell whether its end is in sight, scroll there
 * and copy the selected rows. Code that adds rows should ask AtNewest before adding them and then
 * call ShowNewest only if it said true, because new rows can raise the scroll bar's maximum. The
 * copy keys reach the clipboard through CopySelection, which takes its text from SelectedText.
 */
#include "editor/RynLogView.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace orb {

namespace {
// The widest line a run logs within the years the dialog's dates reach: two ten-digit counts.
const QString WidestLine = QStringLiteral("0000000000 (0000000000): 00-00-0000@00:00:00.000");
constexpr int ShownRows = 8;
}  // namespace

TRynLogView::TRynLogView(QWidget* parent) : QListView(parent) {
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Always shown, so the width minimumSizeHint reserves for the bar is always in use.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTextElideMode(Qt::ElideNone);
}

bool TRynLogView::AtNewest() const {
  const QScrollBar* bar = verticalScrollBar();
  // When all rows fit, value and maximum are equal, so this is true as well.
  return bar->value() >= bar->maximum();
}

void TRynLogView::ShowNewest() {
  if (!model()) return;
  const int rows = model()->rowCount();
  if (rows > 0) scrollTo(model()->index(rows - 1, 0), QAbstractItemView::PositionAtBottom);
}

QString TRynLogView::SelectedText() const {
  if (!model() || !selectionModel()) return {};
  std::vector<std::pair<int, int>> ranges;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    ranges.emplace_back(range.top(), range.bottom());
  }
  // The selection need not list its ranges from top to bottom: rows 7 to 8 picked before 2 to 3
  // are still copied as 2, 3, 7, 8.
  std::sort(ranges.begin(), ranges.end());
  QStringList lines;
  for (const auto& [top, bottom] : ranges) {
    for (int row = top; row <= bottom; ++row) {
      lines.append(model()->index(row, 0).data().toString());
    }
  }
  return lines.join(QLatin1Char('\n'));
}

void TRynLogView::CopySelection() const {
  const QString text = SelectedText();
  // With nothing selected the clipboard keeps what it had.
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void TRynLogView::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Copy) {
    CopySelection();
    event->accept();
    return;
  }
  QListView::keyPressEvent(event);
}

// The widest line whole beside the scroll bar, with the margins the rows draw their text in.
QSize TRynLogView::minimumSizeHint() const {
  const QFontMetrics metrics(font());
  const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const int width =
      metrics.horizontalAdvance(WidestLine) + 2 * textMargin + 2 * frameWidth() + bar + 2;
  return {width, ShownRows * metrics.lineSpacing() + 2 * frameWidth()};
}

QSize TRynLogView::sizeHint() const {
  return minimumSizeHint();
}

}  // namespace orb
