<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>orb::TDateEditCalendar</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>orb::TDescriptionStrings</name>
    <message>
        <source>Once, at %1</source>
        <comment>OneShot</comment>
        <translation>Una vez, el %1</translation>
    </message>
    <message>
        <source>Every weekday (Monday to Friday)</source>
        <comment>EveryWeekDay</comment>
        <translation>Cada día laborable (de lunes a viernes)</translation>
    </message>
    <message>
        <source>Every day</source>
        <comment>EveryDay</comment>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <comment>EveryNDays</comment>
        <translation>Cada %1 días</translation>
    </message>
    <message>
        <source>Every week on %1</source>
        <comment>EveryWeekOn</comment>
        <translation>Cada semana el %1</translation>
    </message>
    <message>
        <source>Every %1 weeks on %2</source>
        <comment>EveryNWeeksOn</comment>
        <translation>Cada %1 semanas el %2</translation>
    </message>
    <message>
        <source>Every month on %1</source>
        <comment>EveryMonthOn</comment>
        <translation>Cada mes el %1</translation>
    </message>
    <message>
        <source>Every %1 months on %2</source>
        <comment>EveryNMonthsOn</comment>
        <translation>Cada %1 meses el %2</translation>
    </message>
    <message>
        <source>Every year on %1 of %2</source>
        <comment>EveryYearOn</comment>
        <translation>Cada año el %1 de %2</translation>
    </message>
    <message>
        <source>Every %1 years on %2 of %3</source>
        <comment>EveryNYearsOn</comment>
        <translation>Cada %1 años el %2 de %3</translation>
    </message>
    <message>
        <source>A schedule of an unknown recurring kind (%1)</source>
        <comment>UnknownKind</comment>
        <translation>Una programación de un tipo de repetición desconocido (%1)</translation>
    </message>
    <message>
        <source>day %1</source>
        <comment>DayOfMonth</comment>
        <translation>día %1</translation>
    </message>
    <message>
        <source>day %1 (the last day in shorter months)</source>
        <comment>DayOfMonthOrLast</comment>
        <translation>día %1 (el último día en los meses más cortos)</translation>
    </message>
    <message>
        <source>the last day</source>
        <comment>LastDayOfMonth</comment>
        <translation>último día</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <comment>IndexedDay</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the %1 %2, or the last %2 where the month has fewer</source>
        <comment>IndexedDayOrLast</comment>
        <translation>%1 %2, o el último %2 si el mes tiene menos</translation>
    </message>
    <message>
        <source>the %1 %2, or the first %2 where the month has fewer</source>
        <comment>IndexedDayOrFirst</comment>
        <translation>%1 %2, o el primer %2 si el mes tiene menos</translation>
    </message>
    <message>
        <source>a day of the unknown index kind %1</source>
        <comment>UnknownIndexKind</comment>
        <translation>día del tipo de índice desconocido %1</translation>
    </message>
    <message>
        <source>day</source>
        <comment>DayNoun</comment>
        <translation>día</translation>
    </message>
    <message>
        <source>weekday</source>
        <comment>WeekDayNoun</comment>
        <translation>día laborable</translation>
    </message>
    <message>
        <source>weekend day</source>
        <comment>WeekendDayNoun</comment>
        <translation>día de fin de semana</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>OrdinalSt</comment>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <comment>OrdinalNd</comment>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <comment>OrdinalRd</comment>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>OrdinalTh</comment>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>last</source>
        <comment>Last</comment>
        <translation>último</translation>
    </message>
    <message>
        <source>%1 to last</source>
        <comment>FromEnd</comment>
        <translation>%1 contando desde el final</translation>
    </message>
    <message>
        <source>, </source>
        <comment>ListSeparator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment>ListLastSeparator</comment>
        <translation> y </translation>
    </message>
    <message>
        <source>at %1</source>
        <comment>AtTime</comment>
        <translation>a las %1</translation>
    </message>
    <message>
        <source>every %1 from %2 to %3</source>
        <comment>EveryDuration</comment>
        <translation>cada %1 de %2 a %3</translation>
    </message>
    <message>
        <source>at random distances of at least %1 and less than %2, from %3 to %4</source>
        <comment>RandomDistances</comment>
        <translation>a intervalos aleatorios de al menos %1 y menos de %2, de %3 a %4</translation>
    </message>
    <message>
        <source>hour</source>
        <comment>OneHour</comment>
        <translation>hora</translation>
    </message>
    <message>
        <source>minute</source>
        <comment>OneMinute</comment>
        <translation>minuto</translation>
    </message>
    <message>
        <source>second</source>
        <comment>OneSecond</comment>
        <translation>segundo</translation>
    </message>
    <message>
        <source>millisecond</source>
        <comment>OneMillisecond</comment>
        <translation>milisegundo</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <comment>Hours</comment>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <comment>Minutes</comment>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <comment>Seconds</comment>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 milliseconds</source>
        <comment>Milliseconds</comment>
        <translation>%1 milisegundos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <comment>HourCount1</comment>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>1 minute</source>
        <comment>MinuteCount1</comment>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>1 second</source>
        <comment>SecondCount1</comment>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>1 millisecond</source>
        <comment>MillisecondCount1</comment>
        <translation>1 milisegundo</translation>
    </message>
    <message>
        <source> </source>
        <comment>DurationSeparator</comment>
        <translation> </translation>
    </message>
    <message>
        <source>starting %1</source>
        <comment>Starting</comment>
        <translation>a partir del %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>Until</comment>
        <translation>hasta el %1</translation>
    </message>
    <message>
        <source>for %1 events</source>
        <comment>ForEvents</comment>
        <translation>durante %1 eventos</translation>
    </message>
    <message>
        <source>for 1 event</source>
        <comment>ForOneEvent</comment>
        <translation>durante 1 evento</translation>
    </message>
    <message>
        <source>ending after %1 days with events</source>
        <comment>ForDays</comment>
        <translation>terminando tras %1 días con eventos</translation>
    </message>
    <message>
        <source>ending after 1 day with events</source>
        <comment>ForOneDay</comment>
        <translation>terminando tras 1 día con eventos</translation>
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
        <translation>Nunca se dispara: su número de eventos es 0.</translation>
    </message>
    <message>
        <source>It never fires: it ends at %1, before its first event at %2.</source>
        <comment>NeverEndsBeforeFirst</comment>
        <translation>Nunca se dispara: termina el %1, antes de su primer evento el %2.</translation>
    </message>
    <message>
        <source>It never fires: its recurring kind (%1) is none of srkOneShot to srkYearly.</source>
        <comment>NeverUnknownKind</comment>
        <translation>Nunca se dispara: su tipo de repetición (%1) no es ninguno de srkOneShot a srkYearly.</translation>
    </message>
    <message>
        <source>It never fires: no event of it lies within the calendar.</source>
        <comment>NeverBeyondCalendar</comment>
        <translation>Nunca se dispara: ninguno de sus eventos está dentro del calendario.</translation>
    </message>
    <message>
        <source>It never fires: it ends at %1, before its single event at %2.</source>
        <comment>NeverOneShotBeforeStart</comment>
        <translation>Nunca se dispara: termina el %1, antes de su único evento el %2.</translation>
    </message>
    <message>
        <source>first</source>
        <comment>OrdinalWords.0</comment>
        <translation>primer</translation>
    </message>
    <message>
        <source>second</source>
        <comment>OrdinalWords.1</comment>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <comment>OrdinalWords.2</comment>
        <translation>tercer</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>OrdinalWords.3</comment>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>OrdinalWords.4</comment>
        <translation>quinto</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>DayNames.0</comment>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>DayNames.1</comment>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>DayNames.2</comment>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>DayNames.3</comment>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>DayNames.4</comment>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>DayNames.5</comment>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>DayNames.6</comment>
        <translation>domingo</translation>
    </message>
    <message>
        <source>January</source>
        <comment>MonthNames.0</comment>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <comment>MonthNames.1</comment>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <comment>MonthNames.2</comment>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <comment>MonthNames.3</comment>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>MonthNames.4</comment>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <comment>MonthNames.5</comment>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <comment>MonthNames.6</comment>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <comment>MonthNames.7</comment>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <comment>MonthNames.8</comment>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>MonthNames.9</comment>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>MonthNames.10</comment>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>MonthNames.11</comment>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>every %1 after the event before, from %2 to %3</source>
        <comment>EveryDurationAfterPrevious</comment>
        <translation>cada %1 tras el evento anterior, de %2 a %3</translation>
    </message>
    <message>
        <source>with the first event at %1</source>
        <comment>FirstEventAt</comment>
        <translation>con el primer evento el %1</translation>
    </message>
    <message>
        <source>with the first event at random from %1 to %2</source>
        <comment>FirstEventBetween</comment>
        <translation>con el primer evento al azar entre %1 y %2</translation>
    </message>
    <message>
        <source>with the first event at random from %1 to %2, or else at %3</source>
        <comment>FirstEventBetweenOrNext</comment>
        <translation>con el primer evento al azar entre %1 y %2, o si no el %3</translation>
    </message>
    <message>
        <source>until an end date that is not set</source>
        <comment>UntilUnset</comment>
        <translation>hasta una fecha de fin que no está establecida</translation>
    </message>
    <message>
        <source>never ending, as its counter never reaches the event count %1</source>
        <comment>NeverEndingEvents</comment>
        <translation>sin fin, ya que su contador nunca alcanza el número de eventos %1</translation>
    </message>
    <message>
        <source>never ending, as its counter never reaches the day count %1</source>
        <comment>NeverEndingDays</comment>
        <translation>sin fin, ya que su contador nunca alcanza el número de días %1</translation>
    </message>
    <message>
        <source>never ending, as its first day has an event and so passes its end day count of 0</source>
        <comment>DayCountZeroPassed</comment>
        <translation>sin fin, ya que su primer día tiene un evento y así supera su número de días final de 0</translation>
    </message>
    <message>
        <source>with an end day count of 0, which ends it at the first change of day unless the day a run starts on has an event; then it never ends</source>
        <comment>DayCountZero</comment>
        <translation>con un número de días final de 0, que lo termina en el primer cambio de día salvo que el día en que empieza una ejecución tenga un evento; entonces nunca termina</translation>
    </message>
    <message>
        <source>It never fires: its end date is not set.</source>
        <comment>NeverEndDateUnset</comment>
        <translation>Nunca se dispara: su fecha de fin no está establecida.</translation>
    </message>
    <message>
        <source>It never fires from its start: its end day count of 0 ends it before %1, its first day with an event.</source>
        <comment>NeverDayCountZero</comment>
        <translation>Nunca se dispara desde su inicio: su número de días final de 0 lo termina antes del %1, su primer día con un evento.</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>dsdsds</source>
        <translation>dsdsds</translation>
    </message>
    <message>
        <source>Makes a new event named hello with a one-shot schedule and hands the schedule to the editor</source>
        <translation>Crea un evento nuevo llamado hello con una programación de una vez y pasa la programación al editor</translation>
    </message>
    <message>
        <source>Button1</source>
        <translation>Button1</translation>
    </message>
    <message>
        <source>Opens the schedule editor</source>
        <translation>Abre el editor de programación</translation>
    </message>
    <message>
        <source>Button4</source>
        <translation>Button4</translation>
    </message>
    <message>
        <source>Writes this form with its events and their schedules to the test file</source>
        <translation>Escribe este formulario con sus eventos y sus programaciones en el archivo de prueba</translation>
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
        <translation>Editor de programación</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>D&amp;ate:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>T&amp;ime:</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>&amp;One-shot</source>
        <translation>&amp;Una vez</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Diario</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Semanal</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Mensual</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>&amp;Anual</translation>
    </message>
    <message>
        <source>Every wee&amp;kday</source>
        <translation>Cada día &amp;laborable</translation>
    </message>
    <message>
        <source>Occurs on&amp;ce at</source>
        <translation>Una ve&amp;z a las</translation>
    </message>
    <message>
        <source>Time of the event</source>
        <translation>Hora del evento</translation>
    </message>
    <message>
        <source>Occurs e&amp;very</source>
        <translation>&amp;Cada</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Unit of the interval</source>
        <translation>Unidad del intervalo</translation>
    </message>
    <message>
        <source>From time</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To time</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Occurs &amp;random</source>
        <translation>Al aza&amp;r</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <translation>Límite inferior</translation>
    </message>
    <message>
        <source>Two events are at least this far apart</source>
        <translation>Dos eventos están separados al menos esta distancia</translation>
    </message>
    <message>
        <source>Upper bound</source>
        <translation>Límite superior</translation>
    </message>
    <message>
        <source>Two events are less than this far apart; kept above the lower bound</source>
        <translation>Dos eventos están separados menos que esta distancia; se mantiene por encima del límite inferior</translation>
    </message>
    <message>
        <source>Unit of the bounds</source>
        <translation>Unidad de los límites</translation>
    </message>
    <message>
        <source>N&amp;ever</source>
        <translation>&amp;Nunca</translation>
    </message>
    <message>
        <source>Even&amp;t count</source>
        <translation>Número de e&amp;ventos</translation>
    </message>
    <message>
        <source>Number of events</source>
        <translation>Número de eventos</translation>
    </message>
    <message>
        <source>Ends after this many days on which it has events</source>
        <translation>Termina tras este número de días con eventos</translation>
    </message>
    <message>
        <source>Day cou&amp;nt</source>
        <translation>Núm&amp;ero de días</translation>
    </message>
    <message>
        <source>Number of days with events</source>
        <translation>Número de días con eventos</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Schedule type</source>
        <translation>Tipo de programación</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Interval in days</source>
        <translation>Intervalo en días</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>día(s)</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>weeks</comment>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Interval in weeks</source>
        <translation>Intervalo en semanas</translation>
    </message>
    <message>
        <source>week(s) on:</source>
        <translation>semana(s) el:</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>El día</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Día del mes</translation>
    </message>
    <message>
        <source>Days beyond the end of a shorter month fall on its last day</source>
        <translation>Los días más allá del final de un mes más corto caen en su último día</translation>
    </message>
    <message>
        <source>of every</source>
        <translation>de cada</translation>
    </message>
    <message>
        <source>Interval in months</source>
        <translation>Intervalo en meses</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mes(es)</translation>
    </message>
    <message>
        <source>The</source>
        <translation>El</translation>
    </message>
    <message>
        <source>Which one in the month</source>
        <translation>Cuál en el mes</translation>
    </message>
    <message>
        <source>Pick one, or type a number: 5 for the fifth, -2 for the second to last</source>
        <translation>Elija uno o escriba un número: 5 para el quinto, -2 para el penúltimo</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>primer</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>tercer</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>último</translation>
    </message>
    <message>
        <source>Kind of day</source>
        <translation>Tipo de día</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>weekday</source>
        <translation>día laborable</translation>
    </message>
    <message>
        <source>weekendday</source>
        <translation>día de fin de semana</translation>
    </message>
    <message>
        <source>monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>El</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>januari</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>february</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>march</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>april</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>may</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>june</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>july</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>august</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>september</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>october</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>november</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>december</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>Interval in years</source>
        <translation>Intervalo en años</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>año(s)</translation>
    </message>
    <message>
        <source>Daily frequency</source>
        <translation>Frecuencia diaria</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Runs from now instead of from the start</source>
        <translation>Empieza ahora en lugar de desde el inicio</translation>
    </message>
    <message>
        <source>Start wit&amp;h current date</source>
        <translation>Empezar con la fecha ac&amp;tual</translation>
    </message>
    <message>
        <source>Count mi&amp;ssed events</source>
        <translation>Contar eventos &amp;perdidos</translation>
    </message>
    <message>
        <source>Lists the events of the settings as they stand</source>
        <translation>Muestra los eventos de los ajustes actuales</translation>
    </message>
    <message>
        <source>Test run log</source>
        <translation>Registro de la prueba</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisegundos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>between</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> Test Settings </source>
        <translation> Ajustes de prueba </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Counts the events from the start to now first; the numbers and the end go on from them</source>
        <translation>Cuenta primero los eventos desde el inicio hasta ahora; los números y el final siguen a partir de ellos</translation>
    </message>
</context>
<context>
    <name>orbresources</name>
    <message>
        <source>Invalid time specification</source>
        <comment>rsscheduleinvalidtime</comment>
        <translation>Especificación de hora no válida</translation>
    </message>
    <message>
        <source>End time can not be before start time</source>
        <comment>rsscheduleendbeforestart</comment>
        <translation>La hora de fin no puede ser anterior a la de inicio</translation>
    </message>
    <message>
        <source>Interval should be larger than 0</source>
        <comment>rsscheduleintervalzero</comment>
        <translation>El intervalo debe ser mayor que 0</translation>
    </message>
    <message>
        <source>At least one day of the week should be specified</source>
        <comment>rsschedulenodayspecified</comment>
        <translation>Debe indicarse al menos un día de la semana</translation>
    </message>
    <message>
        <source>Property IndexValue not supported for current IndexKind</source>
        <comment>rsscheduleindexvaluesup</comment>
        <translation>La propiedad IndexValue no se admite para el IndexKind actual</translation>
    </message>
    <message>
        <source>IndexValue can not be 0</source>
        <comment>rsscheduleindexvaluezero</comment>
        <translation>IndexValue no puede ser 0</translation>
    </message>
    <message>
        <source>Property Day not supported for current IndexKind</source>
        <comment>rsscheduledaynotsupported</comment>
        <translation>La propiedad Day no se admite para el IndexKind actual</translation>
    </message>
    <message>
        <source>Day values should fall in the range 1 .. 31</source>
        <comment>rsscheduledayinrange</comment>
        <translation>Los valores de día deben estar en el intervalo 1 .. 31</translation>
    </message>
    <message>
        <source>Month values should fall in the range 1 .. 12</source>
        <comment>rsschedulemonthinrange</comment>
        <translation>Los valores de mes deben estar en el intervalo 1 .. 12</translation>
    </message>
    <message>
        <source>Unknown time zone</source>
        <comment>rsscheduleunknowntimezone</comment>
        <translation>Zona horaria desconocida</translation>
    </message>
</context>
<context>
    <name>ryndsgnconsts</name>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Invalid schedule settings found.</source>
        <translation>Se encontraron ajustes de programación no válidos.</translation>
    </message>
    <message>
        <source>%s is out of range</source>
        <translation>%s está fuera de rango</translation>
    </message>
    <message>
        <source>A date or time holds no value (NULL)</source>
        <translation>Una fecha u hora no tiene valor (NULL)</translation>
    </message>
    <message>
        <source>(%zu earlier lines dropped)</source>
        <translation>(%zu líneas anteriores descartadas)</translation>
    </message>
    <message>
        <source>Counting missed events since %s: %u</source>
        <translation>Contando eventos perdidos desde %s: %u</translation>
    </message>
    <message>
        <source>Stopped after counting %u missed events</source>
        <translation>Detenido tras contar %u eventos perdidos</translation>
    </message>
    <message>
        <source>No event after now: the one-shot was at %s</source>
        <translation>Ningún evento después de ahora: el evento único fue el %s</translation>
    </message>
    <message>
        <source>No event after now: the missed events used up the event count of %u</source>
        <translation>Ningún evento después de ahora: los eventos perdidos agotaron el número de eventos de %u</translation>
    </message>
    <message>
        <source>No event after now: the missed events used up the day count of %u</source>
        <translation>Ningún evento después de ahora: los eventos perdidos agotaron el número de días de %u</translation>
    </message>
    <message>
        <source>No event after now: the schedule ended at %s</source>
        <translation>Ningún evento después de ahora: la programación terminó el %s</translation>
    </message>
    <message>
        <source>The run found no event</source>
        <translation>La ejecución no encontró ningún evento</translation>
    </message>
</context>
</TS>
