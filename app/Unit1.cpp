// The test form's buttons.
#include "app/Unit1.h"

#include "app/Form1Component.h"
#include "app/FormTextFile.h"
#include "app/TestFileName.h"
#include "editor/RynScheduleEditorForm.h"
#include "events/RynEventCollection.h"
#include "toolkit/qt/OrbApplication.h"
#include "ui_Unit1.h"

namespace orb {

TForm1* Form1 = nullptr;
TFrmScheduleEditor* FrmScheduleEditor = nullptr;

namespace {
std::unique_ptr<Ui::TForm1> CreateUi(QWidget& form) {
  auto ui = std::make_unique<Ui::TForm1>();
  ui->setupUi(&form);
  return ui;
}
}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui(CreateUi(*this)), FFileName(DefaultTestFileName()) {
  move(property("formPosition").toPoint());
  FComponent = std::make_unique<TForm1Component>(*this);
}

TForm1::~TForm1() = default;

TForm1::TControls TForm1::Controls() const {
  return {ui->Button1, ui->Button2, ui->DateEdit1, ui->Button4, ui->ApplicationProperties1};
}

TComponent& TForm1::StreamComponent() const {
  return *FComponent;
}

void TForm1::Button1Click() {
  OrbHandleExceptions([this] { CreateEvent(); });
}

void TForm1::Button2Click() {
  OrbHandleExceptions([this] { WriteTestFile(); });
}

void TForm1::Button4Click() {
  OrbHandleExceptions([this] { ShowEditor(); });
}

TFrmScheduleEditor& TForm1::Editor() {
  if (!FrmScheduleEditor) throw Exception("The schedule editor has not been created");
  return *FrmScheduleEditor;
}

// A new collection replaces (and releases) the earlier one with its item; the item's
// schedule lives on as long as the form or the editor refers to it.
void TForm1::CreateEvent() {
  FEventItem = nullptr;
  FColl = std::make_unique<TRynEventCollection>(FComponent.get());
  FEventItem = FColl->Add();
  FItemSchedule = FEventItem->Schedule();
  FEventItem->SetName("hello");
  Editor().SetSchedule(FItemSchedule);
}

void TForm1::WriteTestFile() {
  WriteComponentTextFile(*FComponent, FFileName);
}

void TForm1::ShowEditor() {
  Editor().ShowModal();
}

}  // namespace orb
