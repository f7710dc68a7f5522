// The editor dialog's creation, its idle-time control states, the bound check of the
// "Occurs random" row and the OK button.
#include "editor/RynScheduleEditorForm.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <limits>

#include "toolkit/SysUtils.h"
#include "toolkit/qt/OrbApplication.h"
#include "ui_RynScheduleEditorForm.h"

namespace orb {

namespace {
std::unique_ptr<Ui::TFrmScheduleEditor> CreateUi(QDialog& form) {
  auto ui = std::make_unique<Ui::TFrmScheduleEditor>();
  ui->setupUi(&form);
  return ui;
}
}  // namespace

TFrmScheduleEditor::TFrmScheduleEditor(QWidget* parent)
    : TOrbForm(parent), ui(CreateUi(*this)), FLog(ui->mmLog, ui->lblLogStatus) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);
  SetCancelButton(ui->btnCancel);
  ArrangeControls();
  if (TOrbApplication* app = TOrbApplication::Instance()) {
    connect(app, &TOrbApplication::Idle, this, &TFrmScheduleEditor::AppEventsIdle);
  }
  FormCreate();
  WatchSettings();
  connect(ui->edFreqInterval1, &QLineEdit::textChanged, this,
          &TFrmScheduleEditor::RandomBoundsEdited);
  connect(ui->edFreqInterval2, &QLineEdit::textChanged, this,
          &TFrmScheduleEditor::RandomBoundsEdited);
  connect(ui->cbFreqIntervalUnit1, &QComboBox::currentIndexChanged, this,
          &TFrmScheduleEditor::RandomBoundsEdited);
}

TFrmScheduleEditor::~TFrmScheduleEditor() = default;

void TFrmScheduleEditor::FormCreate() {
  FTestSchedule = CreateSchedule();
  const TDateTime now = Now();
  ui->dtpStartDate->SetDateTime(now);
  ui->dtpEndDate->SetDateTime(now);
  ui->cbMonthlyIndexValue->setCurrentIndex(0);
  ui->cbMonthlyIndexType->setCurrentIndex(1);
  ui->cbYearlyIndexValue->setCurrentIndex(0);
  ui->cbYearlyIndexKind->setCurrentIndex(1);
  ui->cbYearlyDateMonth->setCurrentIndex(0);
  ui->cbYearlyIndexMonth->setCurrentIndex(0);
  ui->cbFreqIntervalUnit->setCurrentIndex(2);
  ui->cbFreqIntervalUnit1->setCurrentIndex(2);
}

std::array<QRadioButton*, 5> TFrmScheduleEditor::KindButtons() const {
  return {ui->rbSingleShot, ui->rbDaily, ui->rbWeekly, ui->rbMonthly, ui->rbYearly};
}

// In the order of the end kinds, not of the buttons on the screen.
std::array<QRadioButton*, 4> TFrmScheduleEditor::EndButtons() const {
  return {ui->rbInfinite, ui->rbDate, ui->rbTriggerCount, ui->rbDayCount};
}

int TFrmScheduleEditor::LastCheckedIndex(std::span<QRadioButton* const> buttons, int highest) {
  for (int i = std::min(highest, static_cast<int>(buttons.size()) - 1); i >= 0; --i) {
    if (buttons[static_cast<std::size_t>(i)]->isChecked()) return i;
  }
  return -1;
}

void TFrmScheduleEditor::AppEventsIdle() {
  UpdateKindPanels();
  if (ui->rbDaily->isChecked()) {
    UpdateDailyControls();
  } else if (ui->rbWeekly->isChecked()) {
    UpdateWeeklyControls();
  } else if (ui->rbMonthly->isChecked()) {
    UpdateMonthlyControls();
  } else if (ui->rbYearly->isChecked()) {
    UpdateYearlyControls();
  }
  UpdateDayFrequencyControls();
  UpdateEndControls();
  UpdateTestControls();
  UpdateSummary();
}

void TFrmScheduleEditor::UpdateKindPanels() {
  ui->pnlDailySchedule->setVisible(ui->rbDaily->isChecked());
  ui->pnlWeeklySchedule->setVisible(ui->rbWeekly->isChecked());
  ui->pnlMonthlySchedule->setVisible(ui->rbMonthly->isChecked());
  ui->pnlYearlySchedule->setVisible(ui->rbYearly->isChecked());
}

void TFrmScheduleEditor::UpdateDailyControls() {
  ui->edDailyInterval->setEnabled(ui->rbDailyInterval->isChecked());
}

// Every control of the weekly panel stays enabled: none of them follows an option.
void TFrmScheduleEditor::UpdateWeeklyControls() {}

void TFrmScheduleEditor::UpdateMonthlyControls() {
  const bool byDay = ui->rbMonthlyDay->isChecked();
  ui->edMonthlyDay->setEnabled(byDay);
  ui->edMonthlyEveryMonth->setEnabled(byDay);
  const bool byIndex = ui->rbMonthlyEveryIndex->isChecked();
  ui->cbMonthlyIndexValue->setEnabled(byIndex);
  ui->cbMonthlyIndexType->setEnabled(byIndex);
  ui->edMonthlyIndexInterval->setEnabled(byIndex);
}

void TFrmScheduleEditor::UpdateYearlyControls() {
  const bool byDate = ui->rbYearlyDate->isChecked();
  ui->edYearlyDateDay->setEnabled(byDate);
  ui->cbYearlyDateMonth->setEnabled(byDate);
  ui->edYearlyDateInterval->setEnabled(byDate);
  const bool byIndex = ui->rbYearlyIndex->isChecked();
  ui->cbYearlyIndexValue->setEnabled(byIndex);
  ui->cbYearlyIndexKind->setEnabled(byIndex);
  ui->cbYearlyIndexMonth->setEnabled(byIndex);
  ui->edYearlyIndexInterval->setEnabled(byIndex);
}

// The upper bound of the random row, edFreqInterval2, is not part of this update.
void TFrmScheduleEditor::UpdateDayFrequencyControls() {
  ui->pnlDailyFreq->setVisible(!ui->rbSingleShot->isChecked());
  ui->dtpDayFreqOneshot->setEnabled(ui->rbFreqOneshot->isChecked());
  const bool every = ui->rbFreqInterval->isChecked();
  ui->edFreqInterval->setEnabled(every);
  ui->cbFreqIntervalUnit->setEnabled(every);
  ui->dtpFreqFrom->setEnabled(every);
  ui->dtpFreqTo->setEnabled(every);
  const bool random = ui->rbFreqInterval1->isChecked();
  ui->edFreqInterval1->setEnabled(random);
  ui->cbFreqIntervalUnit1->setEnabled(random);
  ui->dtpFreqFrom1->setEnabled(random);
  ui->dtpFreqTo1->setEnabled(random);
}

void TFrmScheduleEditor::UpdateEndControls() {
  ui->pnlEndInfo->setVisible(!ui->rbSingleShot->isChecked());
  ui->edEventCount->setEnabled(ui->rbTriggerCount->isChecked());
  ui->edDayCount->setEnabled(ui->rbDayCount->isChecked());
  const bool byDate = ui->rbDate->isChecked();
  ui->dtpEndDate->setEnabled(byDate);
  ui->dtpEndTime->setEnabled(byDate);
}

void TFrmScheduleEditor::UpdateTestControls() {
  ui->cxCountMissedEvents->setEnabled(ui->cxStartToday->isChecked());
}

void TFrmScheduleEditor::edFreqInterval1Change() {}

// Runs when the upper bound is left: what was typed stays as typed until then.
void TFrmScheduleEditor::edFreqInterval2Exit() {
  if (FBoundsAsLoaded) return;
  PointingAtErrors([this] { KeepRandomBoundsApart(); });
}

// Keeps the upper bound (edFreqInterval2) above the lower one (edFreqInterval1); the upper
// text is converted first.
void TFrmScheduleEditor::KeepRandomBoundsApart() {
  const std::string upperText = ui->edFreqInterval2->text().toStdString();
  const std::string lowerText = ui->edFreqInterval1->text().toStdString();
  if (lowerText.empty()) return;
  if (!upperText.empty()) {
    Reading(ui->edFreqInterval2);
    const std::int32_t upper = StrToInt(upperText);
    Reading(ui->edFreqInterval1);
    const std::int32_t lower = StrToInt(lowerText);
    if (upper <= lower) SetUpperBoundAbove(lower);
  } else {
    Reading(ui->edFreqInterval1);
    SetUpperBoundAbove(StrToInt(lowerText));
  }
}

void TFrmScheduleEditor::KeepEditedRandomBoundsApart() {
  if (RandomBoundsStored() && !FBoundsAsLoaded) KeepRandomBoundsApart();
}

// The bounds are read only for a recurring schedule that occurs at random.
bool TFrmScheduleEditor::RandomBoundsStored() const {
  return !ui->rbSingleShot->isChecked() && ui->rbFreqInterval1->isChecked();
}

void TFrmScheduleEditor::PointAt(QWidget* control) {
  if (!control) return;
  control->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->selectAll();
  } else if (auto* box = qobject_cast<QComboBox*>(control); box && box->lineEdit()) {
    box->lineEdit()->selectAll();
  } else if (auto* picker = qobject_cast<QAbstractSpinBox*>(control)) {
    picker->selectAll();
  }
}

// No 32-bit number lies above the highest one; the bound is left for the store to refuse.
void TFrmScheduleEditor::SetUpperBoundAbove(std::int32_t lower) {
  if (lower == std::numeric_limits<std::int32_t>::max()) return;
  ui->edFreqInterval2->setText(QString::number(lower + 1));
}

void TFrmScheduleEditor::SetSchedule(TIntfPtr<IOrbSchedule> schedule) {
  FSchedule = std::move(schedule);
  if (FSchedule) LoadFromSchedule(*FSchedule);
}

void TFrmScheduleEditor::btnOkClick() {
  PointingAtErrors([this] { StoreAndClose(); });
}

// The settings are tried on a schedule of our own first, so that a rejected value leaves the
// edited schedule exactly as it was.
void TFrmScheduleEditor::StoreAndClose() {
  KeepEditedRandomBoundsApart();
  const TIntfPtr<IOrbSchedule> trial = CreateSchedule();
  SaveToSchedule(*trial);
  if (FSchedule) SaveToSchedule(*FSchedule);
  SetModalResult(TModalResult::mrOk);
}

// Closing through the window frame also ends a test run in progress.
void TFrmScheduleEditor::closeEvent(QCloseEvent* event) {
  FTestRunning = false;
  TOrbForm::closeEvent(event);
}

}  // namespace orb
