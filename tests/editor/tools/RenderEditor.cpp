// Renders the editor dialog in each of its kinds, and after a finished test run, to PNG files
// editor-<kind><suffix>.png:
//   editor_render <folder> [suffix]      (QT_QPA_PLATFORM=offscreen works; QT_SCALE_FACTOR=1.5
//                                         renders a 150 % screen; LANG=de_DE.UTF-8 renders
//                                         it in German)
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>

#include "editor/RynScheduleEditorForm.h"
#include "editor/RynTranslations.h"
#include "toolkit/DateUtils.h"
#include "toolkit/qt/OrbApplication.h"
#include "toolkit/qt/OrbDateTimePicker.h"
#include "toolkit/qt/OrbQtDateTime.h"

using namespace orb;

namespace {

template <class T>
T* Control(TFrmScheduleEditor& dialog, const char* name) {
  return dialog.findChild<T*>(QString::fromLatin1(name));
}

QString Suffix;

bool Save(TFrmScheduleEditor& dialog, const QDir& folder, const char* name) {
  dialog.AppEventsIdle();
  QCoreApplication::processEvents();
  const QString path = folder.filePath(QString::fromLatin1("editor-%1%2.png").arg(name, Suffix));
  const bool saved = dialog.grab().save(path, "PNG", 0);  // 0: smallest file
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

bool RenderKinds(TFrmScheduleEditor& dialog, const QDir& folder) {
  const std::pair<const char*, const char*> kinds[] = {{"rbSingleShot", "oneshot"},
                                                       {"rbDaily", "daily"},
                                                       {"rbWeekly", "weekly"},
                                                       {"rbMonthly", "monthly"},
                                                       {"rbYearly", "yearly"}};
  bool ok = true;
  for (const auto& [button, name] : kinds) {
    Control<QRadioButton>(dialog, button)->setChecked(true);
    ok = Save(dialog, folder, name) && ok;
  }
  return ok;
}

// Every weekday, every hour from 08:00 to 17:00, for 40 events, run from its start.
bool RenderTestRun(TFrmScheduleEditor& dialog, const QDir& folder) {
  Control<QRadioButton>(dialog, "rbDaily")->setChecked(true);
  Control<QRadioButton>(dialog, "rbFreqInterval")->setChecked(true);
  Control<QLineEdit>(dialog, "edFreqInterval")->setText(QStringLiteral("60"));
  Control<TOrbDateTimePicker>(dialog, "dtpFreqFrom")->SetTimeOfDay(QTimeToDateTime(QTime(8, 0)));
  Control<TOrbDateTimePicker>(dialog, "dtpFreqTo")->SetTimeOfDay(QTimeToDateTime(QTime(17, 0)));
  Control<QRadioButton>(dialog, "rbTriggerCount")->setChecked(true);
  Control<QLineEdit>(dialog, "edEventCount")->setText(QStringLiteral("40"));
  Control<QCheckBox>(dialog, "cxStartToday")->setChecked(false);
  Control<QPushButton>(dialog, "btnTest")->click();
  return Save(dialog, folder, "testrun");
}

}  // namespace

int main(int argc, char** argv) {
  TOrbApplication app(argc, argv);
  LoadTranslations(QLocale(), QStringLiteral(ORB_TRANSLATIONS_DIR));
  // A fixed moment, so that the pictures show the same dates on every run.
  const TFixedClock clock(EncodeDate(2024, 3, 4) + 0.5);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  if (argc > 2) Suffix = QString::fromLocal8Bit(argv[2]);
  TFrmScheduleEditor dialog;
  dialog.show();
  const bool ok = RenderKinds(dialog, folder) && RenderTestRun(dialog, folder);
  return ok ? 0 : 1;
}
