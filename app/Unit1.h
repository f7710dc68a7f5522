// The test form: Button1 creates a scheduled event named "hello" and hands its schedule to
// the editor dialog, Button4 shows the dialog, Button2 writes the form with its events and
// their schedules to the test file in the text form of the component stream.
//
// Errors of the buttons go to the application's standard error report; the form goes on.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <utility>

#include "engine/OrbSchedule.h"

class QDateEdit;
class QPushButton;

namespace orb {

class TApplicationProperties;
class TComponent;
class TForm1Component;
class TFrmScheduleEditor;
class TRynEventCollection;
class TRynEventCollectionItem;
namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The form's components.
  struct TControls {
    QPushButton* Button1;
    QPushButton* Button2;
    QDateEdit* DateEdit1;
    QPushButton* Button4;
    TApplicationProperties* ApplicationProperties1;
  };

  explicit TForm1(QWidget* parent = nullptr);
  // Destroys the event collection and its items, then the form.
  ~TForm1() override;

  TControls Controls() const;

  // The published event collection; null until Button1 is first pressed.
  TRynEventCollection* coll() const { return FColl.get(); }
  // The event Button1 made last, and the form's reference to its schedule.
  TRynEventCollectionItem* EventItem() const { return FEventItem; }
  const TIntfPtr<IOrbSchedule>& ItemSchedule() const { return FItemSchedule; }

  // The form as the component stream sees it: Form1 and the components it owns.
  TComponent& StreamComponent() const;

  // The file Button2 writes; DefaultTestFileName() unless set.
  const std::string& FileName() const { return FFileName; }
  void SetFileName(std::string fileName) { FFileName = std::move(fileName); }

 public slots:
  void Button1Click();
  void Button2Click();
  void Button4Click();

 private:
  void CreateEvent();
  void WriteTestFile();
  void ShowEditor();
  static TFrmScheduleEditor& Editor();

  std::unique_ptr<Ui::TForm1> ui;
  std::unique_ptr<TForm1Component> FComponent;
  // The collection's owner is FComponent, so it goes first.
  std::unique_ptr<TRynEventCollection> FColl;
  TRynEventCollectionItem* FEventItem = nullptr;
  TIntfPtr<IOrbSchedule> FItemSchedule;
  std::string FFileName;
};

// The program's two forms, created at start-up (Form1 first) and destroyed at its end.
extern TForm1* Form1;
extern TFrmScheduleEditor* FrmScheduleEditor;

}  // namespace orb
