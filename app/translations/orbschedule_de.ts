<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>orb::TDateEditCalendar</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>orb::TDescriptionStrings</name>
    <message>
        <source>Once, at %1</source>
        <comment>OneShot</comment>
        <translation>Einmal, am %1</translation>
    </message>
    <message>
        <source>Every weekday (Monday to Friday)</source>
        <comment>EveryWeekDay</comment>
        <translation>Jeden Werktag (Montag bis Freitag)</translation>
    </message>
    <message>
        <source>Every day</source>
        <comment>EveryDay</comment>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <comment>EveryNDays</comment>
        <translation>Alle %1 Tage</translation>
    </message>
    <message>
        <source>Every week on %1</source>
        <comment>EveryWeekOn</comment>
        <translation>Jede Woche am %1</translation>
    </message>
    <message>
        <source>Every %1 weeks on %2</source>
        <comment>EveryNWeeksOn</comment>
        <translation>Alle %1 Wochen am %2</translation>
    </message>
    <message>
        <source>Every month on %1</source>
        <comment>EveryMonthOn</comment>
        <translation>Jeden Monat am %1</translation>
    </message>
    <message>
        <source>Every %1 months on %2</source>
        <comment>EveryNMonthsOn</comment>
        <translation>Alle %1 Monate am %2</translation>
    </message>
    <message>
        <source>Every year on %1 of %2</source>
        <comment>EveryYearOn</comment>
        <translation>Jedes Jahr am %1 im %2</translation>
    </message>
    <message>
        <source>Every %1 years on %2 of %3</source>
        <comment>EveryNYearsOn</comment>
        <translation>Alle %1 Jahre am %2 im %3</translation>
    </message>
    <message>
        <source>A schedule of an unknown recurring kind (%1)</source>
        <comment>UnknownKind</comment>
        <translation>Ein Zeitplan mit unbekannter Wiederholungsart (%1)</translation>
    </message>
    <message>
        <source>day %1</source>
        <comment>DayOfMonth</comment>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>day %1 (the last day in shorter months)</source>
        <comment>DayOfMonthOrLast</comment>
        <translation>Tag %1 (in kürzeren Monaten am letzten Tag)</translation>
    </message>
    <message>
        <source>the last day</source>
        <comment>LastDayOfMonth</comment>
        <translation>letzten Tag</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <comment>IndexedDay</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the %1 %2, or the last %2 where the month has fewer</source>
        <comment>IndexedDayOrLast</comment>
        <translation>%1 %2 (in Monaten mit weniger am letzten %2)</translation>
    </message>
    <message>
        <source>the %1 %2, or the first %2 where the month has fewer</source>
        <comment>IndexedDayOrFirst</comment>
        <translation>%1 %2 (in Monaten mit weniger am ersten %2)</translation>
    </message>
    <message>
        <source>a day of the unknown index kind %1</source>
        <comment>UnknownIndexKind</comment>
        <translation>Tag der unbekannten Indexart %1</translation>
    </message>
    <message>
        <source>day</source>
        <comment>DayNoun</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>weekday</source>
        <comment>WeekDayNoun</comment>
        <translation>Werktag</translation>
    </message>
    <message>
        <source>weekend day</source>
        <comment>WeekendDayNoun</comment>
        <translation>Wochenendtag</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>OrdinalSt</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <comment>OrdinalNd</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <comment>OrdinalRd</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>OrdinalTh</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>last</source>
        <comment>Last</comment>
        <translation>letzten</translation>
    </message>
    <message>
        <source>%1 to last</source>
        <comment>FromEnd</comment>
        <translation>%1 letzten</translation>
    </message>
    <message>
        <source>, </source>
        <comment>ListSeparator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment>ListLastSeparator</comment>
        <translation> und </translation>
    </message>
    <message>
        <source>at %1</source>
        <comment>AtTime</comment>
        <translation>um %1</translation>
    </message>
    <message>
        <source>every %1 from %2 to %3</source>
        <comment>EveryDuration</comment>
        <translation>im Abstand von %1 von %2 bis %3</translation>
    </message>
    <message>
        <source>at random distances of at least %1 and less than %2, from %3 to %4</source>
        <comment>RandomDistances</comment>
        <translation>in zufälligen Abständen von mindestens %1 und weniger als %2, von %3 bis %4</translation>
    </message>
    <message>
        <source>hour</source>
        <comment>OneHour</comment>
        <translation>einer Stunde</translation>
    </message>
    <message>
        <source>minute</source>
        <comment>OneMinute</comment>
        <translation>einer Minute</translation>
    </message>
    <message>
        <source>second</source>
        <comment>OneSecond</comment>
        <translation>einer Sekunde</translation>
    </message>
    <message>
        <source>millisecond</source>
        <comment>OneMillisecond</comment>
        <translation>einer Millisekunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <comment>Hours</comment>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <comment>Minutes</comment>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <comment>Seconds</comment>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>%1 milliseconds</source>
        <comment>Milliseconds</comment>
        <translation>%1 Millisekunden</translation>
    </message>
    <message>
        <source>1 hour</source>
        <comment>HourCount1</comment>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>1 minute</source>
        <comment>MinuteCount1</comment>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>1 second</source>
        <comment>SecondCount1</comment>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>1 millisecond</source>
        <comment>MillisecondCount1</comment>
        <translation>1 Millisekunde</translation>
    </message>
    <message>
        <source> </source>
        <comment>DurationSeparator</comment>
        <translation> </translation>
    </message>
    <message>
        <source>starting %1</source>
        <comment>Starting</comment>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>Until</comment>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>for %1 events</source>
        <comment>ForEvents</comment>
        <translation>für %1 Ereignisse</translation>
    </message>
    <message>
        <source>for 1 event</source>
        <comment>ForOneEvent</comment>
        <translation>für 1 Ereignis</translation>
    </message>
    <message>
        <source>ending after %1 days with events</source>
        <comment>ForDays</comment>
        <translation>endet nach %1 Tagen mit Ereignissen</translation>
    </message>
    <message>
        <source>ending after 1 day with events</source>
        <comment>ForOneDay</comment>
        <translation>endet nach 1 Tag mit Ereignissen</translation>
    </message>
    <message>
        <source>, </source>
        <comment>PartSeparator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>.</source>
        <comment>SentenceEnd</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>It never fires: its event count is 0.</source>
        <comment>NeverEventCountZero</comment>
        <translation>Es wird nie ausgelöst: seine Anzahl der Ereignisse ist 0.</translation>
    </message>
    <message>
        <source>It never fires: it ends at %1, before its first event at %2.</source>
        <comment>NeverEndsBeforeFirst</comment>
        <translation>Es wird nie ausgelöst: es endet am %1, vor seinem ersten Ereignis am %2.</translation>
    </message>
    <message>
        <source>It never fires: its recurring kind (%1) is none of srkOneShot to srkYearly.</source>
        <comment>NeverUnknownKind</comment>
        <translation>Es wird nie ausgelöst: seine Wiederholungsart (%1) ist keine von srkOneShot bis srkYearly.</translation>
    </message>
    <message>
        <source>It never fires: no event of it lies within the calendar.</source>
        <comment>NeverBeyondCalendar</comment>
        <translation>Es wird nie ausgelöst: keines seiner Ereignisse liegt innerhalb des Kalenders.</translation>
    </message>
    <message>
        <source>It never fires: it ends at %1, before its single event at %2.</source>
        <comment>NeverOneShotBeforeStart</comment>
        <translation>Es wird nie ausgelöst: es endet am %1, vor seinem einzigen Ereignis am %2.</translation>
    </message>
    <message>
        <source>first</source>
        <comment>OrdinalWords.0</comment>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <comment>OrdinalWords.1</comment>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <comment>OrdinalWords.2</comment>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>OrdinalWords.3</comment>
        <translation>vierten</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>OrdinalWords.4</comment>
        <translation>fünften</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>DayNames.0</comment>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>DayNames.1</comment>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>DayNames.2</comment>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>DayNames.3</comment>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>DayNames.4</comment>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>DayNames.5</comment>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>DayNames.6</comment>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>January</source>
        <comment>MonthNames.0</comment>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <comment>MonthNames.1</comment>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <comment>MonthNames.2</comment>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <comment>MonthNames.3</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <comment>MonthNames.4</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>MonthNames.5</comment>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <comment>MonthNames.6</comment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <comment>MonthNames.7</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <comment>MonthNames.8</comment>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <comment>MonthNames.9</comment>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <comment>MonthNames.10</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <comment>MonthNames.11</comment>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>every %1 after the event before, from %2 to %3</source>
        <comment>EveryDurationAfterPrevious</comment>
        <translation>im Abstand von %1 nach dem vorigen Ereignis, von %2 bis %3</translation>
    </message>
    <message>
        <source>with the first event at %1</source>
        <comment>FirstEventAt</comment>
        <translation>mit dem ersten Ereignis am %1</translation>
    </message>
    <message>
        <source>with the first event at random from %1 to %2</source>
        <comment>FirstEventBetween</comment>
        <translation>mit dem ersten Ereignis zufällig zwischen %1 und %2</translation>
    </message>
    <message>
        <source>with the first event at random from %1 to %2, or else at %3</source>
        <comment>FirstEventBetweenOrNext</comment>
        <translation>mit dem ersten Ereignis zufällig zwischen %1 und %2, sonst am %3</translation>
    </message>
    <message>
        <source>until an end date that is not set</source>
        <comment>UntilUnset</comment>
        <translation>bis zu einem Enddatum, das nicht gesetzt ist</translation>
    </message>
    <message>
        <source>never ending, as its counter never reaches the event count %1</source>
        <comment>NeverEndingEvents</comment>
        <translation>ohne Ende, da sein Zähler die Anzahl der Ereignisse %1 nie erreicht</translation>
    </message>
    <message>
        <source>never ending, as its counter never reaches the day count %1</source>
        <comment>NeverEndingDays</comment>
        <translation>ohne Ende, da sein Zähler die Anzahl der Tage %1 nie erreicht</translation>
    </message>
    <message>
        <source>never ending, as its first day has an event and so passes its end day count of 0</source>
        <comment>DayCountZeroPassed</comment>
        <translation>ohne Ende, da sein erster Tag ein Ereignis hat und so über seine Tageszahl 0 als Ende hinausgeht</translation>
    </message>
    <message>
        <source>with an end day count of 0, which ends it at the first change of day unless the day a run starts on has an event; then it never ends</source>
        <comment>DayCountZero</comment>
        <translation>mit einer Tageszahl von 0 als Ende, die es beim ersten Tageswechsel beendet, außer der Tag, an dem ein Lauf beginnt, hat ein Ereignis; dann endet es nie</translation>
    </message>
    <message>
        <source>It never fires: its end date is not set.</source>
        <comment>NeverEndDateUnset</comment>
        <translation>Es wird nie ausgelöst: sein Enddatum ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>It never fires from its start: its end day count of 0 ends it before %1, its first day with an event.</source>
        <comment>NeverDayCountZero</comment>
        <translation>Ab seinem Beginn wird es nie ausgelöst: seine Tageszahl 0 als Ende beendet es vor dem %1, seinem ersten Tag mit einem Ereignis.</translation>
    </message>
</context>
<context>
    <name>orb::TForm1</name>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>dsdsds</source>
        <translation>dsdsds</translation>
    </message>
    <message>
        <source>Makes a new event named hello with a one-shot schedule and hands the schedule to the editor</source>
        <translation>Legt ein neues Ereignis namens hello mit einem einmaligen Zeitplan an und gibt den Zeitplan an den Editor</translation>
    </message>
    <message>
        <source>Button1</source>
        <translation>Button1</translation>
    </message>
    <message>
        <source>Opens the schedule editor</source>
        <translation>Öffnet den Zeitplan-Editor</translation>
    </message>
    <message>
        <source>Button4</source>
        <translation>Button4</translation>
    </message>
    <message>
        <source>Writes this form with its events and their schedules to the test file</source>
        <translation>Schreibt dieses Formular mit seinen Ereignissen und deren Zeitplänen in die Testdatei</translation>
    </message>
    <message>
        <source>Button2</source>
        <translation>Button2</translation>
    </message>
</context>
<context>
    <name>orb::TFrmScheduleEditor</name>
    <message>
        <source>Schedule Editor</source>
        <translation>Zeitplan bearbeiten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>D&amp;ate:</source>
        <translation>D&amp;atum:</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>T&amp;ime:</source>
        <translation>Uhr&amp;zeit:</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>&amp;One-shot</source>
        <translation>&amp;Einmalig</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Täglich</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Wöchentlich</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Monatlich</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>&amp;Jährlich</translation>
    </message>
    <message>
        <source>Every wee&amp;kday</source>
        <translation>Jeden Wer&amp;ktag</translation>
    </message>
    <message>
        <source>Occurs on&amp;ce at</source>
        <translation>Ei&amp;nmal um</translation>
    </message>
    <message>
        <source>Time of the event</source>
        <translation>Zeitpunkt des Ereignisses</translation>
    </message>
    <message>
        <source>Occurs e&amp;very</source>
        <translation>Al&amp;le</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Unit of the interval</source>
        <translation>Einheit des Abstands</translation>
    </message>
    <message>
        <source>From time</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To time</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Occurs &amp;random</source>
        <translation>Z&amp;ufällig</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <translation>Untergrenze</translation>
    </message>
    <message>
        <source>Two events are at least this far apart</source>
        <translation>Zwei Ereignisse liegen mindestens so weit auseinander</translation>
    </message>
    <message>
        <source>Upper bound</source>
        <translation>Obergrenze</translation>
    </message>
    <message>
        <source>Two events are less than this far apart; kept above the lower bound</source>
        <translation>Zwei Ereignisse liegen weniger weit auseinander; bleibt über der Untergrenze</translation>
    </message>
    <message>
        <source>Unit of the bounds</source>
        <translation>Einheit der Grenzen</translation>
    </message>
    <message>
        <source>N&amp;ever</source>
        <translation>N&amp;ie</translation>
    </message>
    <message>
        <source>Even&amp;t count</source>
        <translation>Anzahl E&amp;reignisse</translation>
    </message>
    <message>
        <source>Number of events</source>
        <translation>Anzahl der Ereignisse</translation>
    </message>
    <message>
        <source>Ends after this many days on which it has events</source>
        <translation>Endet nach so vielen Tagen mit Ereignissen</translation>
    </message>
    <message>
        <source>Day cou&amp;nt</source>
        <translation>Anzahl Ta&amp;ge</translation>
    </message>
    <message>
        <source>Number of days with events</source>
        <translation>Anzahl der Tage mit Ereignissen</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Schedule type</source>
        <translation>Art des Zeitplans</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Interval in days</source>
        <translation>Abstand in Tagen</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>weeks</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Interval in weeks</source>
        <translation>Abstand in Wochen</translation>
    </message>
    <message>
        <source>week(s) on:</source>
        <translation>Woche(n) am:</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Am Tag</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Tag des Monats</translation>
    </message>
    <message>
        <source>Days beyond the end of a shorter month fall on its last day</source>
        <translation>Tage nach dem Ende eines kürzeren Monats fallen auf seinen letzten Tag</translation>
    </message>
    <message>
        <source>of every</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Interval in months</source>
        <translation>Abstand in Monaten</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <source>The</source>
        <translation>Am</translation>
    </message>
    <message>
        <source>Which one in the month</source>
        <translation>Welcher im Monat</translation>
    </message>
    <message>
        <source>Pick one, or type a number: 5 for the fifth, -2 for the second to last</source>
        <translation>Wählen Sie einen Eintrag oder geben Sie eine Zahl ein: 5 für den fünften, -2 für den vorletzten</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>ersten</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>dritten</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>vierten</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>letzten</translation>
    </message>
    <message>
        <source>Kind of day</source>
        <translation>Art des Tages</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>weekday</source>
        <translation>Werktag</translation>
    </message>
    <message>
        <source>weekendday</source>
        <translation>Wochenendtag</translation>
    </message>
    <message>
        <source>monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Am Tag</translation>
    </message>
    <message>
        <source>of</source>
        <translation>im</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>januari</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>february</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>march</source>
        <translation>März</translation>
    </message>
    <message>
        <source>april</source>
        <translation>April</translation>
    </message>
    <message>
        <source>may</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>june</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>july</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>august</source>
        <translation>August</translation>
    </message>
    <message>
        <source>september</source>
        <translation>September</translation>
    </message>
    <message>
        <source>october</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>november</source>
        <translation>November</translation>
    </message>
    <message>
        <source>december</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Interval in years</source>
        <translation>Abstand in Jahren</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>Jahr(e)</translation>
    </message>
    <message>
        <source>Daily frequency</source>
        <translation>Häufigkeit am Tag</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Runs from now instead of from the start</source>
        <translation>Läuft ab jetzt statt ab dem Beginn</translation>
    </message>
    <message>
        <source>Start wit&amp;h current date</source>
        <translation>Mit &amp;heutigem Datum beginnen</translation>
    </message>
    <message>
        <source>Count mi&amp;ssed events</source>
        <translation>Verpa&amp;sste Ereignisse zählen</translation>
    </message>
    <message>
        <source>Lists the events of the settings as they stand</source>
        <translation>Listet die Ereignisse der aktuellen Einstellungen auf</translation>
    </message>
    <message>
        <source>Test run log</source>
        <translation>Protokoll des Testlaufs</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>between</source>
        <translation>zwischen</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> Test Settings </source>
        <translation> Testeinstellungen </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Counts the events from the start to now first; the numbers and the end go on from them</source>
        <translation>Zählt zuerst die Ereignisse vom Beginn bis jetzt; die Nummern und das Ende gehen von dort weiter</translation>
    </message>
</context>
<context>
    <name>orbresources</name>
    <message>
        <source>Invalid time specification</source>
        <comment>rsscheduleinvalidtime</comment>
        <translation>Ungültige Zeitangabe</translation>
    </message>
    <message>
        <source>End time can not be before start time</source>
        <comment>rsscheduleendbeforestart</comment>
        <translation>Die Endzeit darf nicht vor der Startzeit liegen</translation>
    </message>
    <message>
        <source>Interval should be larger than 0</source>
        <comment>rsscheduleintervalzero</comment>
        <translation>Der Abstand muss größer als 0 sein</translation>
    </message>
    <message>
        <source>At least one day of the week should be specified</source>
        <comment>rsschedulenodayspecified</comment>
        <translation>Mindestens ein Wochentag muss angegeben werden</translation>
    </message>
    <message>
        <source>Property IndexValue not supported for current IndexKind</source>
        <comment>rsscheduleindexvaluesup</comment>
        <translation>Die Eigenschaft IndexValue wird für die aktuelle IndexKind nicht unterstützt</translation>
    </message>
    <message>
        <source>IndexValue can not be 0</source>
        <comment>rsscheduleindexvaluezero</comment>
        <translation>IndexValue darf nicht 0 sein</translation>
    </message>
    <message>
        <source>Property Day not supported for current IndexKind</source>
        <comment>rsscheduledaynotsupported</comment>
        <translation>Die Eigenschaft Day wird für die aktuelle IndexKind nicht unterstützt</translation>
    </message>
    <message>
        <source>Day values should fall in the range 1 .. 31</source>
        <comment>rsscheduledayinrange</comment>
        <translation>Tageswerte müssen im Bereich 1 .. 31 liegen</translation>
    </message>
    <message>
        <source>Month values should fall in the range 1 .. 12</source>
        <comment>rsschedulemonthinrange</comment>
        <translation>Monatswerte müssen im Bereich 1 .. 12 liegen</translation>
    </message>
    <message>
        <source>Unknown time zone</source>
        <comment>rsscheduleunknowntimezone</comment>
        <translation>Unbekannte Zeitzone</translation>
    </message>
</context>
<context>
    <name>ryndsgnconsts</name>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Invalid schedule settings found.</source>
        <translation>Ungültige Zeitplaneinstellungen gefunden.</translation>
    </message>
    <message>
        <source>%s is out of range</source>
        <translation>%s liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>A date or time holds no value (NULL)</source>
        <translation>Ein Datum oder eine Uhrzeit hat keinen Wert (NULL)</translation>
    </message>
    <message>
        <source>(%zu earlier lines dropped)</source>
        <translation>(%zu frühere Zeilen verworfen)</translation>
    </message>
    <message>
        <source>Counting missed events since %s: %u</source>
        <translation>Verpasste Ereignisse seit %s werden gezählt: %u</translation>
    </message>
    <message>
        <source>Stopped after counting %u missed events</source>
        <translation>Angehalten nach %u gezählten verpassten Ereignissen</translation>
    </message>
    <message>
        <source>No event after now: the one-shot was at %s</source>
        <translation>Kein Ereignis nach jetzt: das einmalige Ereignis war am %s</translation>
    </message>
    <message>
        <source>No event after now: the missed events used up the event count of %u</source>
        <translation>Kein Ereignis nach jetzt: die verpassten Ereignisse haben die Ereignisanzahl von %u aufgebraucht</translation>
    </message>
    <message>
        <source>No event after now: the missed events used up the day count of %u</source>
        <translation>Kein Ereignis nach jetzt: die verpassten Ereignisse haben die Tagesanzahl von %u aufgebraucht</translation>
    </message>
    <message>
        <source>No event after now: the schedule ended at %s</source>
        <translation>Kein Ereignis nach jetzt: der Zeitplan endete am %s</translation>
    </message>
    <message>
        <source>The run found no event</source>
        <translation>Der Lauf fand kein Ereignis</translation>
    </message>
</context>
</TS>
