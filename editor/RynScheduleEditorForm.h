// The schedule editor dialog: shows every setting of one schedule, stores what the user
// entered back into it, and test-runs the entered settings.
//
//   TFrmScheduleEditor editor;                 // needs a TOrbApplication
//   editor.SetSchedule(schedule);              // fills the controls; errors propagate
//   if (editor.ShowModal() == TModalResult::mrOk) { /* schedule holds the settings */ }
//
// OK first checks the settings on a schedule of its own; only settings that every setter
// accepts are stored into the edited schedule, otherwise the error is shown, the control it
// came from gets the focus, and the dialog stays open with the schedule untouched. Cancel and
// the window frame store nothing.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include <QElapsedTimer>
#include <QRect>

#include <orbschedule/editor/RynTestLog.h>
#include <orbschedule/engine/OrbSchedule.h>
#include <orbschedule/toolkit/qt/OrbApplication.h>
#include <orbschedule/toolkit/qt/OrbForm.h>

class QComboBox;
class QRadioButton;

namespace orb {

class TOrbDateTimePicker;
class TOrbEdit;
namespace Ui {
class TFrmScheduleEditor;
}

class TFrmScheduleEditor : public TOrbForm {
  Q_OBJECT

 public:
  explicit TFrmScheduleEditor(QWidget* parent = nullptr);
  ~TFrmScheduleEditor() override;

  // Keeps `schedule` as the one OK stores into (replacing an earlier one) and loads it.
  void SetSchedule(TIntfPtr<IOrbSchedule> schedule);
  // The schedule given by SetSchedule; null before.
  const TIntfPtr<IOrbSchedule>& Schedule() const noexcept { return FSchedule; }

  // Shows the schedule's settings in the controls; raises EOrbScheduleError
  // "Invalid schedule settings found." for an unknown monthly or yearly index kind.
  void LoadFromSchedule(IOrbSchedule& schedule);
  // Writes the controls into the schedule through its setters, then resets it. Errors
  // propagate; the properties set before the failing one keep their new values.
  void SaveToSchedule(IOrbSchedule& schedule);

  // True while a test run is in progress.
  bool TestRunning() const noexcept { return FTestRunning; }
  // The lines the current or last test run has logged.
  std::size_t TestLogLineCount() const noexcept { return FLog.LineCount(); }
  // What the log says beside its lines: the count of missed events while they are counted,
  // or why the last run logged no line.
  QString TestLogStatus() const { return FLog.Status(); }

  // The index of the last checked button among buttons[0 .. highest], or -1.
  static int LastCheckedIndex(std::span<QRadioButton* const> buttons, int highest);

 public Q_SLOTS:
  void btnTestClick();
  void btnOkClick();
  void edFreqInterval2Exit();
  void edFreqInterval1Change();
  // The control states that follow the checked options; runs whenever the application idles.
  void AppEventsIdle();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void FormCreate();

  void ArrangeControls();
  void FitMinimumSize();
  void ShowLogReadably();

  void UpdateKindPanels();
  void UpdateDailyControls();
  void UpdateWeeklyControls();
  void UpdateMonthlyControls();
  void UpdateYearlyControls();
  void UpdateDayFrequencyControls();
  void UpdateEndControls();
  void UpdateTestControls();

  void KeepRandomBoundsApart();
  // The bound check before OK and Run, unless the bounds are still as loaded.
  void KeepEditedRandomBoundsApart();
  void RandomBoundsEdited() noexcept { FBoundsAsLoaded = false; }
  void SetUpperBoundAbove(std::int32_t lower);
  bool RandomBoundsStored() const;

  void StoreAndClose();

  // Marks `control` as the one being read, so that an error points at it.
  template <class W>
  W* Reading(W* control) const noexcept {
    FReading = control;
    return control;
  }
  // Runs `step`; an error is shown with the standard error report, and then the control it
  // came from gets the focus with its text selected.
  template <class F>
  void PointingAtErrors(F&& step) noexcept {
    FReading = nullptr;
    try {
      step();
    } catch (...) {
      TOrbApplication::HandleException();
      PointAt(FReading);
    }
    FReading = nullptr;
  }
  static void PointAt(QWidget* control);

  void RunTest();
  void PumpDuringRun();
  void LogLine(std::string_view line);
  void ShowCounting();
  void OptionToggled() noexcept { FOptionsChanged = true; }
  void WatchSettings();
  void SettingsChanged() noexcept { FSummaryStale = true; }
  void UpdateSummary();
  void ShowTestRunning(bool running);

  void LoadStart(IOrbSchedule& schedule);
  void LoadRecurringKind(IOrbSchedule& schedule);
  void LoadDaily(IOrbSchedule& schedule);
  void LoadWeekly(IOrbSchedule& schedule);
  void LoadMonthly(IOrbSchedule& schedule);
  void LoadYearly(IOrbSchedule& schedule);
  void LoadEnd(IOrbSchedule& schedule);
  void LoadDayFrequency(IOrbSchedule& schedule);
  void ShowIndexValue(QComboBox* box, std::int32_t value);
  void ShowInterval(std::uint32_t interval, QComboBox* unit, TOrbEdit* number);
  void LoadRandomBounds(std::uint32_t lower, std::uint32_t upper);

  void StoreOneShot(IOrbSchedule& schedule);
  void StoreKind(IOrbSchedule& schedule);
  void StoreDaily(IOrbSchedule& schedule);
  void StoreWeekly(IOrbSchedule& schedule);
  void StoreMonthly(IOrbSchedule& schedule);
  void StoreYearly(IOrbSchedule& schedule);
  void StoreDayFrequency(IOrbSchedule& schedule);
  void StoreEnd(IOrbSchedule& schedule);
  TTimeStamp StartPoint() const;
  TTimeStamp EndPoint() const;

  std::array<QRadioButton*, 5> KindButtons() const;
  std::array<QRadioButton*, 4> EndButtons() const;

  std::unique_ptr<Ui::TFrmScheduleEditor> ui;
  TIntfPtr<IOrbSchedule> FTestSchedule;
  // The settings as they stand, for the summary line.
  TIntfPtr<IOrbSchedule> FSummarySchedule;
  bool FSummaryStale = true;
  TIntfPtr<IOrbSchedule> FSchedule;
  bool FTestRunning = false;
  TRynTestLog FLog;
  // An option button was checked or cleared since the controls last followed the options.
  bool FOptionsChanged = false;
  // Since the run last handled the user's input.
  QElapsedTimer FSincePump;
  // The control whose value is being read; null outside the reading.
  mutable QWidget* FReading = nullptr;
  // The random row's bounds are as the last load showed them; the user has not edited them.
  bool FBoundsAsLoaded = false;
  // The intervals "Occurs once at" stores: those of the loaded schedule when it was loaded
  // into that row (they have no effect there and the row does not show them), else 1 and 0.
  struct TOnceIntervals {
    std::uint32_t Interval = 1;
    std::uint32_t Interval2 = 0;
  };
  TOnceIntervals FOnceIntervals;
  // Where the dialog stood when it was last hidden; empty before its first showing.
  std::optional<QRect> FPlace;
};

}  // namespace orb
