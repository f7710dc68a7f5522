/*
 * Builds and tears down the surroundings of one test. Create pins the clock before the forms exist
 * and sets the output file before Form1 shows; Destroy goes in reverse, so the forms are gone
 * before their folder and clock.
 */
#include "AppFixture.h"

#include <QEventLoop>
#include <QTimer>

#include "AppTestApplication.h"
#include "app/Unit1.h"

namespace orb {

TDateTime TAppFixture::Moment() {
  // The time is a fraction of a day: 50589 / 86400, about 0.5855.
  return EncodeDate(2013, 5, 7) + (14 * 3600 + 3 * 60 + 9) / 86400.0;
}

void TAppFixture::Create() {
  TakeErrors();
  FClock.emplace(Moment());
  FFolder = std::make_unique<TTestFileFolder>();
  FForms = std::make_unique<TProgramForms>();
  Form1->SetFileName(FFolder->FileName().toStdString());
  Form1->show();
  WaitIdle();
}

void TAppFixture::Destroy() {
  FForms.reset();
  FFolder.reset();
  FClock.reset();
}

QString TAppFixture::WriteTestFile() const {
  ClickButton2();
  return ReadTextFile(FFolder->FileName());
}

void TAppFixture::WaitIdle() {
  QEventLoop loop;
  QTimer::singleShot(5, &loop, &QEventLoop::quit);
  loop.exec();
}

QStringList TAppFixture::TakeErrors() {
  return TAppTestApplication::Instance().TakeErrors();
}

}  // namespace orb
