// The named controls of a window that a user can reach, for the tests of both windows'
// languages and accessibility.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace orb {

// The controls of the form descriptions below `window` that are shown; Qt's own parts of a
// control (a combo box's edit, a picker's field) are left out.
QList<QWidget*> ShownControls(const QWidget* window);

// The dialog's option buttons of the recurring kinds: checking each in turn shows every
// panel the dialog has.
inline constexpr const char* DialogKinds[] = {"rbSingleShot", "rbDaily", "rbWeekly", "rbMonthly",
                                              "rbYearly"};

// The shown controls of `window` whose mnemonic letter another shown control has too, one line
// for each pair.
QStringList MnemonicClashes(const QWidget* window);

}  // namespace orb
