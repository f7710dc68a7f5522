// The list that shows the test-run log: rows of one height, only those in sight drawn, room
// for the widest line there can be so that no line is cut, the selected lines copied with
// the platform's copy keys, and the newest line kept in sight unless the user scrolled away
// from it.
#pragma once

#include <QListView>

namespace orb {

class TRynLogView : public QListView {
  Q_OBJECT

 public:
  explicit TRynLogView(QWidget* parent = nullptr);

  // True when the newest row is in sight (or there are none).
  bool AtNewest() const;
  void ShowNewest();
  // The selected rows' texts, one line each, in the order of the rows.
  QString SelectedText() const;
  void CopySelection() const;

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace orb
