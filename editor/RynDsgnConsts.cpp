// The editor dialog's resource strings, marked for translation in the context ryndsgnconsts.
#include "editor/RynDsgnConsts.h"

#include <QCoreApplication>

namespace orb {

namespace ryndsgnconsts {
std::string rsrun = QT_TRANSLATE_NOOP("ryndsgnconsts", "Run");
std::string rsstop = QT_TRANSLATE_NOOP("ryndsgnconsts", "Stop");
std::string rseinvalidschedulesettingsfound =
    QT_TRANSLATE_NOOP("ryndsgnconsts", "Invalid schedule settings found.");
std::string rsevalueoutofrange = QT_TRANSLATE_NOOP("ryndsgnconsts", "%s is out of range");
std::string rsenodatetime =
    QT_TRANSLATE_NOOP("ryndsgnconsts", "A date or time holds no value (NULL)");
std::string rscountingmissed = QT_TRANSLATE_NOOP("ryndsgnconsts", "Counting missed events: %u");
std::string rsearlierlinesdropped =
    QT_TRANSLATE_NOOP("ryndsgnconsts", "(%zu earlier lines dropped)");

std::string Translated(const std::string& text) {
  return QCoreApplication::translate("ryndsgnconsts", text.c_str()).toStdString();
}
}  // namespace ryndsgnconsts

}  // namespace orb
