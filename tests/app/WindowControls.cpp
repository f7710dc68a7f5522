/*
 * Finds the named widgets shown in a window and reports those whose captions claim the same
 * mnemonic key. MnemonicClashes works on the list from ShownControls, so a hidden control takes no
 * part in a clash.
 */
#include "WindowControls.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QWidget>

namespace orb {

namespace {

bool IsControl(const QWidget* w) {
  const QString name = w->objectName();
  return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// The caption whose '&' letter moves the focus to the control.
QString MnemonicCaption(const QWidget* w) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  // A label without a buddy has no control to move the focus to, so its '&' claims no key.
  if (const auto* label = qobject_cast<const QLabel*>(w))
    return label->buddy() ? label->text() : QString();
  if (const auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
  return {};
}

}  // namespace

QList<QWidget*> ShownControls(const QWidget* window) {
  QList<QWidget*> shown;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // isVisibleTo asks whether w would show once the window does, so the window need not be on
    // screen.
    if (IsControl(w) && w->isVisibleTo(window)) shown << w;
  }
  return shown;
}

QStringList MnemonicClashes(const QWidget* window) {
  QMap<QKeySequence, QString> owners;
  QStringList clashes;
  for (const QWidget* w : ShownControls(window)) {
    const QKeySequence key = QKeySequence::mnemonic(MnemonicCaption(w));
    if (key.isEmpty()) continue;
    if (owners.contains(key)) {
      clashes << QStringLiteral("%1 and %2 share %3")
                     .arg(owners[key], w->objectName(), key.toString(QKeySequence::NativeText));
    } else {
      // The first control keeps the key: three that share a letter give two lines, both naming the
      // first.
      owners.insert(key, w->objectName());
    }
  }
  return clashes;
}

}  // namespace orb
