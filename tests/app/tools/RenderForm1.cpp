// Renders the test form as the program first shows it, and its date edit's calendar dropped
// down, to <folder>/form1<suffix>.png and <folder>/form1-calendar<suffix>.png:
//   app_render <folder> [suffix]      (QT_QPA_PLATFORM=offscreen works; QT_SCALE_FACTOR=1.5
//                                      renders a 150 % screen; LANG=de_DE.UTF-8 renders
//                                      it in German)
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "app/DateEdit.h"
#include "app/DateEditCalendar.h"
#include "app/Program.h"
#include "app/Unit1.h"
#include "editor/RynTranslations.h"
#include "toolkit/qt/OrbApplication.h"

using namespace orb;

namespace {
bool Save(QWidget& window, const QString& path) {
  QCoreApplication::processEvents();
  const bool saved = window.grab().save(path, "PNG", 0);  // 0: smallest file
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}
}  // namespace

int main(int argc, char** argv) {
  TOrbApplication app(argc, argv);
  LoadTranslations(QLocale(), QStringLiteral(ORB_TRANSLATIONS_DIR));
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2 && args.size() != 3) {
    std::fprintf(stderr, "usage: app_render <folder> [suffix]\n");
    return 2;
  }
  const QDir folder(args[1]);
  const QString suffix = args.value(2);
  TProgramForms forms;
  Form1->show();
  bool ok = Save(*Form1, folder.filePath(QStringLiteral("form1%1.png").arg(suffix)));
  auto* edit = static_cast<TDateEdit*>(Form1->Controls().DateEdit1);
  edit->ShowCalendar();
  ok = Save(*edit->Calendar(),
            folder.filePath(QStringLiteral("form1-calendar%1.png").arg(suffix))) &&
       ok;
  return ok ? 0 : 1;
}
