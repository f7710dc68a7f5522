// The program's two forms as start-up makes them, with the clock pinned so that a new
// event's schedule starts at a known moment, and Form1 writing into a fresh folder.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "FormDriver.h"
#include "app/Program.h"
#include "toolkit/DateUtils.h"

namespace orb {

class TAppFixture {
 public:
  // The moment the clock shows: 2013-05-07 14:03:09.
  static TDateTime Moment();

  // Creates Form1 and FrmScheduleEditor, shows Form1 and lets the application go idle.
  void Create();
  void Destroy();

  const TTestFileFolder& Folder() const { return *FFolder; }
  // Presses Button2 and returns what it wrote.
  QString WriteTestFile() const;

  // Lets the application run until it has been idle once.
  static void WaitIdle();
  // The error reports since the last call.
  static QStringList TakeErrors();

 private:
  std::optional<TFixedClock> FClock;
  std::unique_ptr<TTestFileFolder> FFolder;
  std::unique_ptr<TProgramForms> FForms;
};

}  // namespace orb
