// The editor dialog's resource strings, marked for translation in the context ryndsgnconsts.
#include "editor/RynDsgnConsts.h"

#include <QCoreApplication>

namespace orb {

namespace ryndsgnconsts {
// QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields it unchanged, so
// these strings hold the source texts and Translated does the lookup when a text is needed.
std::string rsrun = QT_TRANSLATE_NOOP("ryndsgnconsts", "Run");
std::string rsstop = QT_TRANSLATE_NOOP("ryndsgnconsts", "Stop");
std::string rseinvalidschedulesettingsfound =
    QT_TRANSLATE_NOOP("ryndsgnconsts", "Invalid schedule settings found.");
std::string rsevalueoutofrange = QT_TRANSLATE_NOOP("ryndsgnconsts", "%s is out of range");
std::string rsenodatetime =
    QT_TRANSLATE_NOOP("ryndsgnconsts", "A date or time holds no value (NULL)");
// The text comes first and the number second; a translation has to keep both placeholders fitting
// these arguments.
std::string rscountingmissed =
    QT_TRANSLATE_NOOP("ryndsgnconsts", "Counting missed events since %s: %u");
std::string rsstoppedcounting =
    QT_TRANSLATE_NOOP("ryndsgnconsts", "Stopped after counting %u missed events");
std::string rsoneshotpast =
    QT_TRANSLATE_NOOP("ryndsgnconsts", "No event after now: the one-shot was at %s");
std::string rseventcountusedup = QT_TRANSLATE_NOOP(
    "ryndsgnconsts", "No event after now: the missed events used up the event count of %u");
std::string rsedaycountusedup = QT_TRANSLATE_NOOP(
    "ryndsgnconsts", "No event after now: the missed events used up the day count of %u");
std::string rsendpassed =
    QT_TRANSLATE_NOOP("ryndsgnconsts", "No event after now: the schedule ended at %s");
std::string rsnoeventfound = QT_TRANSLATE_NOOP("ryndsgnconsts", "The run found no event");
std::string rsearlierlinesdropped =
    QT_TRANSLATE_NOOP("ryndsgnconsts", "(%zu earlier lines dropped)");

std::string Translated(const std::string& text) {
  // The context must equal the one in the marks above, or no entry is found. Looking up on each
  // call lets a translator installed later take effect, which a stored result would not.
  return QCoreApplication::translate("ryndsgnconsts", text.c_str()).toStdString();
}
}  // namespace ryndsgnconsts

}  // namespace orb
